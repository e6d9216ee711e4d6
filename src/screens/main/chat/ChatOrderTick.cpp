#include "screens/main/chat/ChatOrderTick.h"

#include <memory>

#include "model/NetGameChannel.h"
#include "net/HTTPManager.h"
#include "net/NetManager.h"

namespace PELQ {

namespace {

/// Gives the chat channel a new address whenever the zone's is set.
class ChatChannelHolder : public ZoneChannelHolder {
public:
    void SetHttp(std::string url, std::string relativeUrl) override {
        ChatOrderTick::SetHttp(std::move(url), std::move(relativeUrl));
    }
};

// The channel and the model's view of it live for the process.
std::unique_ptr<HTTPManager> httpManager_;
std::unique_ptr<HttpChannel> channel_;

ChatChannelHolder& Holder() {
    static ChatChannelHolder holder;
    return holder;
}

}  // namespace

void ChatOrderTick::Bind() {
    NetManager::AddZoneHolder(Holder());
}

void ChatOrderTick::Unbind() {
    NetManager::RemoveZoneHolder(Holder());
    channel_.reset();
    httpManager_.reset();
}

void ChatOrderTick::SetHttp(std::string url, std::string relativeUrl) {
    // The view goes before the channel it looks at.
    channel_.reset();
    httpManager_ = std::make_unique<HTTPManager>(false);
    httpManager_->SetServerUrl(std::move(url), std::move(relativeUrl));
    channel_ = std::make_unique<NetHttpChannel>(*httpManager_);
}

void ChatOrderTick::Tick() {
    if (httpManager_) httpManager_->Tick();
}

HttpChannel* ChatOrderTick::Channel() {
    return channel_.get();
}

}  // namespace PELQ
