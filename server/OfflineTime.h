#pragma once

#include <cstdint>

#include "protocol/schema/Records.pb.h"

namespace PELQ {

/// The bookkeeping of the offline reward in the player record: `lastInterationTime` is the sender's last request
/// and `spaceInterationTime` the time away that has not been paid yet. A pause between two requests longer than an
/// online client ever makes counts as time away; the last-interaction request pays what has gathered, once.
class OfflineTime {
public:
    /// An online client reaches the server at least once a minute, with its chat poll if nothing else.
    static constexpr std::int64_t onlineGapMillis = 120'000;
    static constexpr std::int64_t fightMillis = 60'000;
    static constexpr std::int64_t mostMillis = 12LL * 3600 * 1000;

    /// A request of the player at `now`.
    static void NoteRequest(pb::PBInstPlayer& player, std::int64_t now);
    /// The idle fights owed for the time away until `now`, which then counts as paid.
    static int TakeOwedFights(pb::PBInstPlayer& player, std::int64_t now);
};

}  // namespace PELQ
