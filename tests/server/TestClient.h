#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <google/protobuf/message_lite.h>

#include "protocol/Bytes.h"
#include "protocol/schema/ErrorMessage.pb.h"
#include "protocol/schema/Session.pb.h"
#include "server/EntryPoint.h"

namespace httplib {
class Client;
}

namespace test {

/// A game client as the server sees it: it frames requests with its own session keys, posts them to the entry point
/// and reads the reply frames. Each instance is one device, so tests can play several accounts at once.
class TestClient {
public:
    TestClient(PELQ::EntryPoint& entry, std::string name, std::string clearance = "CLOUDSTAIR")
        : entry_(entry), name_(std::move(name)), clearance_(std::move(clearance)) {}

    /// Version check, login and begin-game; throws when any of them is refused.
    pb::SCBeginGame Enter(int zone = 1);

    /// Posts one request and gives the reply of the expected class; throws std::runtime_error with the error
    /// code when the server refuses it.
    template <class Reply>
    Reply Send(int opcode, const google::protobuf::MessageLite& message) {
        Reply reply;
        if (!Post(opcode, message, reply)) throw std::runtime_error("refused [" + error_.code() + "] " + error_.msg());
        return reply;
    }
    /// The code of the refusal that `opcode` meets; throws when it is answered.
    std::string Refusal(int opcode, const google::protobuf::MessageLite& message);
    /// The text of the last refusal.
    const std::string& RefusalText() const { return error_.msg(); }

    /// Posts from now on to the real server's HTTP front at this base address, over loopback.
    void OverLoopback(const std::string& baseAddress);

    /// The frame of a request under this client's keys.
    PELQ::Bytes Frame(int opcode, const google::protobuf::MessageLite& message) const;
    PELQ::EntryReply PostBytes(PELQ::ByteView frame);

    std::int64_t playerId = 0;
    std::int64_t accountId = 0;
    int serverId = 0;
    std::string playerKey;
    std::string accountKey;
    /// The address that the server sees this device post from.
    std::string peer = "127.0.0.1";

private:
    bool Post(int opcode, const google::protobuf::MessageLite& message, google::protobuf::MessageLite& reply);

    PELQ::EntryPoint& entry_;
    std::shared_ptr<httplib::Client> http_;
    std::string name_;
    std::string clearance_;
    pb::ErrorMessage error_;
};

}  // namespace test
