#pragma once

#include <functional>
#include <map>
#include <set>

#include "server/RequestContext.h"

namespace PELQ {

/// The handlers of the requests that the server answers, by request opcode. Each subject adds its own.
class HandlerTable {
public:
    using Handler = std::function<Answer(RequestContext&)>;

    void Add(int opcode, Handler handler) { handlers_[opcode] = std::move(handler); }
    /// A handler that only reads, and about other players: it is answered from a reading connection, beside the
    /// writer, so that a large answer never holds up anybody's changes.
    void AddReader(int opcode, Handler handler) {
        Add(opcode, std::move(handler));
        readers_.insert(opcode);
    }
    bool IsReader(int opcode) const { return readers_.contains(opcode); }
    const Handler* Find(int opcode) const {
        const auto found = handlers_.find(opcode);
        return found == handlers_.end() ? nullptr : &found->second;
    }

private:
    std::map<int, Handler> handlers_;
    std::set<int> readers_;
};

/// Each subject's handlers, in a file of their own.
void AddSessionHandlers(HandlerTable& table);
void AddSyncHandler(HandlerTable& table);
void AddDailyHandlers(HandlerTable& table);
void AddMailHandlers(HandlerTable& table);
void AddGuideHandlers(HandlerTable& table);
void AddPaymentHandlers(HandlerTable& table);
void AddChatHandlers(HandlerTable& table);
void AddRankHandlers(HandlerTable& table);
void AddPvpHandlers(HandlerTable& table);
void AddSectBossHandlers(HandlerTable& table);

}  // namespace PELQ
