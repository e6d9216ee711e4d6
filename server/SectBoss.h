#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/DateTime.h"
#include "server/RequestContext.h"
#include "server/SectBossStore.h"

namespace PELQ {

/// The sect boss by the table's schedule. A boss is out during its minutes of the days of its parity, and each sect
/// fights an event of its own for that appearance, whose hit points the server keeps. The client simulates the fights
/// and reports the damage; the server clamps it, counts the fights and the cool-down, and once the boss has fallen or
/// its time has run out mails the rank rewards, once.
class SectBoss {
public:
    /// One appearance of a boss: its schedule row, its local day ("yyyy-MM-dd") and its end in Unix milliseconds.
    struct Appearance {
        SectBossRow boss;
        std::string day;
        std::int64_t endMillis = 0;
    };

    /// The boss that is out at the local time `now`: the first row of the schedule whose parity is the day's and whose
    /// minutes hold the time of day.
    static std::optional<Appearance> Current(const ServerRules& rules, base::DateTime localNow);
    /// The local day as events file it.
    static std::string DayText(base::DateTime localNow);

    /// Mails the rank rewards of every event that is due and has not sent them: each ranked player whose rank a row
    /// of the rank rewards covers gets that row's items.
    static void SendDueRankRewards(RequestContext& context);
};

}  // namespace PELQ
