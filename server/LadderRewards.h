#pragma once

#include "base/Clock.h"
#include "server/GameStore.h"
#include "server/ServerRules.h"

namespace PELQ {

/// The daily rewards of the PvP ladder. The first request of a new local day, whoever sends it, first settles the day
/// before: each player on the ladder (robots excepted) whose rank a reward row covers gets one mail of its items. The
/// settled day is stored, so the mails go out once, across restarts too; after days without requests the ladder is
/// settled once, as it stands.
class LadderRewards {
public:
    /// Settles the ladder when the last settled day is before today's. The first day a store sees only notes the day.
    static void SettleIfDue(GameStore& store, const ServerRules& rules, base::Clock& clock);
};

}  // namespace PELQ
