/*
 * Turns whole stacks of fragments into the value that belongs to their kind. DoOpen stores the
 * kind in selectGoodType, which then decides the selection key, the stacks accepted and the
 * property credited, so it has to run before a tap or a dismantle. HeldStack checks the chosen ids
 * against the player's model on opening and again on dismantling, since the holdings may have
 * changed in between.
 */
#include "screens/heroes/dismantle/GoodCostCtrl.h"

#include <algorithm>
#include <memory>
#include <string>

#include "data/DictDataManager.h"
#include "data/HeroTables.h"
#include "data/LanguageUtil.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Text.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowFun.h"
#include "model/GrowGood.h"
#include "model/GrowNet.h"
#include "protocol/PBConvert.h"
#include "screens/common/ScreenSync.h"
#include "screens/heroes/bag/BagItemComponent.h"
#include "ui/boxes/UIBoxManager.h"

namespace PELQ {

namespace {

/// What a kind of fragment turns into, and the counter of its dismantles.
struct FragmentKind {
    const char* valueProp;
    const char* countProp;
};

FragmentKind KindOf(DictGoodTypeEnum goodType) {
    switch (goodType) {
        case DictGoodTypeEnum::girl_suipian: return {"girl_val", "resolve_girl_chip_count"};
        case DictGoodTypeEnum::equip_suipian: return {"equip_val", "resolve_equip_chip_count"};
        // Hero fragments come here, and so would any type not named above.
        default: return {"hero_val", "resolve_hero_chip_count"};
    }
}

/// The own stack of that id and type holding at least one fragment; null otherwise.
std::shared_ptr<GrowGood> HeldStack(const std::string& goodId, DictGoodTypeEnum goodType) {
    auto stack = GrowFun::Ins().growFullPlayer().GetGrowGood(goodId);
    if (!stack || stack->instGood.goodnum() < 1) return nullptr;
    const DictGoodModel* row = stack->modelData();
    // The type must match as well, or a stack of another kind would be credited to the wrong
    // property. A stack that is returned has a row, which Dismantle relies on when it reads
    // modelData without a test.
    if (!row || row->good_type != EnumName(goodType)) return nullptr;
    return stack;
}

}  // namespace

void GoodCostCtrl::Describe(engine::Fields& fields) {
    CostSlotsCtrl::Describe(fields);
    fields.Link("heroCostDetail", heroCostDetail);
}

// These texts must equal the entries of kSelectKeys, by which the page finds the tab and the list
// again. Any other type gives an empty key, and OnSlotClick then opens nothing.
std::string GoodCostCtrl::TypeKey(DictGoodTypeEnum goodType) {
    switch (goodType) {
        case DictGoodTypeEnum::suipian: return "good_hero_suit";
        case DictGoodTypeEnum::girl_suipian: return "good_girl_suit";
        case DictGoodTypeEnum::equip_suipian: return "good_equip_suit";
        default: return {};
    }
}

// The value of one fragment, never below 1. A hero worth 100 that takes 30 fragments to summon
// gives 3 for each; one worth 20 would give 0 and is raised to 1. Without a hero row the quality
// decides: 12 gives 3, and 10 or less gives 1.
std::int64_t GoodCostCtrl::FragmentValue(const DictGoodModel& good) {
    const auto hero = DictDataManager::Instance().dictHeroHero->GetModel(good.suit_hero_id);
    if (hero && hero->summon_cost_good_num > 0) {
        return std::max<std::int64_t>(1, hero->resolve_hero_val / hero->summon_cost_good_num);
    }
    // With no positive summon count there is nothing to divide by, so the hero's undivided value
    // is used.
    if (hero) return std::max<std::int64_t>(1, hero->resolve_hero_val);
    return std::max<std::int64_t>(1, good.qulity - 9);
}

void GoodCostCtrl::DoOpen(DictGoodTypeEnum goodType, std::vector<std::string>& selectedItemList) {
    selectGoodType = goodType;
    heroCostDetail->SetText(LanguageUtil::Get("suitCostDetail"));
    // This prunes the page's own list, so stacks used up since the choice was made do not come
    // back at a later opening.
    std::erase_if(selectedItemList, [goodType](const std::string& id) { return !HeldStack(id, goodType); });
    // Fragments also serve summons and stars: nothing goes into the slots unless the player puts it there.
    PlaceInOrder(selectedItemList, [](CostItem& slot, const std::string& id) { slot.InitGood(id); });
}

std::vector<std::string> GoodCostCtrl::GetItemList() const {
    std::vector<std::string> ids;
    for (const engine::Ref<CostItem>& slot : equipCostSolts) {
        if (slot && !slot->bagItem->goodId.empty()) ids.push_back(slot->bagItem->goodId);
    }
    return ids;
}

void GoodCostCtrl::OnSlotClick(CostItem& slot) {
    // A tap on a full slot takes the stack out; only an empty slot leads to the selection page,
    // which receives the ids still placed.
    if (!slot.bagItem->goodId.empty()) {
        slot.Removed();
        return;
    }
    const std::string key = TypeKey(selectGoodType);
    if (key.empty()) return;
    OpenSelection(slot, key, GetItemList());
}

void GoodCostCtrl::Dismantle() {
    auto request = std::make_shared<pb::CSSyncInstData>();
    std::int64_t sum = 0;
    for (const engine::Ref<CostItem>& slot : equipCostSolts) {
        if (!slot || slot->bagItem->goodId.empty()) continue;
        const auto stack = HeldStack(slot->bagItem->goodId, selectGoodType);
        if (!stack) continue;
        // The stack goes as a whole at its present count: 20 fragments worth 3 each add 60.
        sum += FragmentValue(*stack->modelData()) * stack->instGood.goodnum();
        // The zero count is set on a copy, so the player's own stack is not altered here before
        // the server has answered.
        pb::PBInstGood emptied = PBConvert::DeepCopy(stack->instGood);
        emptied.set_goodnum(0);
        *request->add_updateinstgoods() = emptied;
    }
    // With no stack left to give, nothing is sent and the counter does not move.
    if (request->updateinstgoods_size() == 0) return;
    const FragmentKind kind = KindOf(selectGoodType);
    GrowNet::AddPlayerPropCount(*request, kind.valueProp, sum);
    // One per dismantle, however many stacks it takes.
    GrowNet::AddPlayerPropCount(*request, kind.countProp, 1);
    ScreenSync::Send(*this, std::move(request), CSMessageType::cost_good, [this, sum](bool success) {
        if (!success) return;
        UIBoxManager::Instance().CreatePopMessage(kValueToast + std::to_string(sum));
        // The slots are emptied only after success; a refused request leaves the choice in place
        // for another try.
        DoClose();
    });
}

}  // namespace PELQ
