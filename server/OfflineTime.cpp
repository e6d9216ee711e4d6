/*
 * Gathers long pauses between requests as unpaid time, capped at 12 hours, and turns them into
 * whole fights.
 */
#include "server/OfflineTime.h"

#include <algorithm>

namespace PELQ {

void OfflineTime::NoteRequest(pb::PBInstPlayer& player, std::int64_t now) {
    const std::int64_t gap = now - player.lastinterationtime();
    if (player.lastinterationtime() > 0 && gap > onlineGapMillis) {
        player.set_spaceinterationtime(std::min(mostMillis, player.spaceinterationtime() + gap));
    }
    // Never moves back, so a clock set back cannot count the same span twice.
    player.set_lastinterationtime(std::max(now, player.lastinterationtime()));
}

int OfflineTime::TakeOwedFights(pb::PBInstPlayer& player, std::int64_t now) {
    NoteRequest(player, now);
    const std::int64_t away = std::clamp<std::int64_t>(player.spaceinterationtime(), 0, mostMillis);
    player.set_spaceinterationtime(0);
    // 150,000 ms give 2 fights; the other 30,000 are dropped, as the counter is already 0.
    return static_cast<int>(away / fightMillis);
}

}  // namespace PELQ
