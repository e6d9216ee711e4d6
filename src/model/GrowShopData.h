#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "base/DateTime.h"
#include "data/ShopTables.h"
#include "protocol/schema/Records.pb.h"

namespace PELQ {

class GrowFullPlayer;

/// The state of one shop of the player: its wares on offer, those bought out, and when it refreshes.
class GrowShopData {
public:
    GrowShopData(GrowFullPlayer* parentPlayer, int shopType) : fullPlayer(parentPlayer), shopType(shopType) {}

    void FreshData(const pb::PBInstPlayerShop& record);
    void FreshData(std::int64_t nextTime, std::string_view items, std::string_view sealed);

    const DictShopTypeModel* typeModel() const;
    /// The refresh price of the next refresh; the last step once the count passes the ladder. Null without a record
    /// or a ladder.
    const DictShopTypeFreshCostModel* currentFreshCostModel() const;
    bool NeedAutoUpdate() const;

    GrowFullPlayer* fullPlayer;
    int shopType;
    base::DateTime nextFreshTime;
    std::vector<int> currentShopItems;
    std::vector<int> currentSealItems;
    std::optional<pb::PBInstPlayerShop> instPlayerShop;
};

}  // namespace PELQ
