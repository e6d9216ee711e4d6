#pragma once

#include <cstdint>
#include <string>

#include "data/CaveTables.h"

namespace PELQ {

class GrowFullPlayer;
class GrowPlayerProp;

/// The running closed-door retreat of a player, read from the prop "dongfu_canwu_info": technique id, start day and
/// kind joined by "#".
class GrowDongfu {
public:
    explicit GrowDongfu(GrowFullPlayer* owner) : player(owner) {}

    void ResetDongfuData();
    GrowPlayerProp* getCanwuInfo() const;
    bool Running() const { return !canwuId.empty(); }
    /// Game days since the retreat began. A device clock set back can put the start in the future; that counts as 0,
    /// so that no payout ever takes anything away.
    std::int64_t ElapsedDays() const;
    /// What ending the running activity pays of its item now: (days × yearly yield / ratio) / 365, truncated at each
    /// division; 0 for a comprehension, for no retreat and for a row without a ratio.
    std::int64_t ActivityPayout() const;

    GrowFullPlayer* player;
    std::string canwuId;
    const DictPlayerDongfuCanwuModel* model = nullptr;
    std::string canwuType;
    std::int64_t biguanStartTime = 0;

private:
    void ClearData();
};

}  // namespace PELQ
