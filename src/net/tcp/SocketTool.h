#pragma once

#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "net/tcp/SocketState.h"
#include "protocol/Bytes.h"
#include "protocol/Packet.h"

namespace google::protobuf {
class MessageLite;
}

namespace PELQ {

/// One TCP connection of the message channel: an IPv4 stream socket whose connecting, sending and receiving run on a
/// worker thread of its own. Both directions are framed as body length and opcode, big-endian, then the body. Decoded
/// packets wait in a locked queue until the main thread takes them.
class SocketTool {
public:
    /// `timeoutMillis` bounds the connect and each send; 0 waits as long as the system does.
    SocketTool(std::string name, std::string address, int port, int timeoutMillis);
    ~SocketTool();
    SocketTool(const SocketTool&) = delete;
    SocketTool& operator=(const SocketTool&) = delete;

    /// Drops any connection and starts connecting anew.
    void Connect();
    void Reconnect() { Connect(); }
    /// Frames and queues one message; false unless the connection is working. Throws ProtocolError when the message
    /// cannot be encoded.
    bool SendMessage(int msgId, const google::protobuf::MessageLite& msg);
    /// The oldest received packet, or none.
    std::optional<Packet> CheckReceivePacket();
    /// Closes the connection, forgets what was received and returns to CREATE.
    void Clear();
    void Close() { Clear(); }

    SocketState State() const { return state_.load(); }
    const std::string& Name() const { return name; }

    std::string name;
    std::string address;
    int port = 0;
    int sendTimeout = 0;
    int receiveTimeout = 0;

    struct Worker;

private:
    std::shared_ptr<Worker> worker_;
    std::thread thread_;
    std::atomic<SocketState> state_{SocketState::CREATE};
    std::mutex queueMutex_;
    std::deque<Packet> receivePackage;
};

}  // namespace PELQ
