#pragma once

#include <functional>
#include <memory>

#include "protocol/Packet.h"

namespace google::protobuf {
class MessageLite;
}

namespace PELQ {

/// What the player model needs of a request channel: one request at a time, its reply handed to a handler exactly
/// once. The game channel is the network manager's unless another is plugged in; the chat channel is passed in.
class HttpChannel {
public:
    /// Told once with the reply and true, or with the error reply or the sent packet and false.
    using HttpHandler = std::function<void(const Packet& packet, bool success)>;

    virtual ~HttpChannel() = default;

    /// Sends `message` under `opcode`; false, without ever calling `handler`, while a request is in flight or its
    /// reply is not yet handed out.
    virtual bool SendHttp(int opcode, std::shared_ptr<google::protobuf::MessageLite> message, HttpHandler handler,
                          bool mask) = 0;
    /// A request of this channel is in flight.
    virtual bool sending() const = 0;

    /// The plugged game channel, else the network manager's (`NetGameChannel`).
    static HttpChannel& Game();
    /// Plugs another game channel in; null goes back to the network manager's.
    static void PlugGame(HttpChannel* channel) { game_ = channel; }

private:
    static inline HttpChannel* game_ = nullptr;
};

}  // namespace PELQ
