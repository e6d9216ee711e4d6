/*
 * Turns rates from the tables and numbers from RandomUtil into drops. GetDrops calls GetOneDrop
 * once for a single draw, or GetMustOneItem and then GetOneDrop nine times for ten; GetOneDrop
 * falls back to GetGoodDrop when no item passes. The order in which numbers are taken is part of
 * the result, so a reordered or skipped call changes the draws that follow.
 */
#include "screens/heroes/recruit/ZhaoMuTypeCtrl.h"

#include <algorithm>
#include <utility>

#include "base/RandomUtil.h"
#include "data/DictDataManager.h"
#include "data/RecruitTables.h"
#include "data/SystemTables.h"
#include "model/CommonDataUtil.h"

namespace PELQ {

namespace {

ZhaoMuTypeCtrl::GoodRows AllGoods() {
    ZhaoMuTypeCtrl::GoodRows rows;
    if (const auto* list = DictDataManager::Instance().dictZhaomuZhaomuDropGood->getList()) {
        rows.assign(list->begin(), list->end());
    }
    return rows;
}

/// A row passes when its rate reaches the drawn number, taken in single precision.
template <class Row>
bool Passes(const Row& row, float drawn, bool orEqual) {
    // Equality counts for items but not for goods: a rate of 0.5 against a drawn 0.5 passes as an
    // item and fails as a good.
    return orEqual ? row.drop_radiu >= drawn : row.drop_radiu > drawn;
}

}  // namespace

ZhaoMuTypeCtrl::ZhaoMuTypeCtrl(const DictZhaomuZhaomuDropTypeModel& row)
    : ZhaoMuTypeCtrl(row, DictDataManager::Instance().dictZhaomuZhaomuDropItem->GetModelsByType(row.id), AllGoods()) {}

ZhaoMuTypeCtrl::ZhaoMuTypeCtrl(const DictZhaomuZhaomuDropTypeModel& row, ItemRows items, GoodRows goods)
    : model(&row), dropItems(std::move(items)), dropGoods(std::move(goods)) {
    for (const auto* item : dropItems) {
        // The guaranteed pool is a subset: these rows also stay in dropItems and can come up in
        // ordinary draws.
        if (item->ten_must > 0) mustDropItems.push_back(item);
    }
    drops = CommonDataUtil::ConvertZhaomuToDropData(dropItems);
}

std::vector<Drop> ZhaoMuTypeCtrl::GetDrops(ZhaoMuType kind, RandomUtil& random) const {
    std::vector<Drop> list;
    if (kind == ZhaoMuType::CostOne) {
        list.push_back(GetOneDrop(random));
        return list;
    }
    list.push_back(GetMustOneItem(random));
    for (int i = 0; i < 9; ++i) list.push_back(GetOneDrop(random));
    return list;
}

Drop ZhaoMuTypeCtrl::GetOneDrop(RandomUtil& random) const {
    ItemRows passed;
    for (const auto* item : dropItems) {
        // A number is taken for every row, even after one has passed, so this loop uses as many
        // numbers as there are rows.
        const auto drawn = static_cast<float>(random.value());
        if (Passes(*item, drawn, true)) passed.push_back(item);
    }
    if (passed.empty()) return GetGoodDrop(random);
    // Range has to leave out its upper end for the index to hold: with two passed rows the pick is
    // 0 or 1.
    const int pick = random.Range(0, static_cast<int>(passed.size()));
    const auto& item = *passed[static_cast<std::size_t>(pick)];
    return {item.classId, item.propId, item.obj_id, 1};
}

Drop ZhaoMuTypeCtrl::GetGoodDrop(RandomUtil& random) const {
    // Goods need a rate strictly above the drawn number, so with numbers from 0 up a table of zero
    // rates would keep the loop below running forever.
    const bool canPass = std::ranges::any_of(dropGoods, [](const auto* good) { return good->drop_radiu > 0; });
    if (!canPass) return {"good", "", "1", kFallbackGoodNum};
    while (true) {
        GoodRows passed;
        for (const auto* good : dropGoods) {
            const auto drawn = static_cast<float>(random.value());
            if (Passes(*good, drawn, false)) passed.push_back(good);
        }
        if (passed.empty()) continue;
        const int pick = random.Range(0, static_cast<int>(passed.size()));
        const auto& good = *passed[static_cast<std::size_t>(pick)];
        return {"good", "", good.good_id, good.drop_num};
    }
}

Drop ZhaoMuTypeCtrl::GetMustOneItem(RandomUtil& random) const {
    if (mustDropItems.empty()) return GetOneDrop(random);
    const int pick = random.Range(0, static_cast<int>(mustDropItems.size()));
    const auto& item = *mustDropItems[static_cast<std::size_t>(pick)];
    return {item.classId, item.propId, item.obj_id, 1};
}

int ZhaoMuTypeCtrl::Price(ZhaoMuType kind) const {
    return kind == ZhaoMuType::CostOne ? model->one_cost : model->ten_cost;
}

std::int32_t ZhaoMuTypeCtrl::Coins(ZhaoMuType kind) {
    const bool one = kind == ZhaoMuType::CostOne;
    std::int32_t& coins = one ? CostOneRubyGetTongqian : CostTenRubyGetTongqian;
    const auto& config = *DictDataManager::Instance().dictSystemConfig;
    if (const auto setting = config.ReadInt(one ? "CostOneRubyGetTongqian" : "CostTenRubyGetTongqian")) {
        // The setting is kept in the field, so a later failed read returns the last amount read
        // rather than the built-in one.
        coins = *setting;
    }
    return coins;
}

}  // namespace PELQ
