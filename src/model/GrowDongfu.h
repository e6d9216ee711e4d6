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

    GrowFullPlayer* player;
    std::string canwuId;
    const DictPlayerDongfuCanwuModel* model = nullptr;
    std::string canwuType;
    std::int64_t biguanStartTime = 0;

private:
    void ClearData();
};

}  // namespace PELQ
