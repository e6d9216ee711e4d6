#pragma once

#include <string>
#include <vector>

#include "protocol/schema/Records.pb.h"

namespace PELQ {

class GrowFullPlayer;

/// An on-hook record. The model keeps none: its map stays empty and answers carry none into it.
class GrowOnHook {
public:
    GrowOnHook(GrowFullPlayer* parentPlayer, pb::PBInstOnHookHero instOnHook)
        : instOnHook(std::move(instOnHook)), fullPlayer(parentPlayer) {}
    void Update(const pb::PBInstOnHookHero& record) { instOnHook = record; }

    pb::PBInstOnHookHero instOnHook;
    GrowFullPlayer* fullPlayer;
    std::vector<std::string> heros;
};

/// A world boss as a plain record: its copy, remaining hit points and idle heroes.
struct GrowWorldBossItem {
    std::string copyId;
    double hp = 0;
    std::vector<int> guajiHeros;
};

}  // namespace PELQ
