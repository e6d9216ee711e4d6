/*
 * Gathers rewards and costs into maps keyed by id or prop, and turns them into a reward list or a
 * state-sync request. The adders sum with saturation, so a repeated id grows one entry. ToNetData
 * reads the maps against the current player model and leaves the shards of duplicate heroes in
 * heroShards_, which GrantedGoods mixes into later reads. EquipCost changes the gathered maps
 * themselves, so it has to run before the list or request that should show its result.
 */
#include "model/UpdateData.h"

#include "base/Log.h"
#include "data/DictDataManager.h"
#include "data/EquipTables.h"
#include "data/HeroTables.h"
#include "model/CommonDataUtil.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowFun.h"
#include "model/GrowGood.h"
#include "model/GrowHero.h"
#include "model/GrowMenPai.h"
#include "model/GrowNet.h"
#include "model/GrowPlayerProp.h"
#include "model/GrowSimplePlayer.h"
#include "model/SaturatingMath.h"
#include "protocol/PBConvert.h"

namespace PELQ {

namespace {

// The sum is formed in 64 bits and then narrowed, so a large total stops at the 32-bit limit
// instead of wrapping: 2147483000 plus 1000 gives 2147483647.
void AddTo(base::OrderedMap<std::string, int>& map, std::string_view key, std::int64_t num) {
    int& entry = map.FindOrAdd(key);
    entry = ToInt32(SaturatingAdd(entry, num));
}

}  // namespace

// Routes by class: a player entry uses propId alone, a hero entry uses objId and takes propId
// "exp" as experience, and equip and good entries ignore propId. An unknown class is logged and
// adds nothing.
void UpdateData::Add(std::string_view classId, std::string_view propId, std::string_view objId, int num) {
    if (classId == "player") {
        if (propId == "exp") {
            AddPlayerExp(num);
        } else {
            AddPlayerPropVal(propId, num);
        }
    } else if (classId == "hero") {
        if (propId == "exp") {
            AddHeroExp(objId, num);
        } else {
            AddHero(objId, num);
        }
    } else if (classId == "equip") {
        AddEquip(objId, num);
    } else if (classId == "good") {
        AddGood(objId, num);
    } else {
        base::LogError("add error classId:" + std::string(classId));
    }
}

void UpdateData::Add(std::string_view classId, std::string_view propId, std::string_view objId, std::int64_t lnum) {
    // The cast to int picks the routing overload above; a 64-bit argument would select this
    // overload again and recurse without end.
    Add(classId, propId, objId, static_cast<int>(ToInt32(lnum)));
}

void UpdateData::AddDrops(const std::vector<Drop>& drops) {
    for (const Drop& drop : drops) AddDrop(drop);
}

void UpdateData::AddGood(std::string_view goodId, int num) {
    AddTo(dropAddGoods, goodId, num);
}

void UpdateData::AddEquip(std::string_view equipId, int num) {
    AddTo(dropAddEquips, equipId, num);
}

void UpdateData::AddHero(std::string_view heroId, int num) {
    AddTo(dropAddHeros, heroId, num);
}

void UpdateData::AddGoods(const std::vector<std::string>& ids) {
    for (const std::string& id : ids) AddGood(id, 1);
}

void UpdateData::AddEquips(const std::vector<std::string>& ids) {
    for (const std::string& id : ids) AddEquip(id, 1);
}

void UpdateData::AddHeros(const std::vector<std::string>& ids) {
    for (const std::string& id : ids) AddHero(id, 1);
}

void UpdateData::AddGoodsDict(const base::OrderedMap<std::string, int>& map) {
    for (const auto& [id, num] : map) AddGood(id, num);
}

void UpdateData::AddEquipsDict(const base::OrderedMap<std::string, int>& map) {
    for (const auto& [id, num] : map) AddEquip(id, num);
}

void UpdateData::AddHerosDict(const base::OrderedMap<std::string, int>& map) {
    for (const auto& [id, num] : map) AddHero(id, num);
}

void UpdateData::AddHeroExp(std::string_view heroId, int exp) {
    AddTo(heroExps, heroId, exp);
}

void UpdateData::AddPlayerExp(int exp) {
    playerAddExp = ToInt32(SaturatingAdd(playerAddExp, exp));
}

void UpdateData::AddPlayerPropVal(std::string_view prop, std::int64_t val) {
    std::int64_t& entry = playerPropVals.FindOrAdd(prop);
    entry = SaturatingAdd(entry, val);
}

void UpdateData::AddPlayerPropCount(std::string_view prop, int count) {
    AddTo(playerPropCounts, prop, count);
}

// Merges through the adders, so shared ids sum up within the same limits. The other delta's
// heroShards_ are not taken over, since shards depend on the merged hero counts and are worked out
// by the next ToNetData.
void UpdateData::Add(const UpdateData& other) {
    for (const auto& [id, exp] : other.heroExps) AddHeroExp(id, exp);
    AddPlayerExp(other.playerAddExp);
    AddGoodsDict(other.dropAddGoods);
    AddEquipsDict(other.dropAddEquips);
    AddHerosDict(other.dropAddHeros);
    for (const auto& [key, count] : other.playerPropCounts) AddPlayerPropCount(key, count);
    for (const auto& [key, val] : other.playerPropVals) AddPlayerPropVal(key, val);
    jiyuanList.insert(jiyuanList.end(), other.jiyuanList.begin(), other.jiyuanList.end());
}

base::OrderedMap<std::string, int> UpdateData::GrantedGoods() const {
    // Works on a copy, because shards written into dropAddGoods would be counted again on the next
    // build. With 5 of a good in the delta and 20 shards of the same id, the result holds 25.
    base::OrderedMap<std::string, int> granted = dropAddGoods;
    for (const auto& [id, num] : heroShards_) AddTo(granted, id, num);
    return granted;
}

int UpdateData::GetDropedNum(std::string_view classId, std::string_view /*propId*/, std::string_view objId) const {
    if (classId == "equip") return dropAddEquips.ValueOr(objId);
    if (classId == "good") return GrantedGoods().ValueOr(objId);
    return 0;
}

std::vector<Drop> UpdateData::ToDropData() const {
    std::vector<Drop> drops;
    for (const auto& [key, amount] : playerPropVals) {
        if (amount > 0) drops.emplace_back("player", key, "", ToInt32(amount));
    }
    for (const auto& [id, num] : GrantedGoods()) {
        if (num > 0) drops.emplace_back("good", "", id, num);
    }
    for (const auto& [id, num] : dropAddEquips) {
        if (num > 0) drops.emplace_back("equip", "", id, num);
    }
    for (const auto& [id, num] : dropAddHeros) {
        if (num > 0) drops.emplace_back("hero", "", id, num);
    }
    return drops;
}

std::string UpdateData::ToDropSB() const {
    std::string sb;
    CommonDataUtil::GetDropsToSB(ToDropData(), sb);
    return sb;
}

// Held goods and heroes go out as whole records with their new values, not as differences, so a
// request fits the model as it stood at the call and has to be built again once the model changes.
std::shared_ptr<pb::CSSyncInstData> UpdateData::ToNetData() {
    auto csmsg = std::make_shared<pb::CSSyncInstData>();
    GrowFullPlayer& player = GrowFun::Ins().growFullPlayer();
    const DictDataManager& dict = DictDataManager::Instance();

    for (const auto& [key, count] : playerPropCounts) GrowNet::AddPlayerPropCount(*csmsg, key, count);
    for (const auto& [key, amount] : playerPropVals) GrowNet::AddPlayerPropCount(*csmsg, key, amount);

    std::vector<pb::PBInstHero> heroCopies;
    for (const auto& [heroId, exp] : heroExps) {
        const auto hero = player.GetGrowHero(heroId);
        if (!hero) continue;
        pb::PBInstHero copy = PBConvert::DeepCopy(hero->instHero);
        GrowNet::AddHeroExp(exp, copy);
        heroCopies.push_back(std::move(copy));
    }

    // Shards of duplicate heroes are worked out afresh for every request, so that building the delta again does not
    // add them up.
    heroShards_.Clear();
    std::vector<std::string> newHeroes;
    for (const auto& [heroId, count] : dropAddHeros) {
        if (count < 1) continue;
        const auto row = dict.dictHeroHero->GetModel(heroId);
        if (!row) continue;
        // Each copy of an owned hero becomes 10 shards; for a hero not yet owned, the first copy
        // is the hero and the rest are shards. A count of 3 gives 30 shards in the first case, one
        // hero and 20 shards in the second.
        if (player.GetGrowHero(heroId)) {
            AddTo(heroShards_, row->star_up_good_id, SaturatingMultiply(10, count));
        } else {
            newHeroes.push_back(heroId);
            if (count > 1) AddTo(heroShards_, row->star_up_good_id, SaturatingMultiply(10, count - 1));
        }
    }
    // The request lists equipment piece by piece: a count of 3 adds the id three times, and 0 or
    // less adds nothing.
    for (const auto& [equipId, count] : dropAddEquips) {
        for (int piece = 0; piece < count; ++piece) csmsg->add_addequips(equipId);
    }
    for (const std::string& heroId : newHeroes) csmsg->add_addheros(heroId);

    std::vector<std::pair<std::string, int>> held;
    // Runs after the shard step so that the shards are included. A held good takes its count with
    // either sign; a good not held is added only above 0.
    for (const auto& [goodId, count] : GrantedGoods()) {
        if (player.GetGrowGood(goodId)) {
            held.emplace_back(goodId, count);
        } else if (count > 0) {
            pb::AddGoodData& added = *csmsg->add_addgoods();
            added.set_goodid(goodId);
            added.set_num(count);
        }
    }
    for (const auto& [goodId, count] : held) {
        // Each id in held was found in the model by the loop above, so the lookup is used without
        // another null check. Holding 7 with a count of -3 sends a copy with 4.
        pb::PBInstGood copy = PBConvert::DeepCopy(player.GetGrowGood(goodId)->instGood);
        copy.set_goodnum(ToInt32(SaturatingAdd(copy.goodnum(), count)));
        *csmsg->add_updateinstgoods() = std::move(copy);
    }
    for (pb::PBInstHero& copy : heroCopies) *csmsg->add_updateinstheros() = std::move(copy);

    if (!jiyuanList.empty()) {
        GrowNet::SetPlayerStringPropVal(*csmsg, "menpai_jiyuan_id_list",
                                        player.growMenPai->AddMenpaiJiyuanIdList(jiyuanList));
    }

    // Add leads player experience to playerAddExp, so an "exp" key here came in as a plain prop,
    // which the loops at the top have already passed to the request. playerAddExp goes on top and
    // the level step is skipped.
    if (playerPropCounts.Contains("exp") || playerPropVals.Contains("exp")) {
        GrowPlayerProp::AddPlayerPropCount(GrowNet::RequestProp(*csmsg, "exp"), playerAddExp);
        base::LogError("不被支持的逻辑错误,做一下兼容处理");
        return csmsg;
    }
    // Stays empty unless AddPlayerLev fills it, and then updateinstplayer is left unset.
    std::optional<pb::PBInstPlayer> levelled;
    GrowNet::AddPlayerLev(playerAddExp, levelled, GrowNet::RequestProp(*csmsg, "exp"));
    if (levelled) *csmsg->mutable_updateinstplayer() = std::move(*levelled);
    return csmsg;
}

void UpdateData::EquipCost() {
    const DictDataManager& dict = DictDataManager::Instance();
    std::vector<std::string> keys;
    // The ids are collected first, because the loop below changes the map it would otherwise be
    // walking.
    for (const auto& [id, count] : dropAddEquips) keys.push_back(id);
    for (const std::string& id : keys) {
        const auto row = dict.dictEquipEquip->GetModel(id);
        const int count = dropAddEquips.ValueOr(id);
        if (!row || row->qulity > 12 || count <= maxUpdateCopyDataEquipCount) continue;
        // With 14 pieces, equip_val 5 and cost_coin 100, ten pieces stay and the surplus of 4
        // becomes 20 equip_val and 400 coin. A second call then finds nothing above the cap.
        const std::int64_t surplus = count - maxUpdateCopyDataEquipCount;
        dropAddEquips.Set(id, maxUpdateCopyDataEquipCount);
        AddPlayerPropVal("equip_val", SaturatingMultiply(surplus, row->equip_val));
        AddPlayerPropVal("coin", SaturatingMultiply(surplus, row->cost_coin));
    }
}

}  // namespace PELQ
