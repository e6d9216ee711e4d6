#pragma once

#include <cstdint>

#include "protocol/schema/SectBoss.pb.h"
#include "server/RequestContext.h"

namespace PELQ {

/// Who shares a sect: the players whose "menpai_id" prop holds the same sect.
class SectMembers {
public:
    /// The player's stored sect, 0 for none; a stored id that names no sect counts as none.
    static std::int64_t SectOf(GameStore& store, const ServerRules& rules, std::int64_t player);
    /// The summaries of the sender's sect, the sender included; empty outside a sect.
    static void Fill(RequestContext& context, pb::CustomMenpaiInfo& info);
};

}  // namespace PELQ
