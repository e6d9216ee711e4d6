#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "protocol/schema/Social.pb.h"
#include "server/GameStore.h"

namespace PELQ {

/// The short view of a player that leaderboards, the PvP list, the sect boss ranking and the sect list show: the
/// player record without its guide and login bookkeeping, the main hero and the values the leaderboards rank by.
class PlayerSummary {
public:
    static pb::CustomInstplayer Of(GameStore& store, const PlayerRow& player, std::int64_t now);
    /// The value of a leaderboard type in a summary; nothing for a type that is not one.
    static std::optional<std::int64_t> ValueOf(const pb::CustomInstplayer& summary, std::string_view type);
    /// Players who have chosen their main hero, robots included, in the order they were made.
    static std::vector<PlayerRow> RankablePlayers(GameStore& store);
    /// The player record as others may see it.
    static pb::PBInstPlayer PublicRecord(const pb::PBInstPlayer& record);
};

}  // namespace PELQ
