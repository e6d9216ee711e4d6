#pragma once

#include <memory>

#include "model/HttpChannel.h"

namespace PELQ {

class HTTPManager;

/// The model's game channel on the network manager: requests go out through `NetManager::SendHttp`, with the wait
/// mask when asked, and replies are handed out on its fixed-step dispatch. It looks the manager up on every call, so
/// that it follows the manager that a return to login builds anew.
class NetGameChannel final : public HttpChannel {
public:
    bool SendHttp(int opcode, std::shared_ptr<google::protobuf::MessageLite> message, HttpHandler handler,
                  bool mask) override;
    bool sending() const override;
};

/// A request channel of the model on one of the network's own channels, such as the chat holder's. The channel
/// belongs to its holder and must outlive this view of it; it never shows the wait mask.
class NetHttpChannel final : public HttpChannel {
public:
    explicit NetHttpChannel(HTTPManager& httpManager) : httpManager_(httpManager) {}

    bool SendHttp(int opcode, std::shared_ptr<google::protobuf::MessageLite> message, HttpHandler handler,
                  bool mask) override;
    bool sending() const override;

private:
    HTTPManager& httpManager_;
};

}  // namespace PELQ
