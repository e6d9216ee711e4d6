#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>

#include "base/Clock.h"
#include "protocol/Bytes.h"
#include "server/GameStore.h"
#include "server/HandlerTable.h"
#include "server/ServerRules.h"
#include "server/ServerSettings.h"

namespace PELQ {

/// What the HTTP front sends back for one post.
struct EntryReply {
    int status = 200;
    Bytes body;
};

/// The game's entry address: checks the clearance header and the frame, the session of a full header, runs the
/// opcode's handler in one transaction that is on disk before the answer leaves, and turns every refusal into the
/// error reply. Requests are answered one at a time, as the store takes one writer.
class EntryPoint {
public:
    EntryPoint(GameStore& store, const ServerSettings& settings, const ServerRules& rules, base::Clock& clock);

    /// This server's base address, announced in the zone list.
    void SetBaseAddress(std::string address) { baseAddress_ = std::move(address); }

    EntryReply Post(std::string_view clearance, ByteView body);

private:
    Answer Run(const RequestFrame& frame);
    void CheckSession(RequestContext& context);
    static void NoteSeen(RequestContext& context);
    EntryReply Refuse(int opcode, std::int64_t player, std::string_view code, std::string_view text);

    std::mutex mutex_;
    GameStore& store_;
    const ServerSettings& settings_;
    const ServerRules& rules_;
    base::Clock& clock_;
    HandlerTable handlers_;
    std::string baseAddress_ = "http://127.0.0.1/";
};

}  // namespace PELQ
