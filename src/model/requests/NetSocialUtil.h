#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "protocol/schema/Social.pb.h"

// The requests of the profile, PvP and leaderboard screens, on the game channel with the wait mask.

namespace PELQ {

/// Fetches another player's whole state into a player model of the facade's cache, and opens the profile page.
class NetPullOtherPlayerUtil {
public:
    using CallBack = std::function<void(std::int64_t playerId)>;

    /// Always asks the server, replacing a cached model.
    static void ForceGetOtherPlayerInfo(std::int64_t pid, CallBack onCallBack);
    /// A cached player is handed back at once.
    static void GetOtherPlayerInfo(std::int64_t pid, CallBack onCallBack);
    static void PopOtherPlayerInfoPage(std::int64_t pid);
};

/// Fetches the PvP opponents and reports a PvP fight that the client has simulated.
class NetPvpUtil {
public:
    static void PullRankInfo(std::function<void(const pb::SCGetPvpRank&)> onCallBack);
    static void RequestStartBattle(std::int64_t id, std::int32_t isWin,
                                   std::function<void(const pb::SCPvpStartBattle&)> onCallBack);
};

/// Fetches a leaderboard and caches it under the type that the answer names.
class NetRankUtil {
public:
    static void PullRank(const std::string& rankType, std::function<void()> pull);
};

}  // namespace PELQ
