/*
 * Fills the dismantling slots with heroes or companions and turns them into one sync request that
 * deletes them and adds their summed value. The shared class does the work and asks its two
 * subclasses for the candidate list, the fill rule, the property names and the message type. The
 * slots themselves hold the pending choice: the selection list, the dismantle request and the sum
 * are read back from them. A successful answer fills the slots afresh from the candidates.
 */
#include "screens/heroes/dismantle/HeroCostCtrl.h"

#include <cstdint>
#include <memory>
#include <string>

#include "data/HeroTables.h"
#include "data/LanguageUtil.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Text.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowFun.h"
#include "model/GrowHero.h"
#include "model/GrowNet.h"
#include "screens/common/ScreenSync.h"
#include "screens/heroes/bag/BagItemComponent.h"
#include "ui/boxes/UIBoxManager.h"

namespace PELQ {

namespace {

/// Only heroes of the lowest qualities go into the slots by themselves.
constexpr int kTopAutoQuality = 9;

}  // namespace

void HeroKindCostCtrl::Describe(engine::Fields& fields) {
    CostSlotsCtrl::Describe(fields);
    fields.Link("heroCostDetail", heroCostDetail);
}

void HeroKindCostCtrl::DoOpen(std::vector<std::string>& selectedItemList) {
    heroCostDetail->SetText(LanguageUtil::Get(DetailKey()));
    // A hero dismantled since the choice was made is gone from the model: the choice forgets it.
    const GrowFullPlayer& self = GrowFun::Ins().growFullPlayer();
    std::erase_if(selectedItemList, [&self](const std::string& id) { return !self.GetGrowHero(id); });
    if (selectedItemList.empty()) {
        FreshUI();
    } else {
        InsertUI(selectedItemList);
    }
}

void HeroKindCostCtrl::InsertUI(const std::vector<std::string>& selectedItemList) {
    PlaceInOrder(selectedItemList, [](CostItem& slot, const std::string& id) { slot.InitHero(id); });
}

void HeroKindCostCtrl::FreshUI() {
    // A reference to the player's own list, so the fill only reads it.
    const std::vector<std::shared_ptr<GrowHero>>& candidates = Candidates();
    std::size_t next = 0;
    // From the end of the list, which stays as it is.
    for (auto it = candidates.rbegin(); it != candidates.rend() && next < equipCostSolts.size(); ++it) {
        // The model row is tested before Fills, which reads the quality from it without a test of
        // its own. A skipped candidate uses up no slot, because next moves on only when one is
        // placed.
        if (!*it || !(*it)->modelData || !Fills(**it)) continue;
        equipCostSolts[next++]->InitHero((*it)->instHero.heroid());
    }
    // Clears what the candidates could not fill: with two fitting heroes, slots 0 and 1 are taken
    // and the rest emptied, so no hero of an earlier fill stays behind.
    for (; next < equipCostSolts.size(); ++next) equipCostSolts[next]->Removed();
}

std::vector<std::string> HeroKindCostCtrl::GetItemList() const {
    std::vector<std::string> ids;
    for (const engine::Ref<CostItem>& slot : equipCostSolts) {
        if (slot && !slot->bagItem->heroId.empty()) ids.push_back(slot->bagItem->heroId);
    }
    return ids;
}

void HeroKindCostCtrl::OnSlotClick(CostItem& slot) {
    // A click on a filled slot only empties it; a click on an empty one opens the selection,
    // handing over the ids still in the slots.
    if (!slot.bagItem->heroId.empty()) {
        slot.Removed();
        return;
    }
    OpenSelection(slot, TypeKey(), GetItemList());
}

void HeroKindCostCtrl::Dismantle() {
    auto request = std::make_shared<pb::CSSyncInstData>();
    std::int32_t sum = 0;
    for (const engine::Ref<CostItem>& slot : equipCostSolts) {
        const auto hero = slot ? slot->bagItem->gh() : nullptr;
        if (!hero || !hero->modelData) continue;
        sum += hero->modelData->resolve_hero_val;
        // The deletion names the hero's record by id(), while the slots and the selection go by
        // heroid(); the two must not be swapped.
        request->add_deleteheros(hero->instHero.id());
    }
    // With no usable hero in the slots nothing is sent, so the dismantle count does not grow
    // either.
    if (request->deleteheros_size() == 0) return;
    GrowNet::AddPlayerPropCount(*request, ValueProp(), sum);
    GrowNet::AddPlayerPropCount(*request, CountProp(), 1);
    // The sum is captured by value, since the message appears only after the answer: heroes worth
    // 30 and 45 show 75 whatever the slots hold by then.
    ScreenSync::Send(*this, std::move(request), Kind(), [this, sum](bool success) {
        if (!success) return;
        UIBoxManager::Instance().CreatePopMessage(kValueToast + std::to_string(sum));
        FreshUI();
    });
}

const std::vector<std::shared_ptr<GrowHero>>& HeroCostCtrl::Candidates() const {
    return GrowFun::Ins().growFullPlayer().sortedHeros;
}

bool HeroCostCtrl::Fills(const GrowHero& hero) const {
    return hero.modelData->qulity <= kTopAutoQuality && !GrowFun::Ins().IsHeroExistArray(hero.instHero.heroid());
}

const std::vector<std::shared_ptr<GrowHero>>& GirlCostCtrl::Candidates() const {
    return GrowFun::Ins().growFullPlayer().sortedGirls;
}

bool GirlCostCtrl::Fills(const GrowHero& hero) const {
    return hero.modelData->qulity <= kTopAutoQuality;
}

}  // namespace PELQ
