#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/OrderedMap.h"
#include "model/Drop.h"
#include "protocol/schema/Sync.pb.h"

namespace PELQ {

/// A delta of rewards and costs that a feature gathers: goods, equipment and heroes by table id, player prop amounts
/// and counters, hero and player experience and sect affinity ids. It is shown as a reward list and turned into one
/// state-sync request built against the current model, as often as needed.
class UpdateData {
public:
    static constexpr int maxUpdateCopyDataEquipCount = 10;

    void Add(std::string_view classId, std::string_view propId, std::string_view objId, int num);
    /// The same; a count beyond 32 bits stops at their limits.
    void Add(std::string_view classId, std::string_view propId, std::string_view objId, std::int64_t lnum);
    void AddDrop(const Drop& drop) { Add(drop.className, drop.propName, drop.objName, drop.objNum); }
    void AddDrops(const std::vector<Drop>& drops);
    void AddGood(std::string_view goodId, int num);
    void AddEquip(std::string_view equipId, int num);
    void AddHero(std::string_view heroId, int num);
    void AddGoods(const std::vector<std::string>& ids);
    void AddEquips(const std::vector<std::string>& ids);
    void AddHeros(const std::vector<std::string>& ids);
    void AddGoodsDict(const base::OrderedMap<std::string, int>& map);
    void AddEquipsDict(const base::OrderedMap<std::string, int>& map);
    void AddHerosDict(const base::OrderedMap<std::string, int>& map);
    void AddHeroExp(std::string_view heroId, int exp);
    void AddPlayerExp(int exp);
    void AddPlayerPropVal(std::string_view prop, std::int64_t val);
    void AddPlayerPropCount(std::string_view prop, int count);
    void Add(const UpdateData& other);

    std::int64_t coin() const { return playerPropVals.ValueOr("coin"); }
    std::int64_t ruby() const { return playerPropVals.ValueOr("ruby"); }
    std::int64_t skillPoint() const { return playerPropVals.ValueOr("skill_point"); }
    int GetDropedNum(std::string_view classId, std::string_view propId, std::string_view objId) const;

    /// The gains as a reward list: prop amounts, goods, equipment, heroes, each above 0. Shards of duplicate heroes
    /// show once the delta has been built into a request.
    std::vector<Drop> ToDropData() const;
    std::string ToDropSB() const;
    /// A new request with changed copies of the own player's records; the model itself is not touched.
    std::shared_ptr<pb::CSSyncInstData> ToNetData();
    /// Keeps at most ten pieces of each low-quality equipment id; the rest becomes equipment value and coin.
    void EquipCost();

    base::OrderedMap<std::string, int> dropAddGoods;
    base::OrderedMap<std::string, int> dropAddEquips;
    base::OrderedMap<std::string, int> dropAddHeros;
    std::vector<std::string> jiyuanList;
    base::OrderedMap<std::string, std::int64_t> playerPropVals;
    base::OrderedMap<std::string, int> playerPropCounts;
    base::OrderedMap<std::string, int> heroExps;
    int playerAddExp = 0;

private:
    /// The goods that the delta grants: its own and the shards of the heroes it grants twice or already owned, as
    /// worked out by the last build of a request.
    base::OrderedMap<std::string, int> GrantedGoods() const;

    base::OrderedMap<std::string, int> heroShards_;
};

}  // namespace PELQ
