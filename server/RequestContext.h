#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <google/protobuf/message_lite.h>

#include "base/Clock.h"
#include "protocol/RequestFrame.h"
#include "server/GameStore.h"
#include "server/ServerRules.h"
#include "server/ServerSettings.h"

namespace PELQ {

/// The answer to one request: the reply opcode and its message.
struct Answer {
    int opcode = 0;
    std::shared_ptr<google::protobuf::MessageLite> message;

    template <class Message>
    static std::pair<Answer, Message*> Of(int opcode) {
        auto message = std::make_shared<Message>();
        auto* raw = message.get();
        return {Answer{opcode, std::move(message)}, raw};
    }
};

/// What a handler works with while it answers one request, inside the request's one transaction.
class RequestContext {
public:
    RequestContext(GameStore& store, const ServerSettings& settings, const ServerRules& rules, base::Clock& clock,
                   const RequestFrame& frame, std::string baseAddress)
        : store(store),
          settings(settings),
          rules(rules),
          clock(clock),
          frame(frame),
          baseAddress(std::move(baseAddress)) {}

    GameStore& store;
    const ServerSettings& settings;
    const ServerRules& rules;
    base::Clock& clock;
    const RequestFrame& frame;
    /// This server's base address, ending in "/".
    const std::string baseAddress;
    /// The sender's address as the HTTP front saw it; empty for a post made in process.
    std::string peer;
    /// The sender, for requests with a full header; checked before the handler runs.
    std::optional<PlayerRow> player;

    std::int64_t NowMillis() const { return clock.UnixMillis(); }
    /// The version that every record written by this request carries, made on first use.
    std::int64_t Change() {
        if (!change_) change_ = store.NewChange(player ? player->id : 0, NowMillis());
        return *change_;
    }
    /// The version of this request's own writes, if it has made any yet.
    std::optional<std::int64_t> ChangeMade() const { return change_; }
    /// Saves the sender's player record as it now stands in `player`.
    void SavePlayer() {
        store.SavePlayer(player->record);
        playerChanged_ = false;
    }
    /// Notes a change of the sender's player record that is saved with the handler's own changes of it, or after
    /// the handler when it makes none, so that the record is written once a request.
    void ChangedPlayer() { playerChanged_ = true; }
    void SaveChangedPlayer() {
        if (playerChanged_) SavePlayer();
    }

    template <class Body>
    const Body& Request() const {
        return dynamic_cast<const Body&>(*frame.body);
    }

private:
    std::optional<std::int64_t> change_;
    bool playerChanged_ = false;
};

}  // namespace PELQ
