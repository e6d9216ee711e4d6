/*
 * Lets the player edit a working copy of a lineup, hero_array, by pressing, dragging and dropping
 * heroes. Opening reads the lineup kind and its ids from the page options and the model, then
 * draws the slots and the strip. A press stores the carried hero in selectHeroId, a drop or
 * removal changes hero_array and redraws the slots from it, and the release puts the dragged
 * picture away. The model is not touched by these edits; BeforeClose builds the request and closes
 * the page once the answer reports success.
 */
#include "screens/heroes/formation/SetFormationPage.h"

#include <memory>
#include <optional>
#include <utility>

#include "app/util/CommonUtil.h"
#include "base/Numbers.h"
#include "base/Strings.h"
#include "data/HeroTables.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/SpriteImage.h"
#include "engine/widgets/Text.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowFun.h"
#include "model/GrowNet.h"
#include "model/GrowSimplePlayer.h"
#include "protocol/PBConvert.h"
#include "screens/common/ScreenSync.h"
#include "screens/heroes/formation/DraggedHero.h"
#include "screens/heroes/formation/DropHeroItem.h"
#include "screens/heroes/formation/SetHeroEmptyCtrl.h"
#include "screens/heroes/formation/SetHeroPosCtrl.h"
#include "screens/heroes/herosub/MainHeroCollectCtrl.h"
#include "screens/heroes/herosub/SelectHeroItem.h"
#include "screens/heroes/items/CommonModelComponent.h"
#include "ui/boxes/UIBoxManager.h"

namespace PELQ {

namespace {

constexpr int kSlots = 6;
constexpr const char* kTianjiLineupProp = "tianji_hero_array";
// Joined with a hero's id, this gives the key of the hero's kept health.
constexpr const char* kTianjiHpKey = "player_hero_id";
constexpr const char* kFullHp = "100%";
constexpr engine::Color kDeadTint{0, 0, 0, 1};
constexpr engine::Color kLiveTint{1, 1, 1, 1};

/// A lineup of heroes the player owns: a position naming a hero no longer owned (dismantled, say) reads as empty, so
/// that it neither shows nor is saved again.
std::vector<std::string> OwnedOnly(std::vector<std::string> lineup) {
    const GrowFullPlayer& self = GrowFun::Ins().growFullPlayer();
    for (std::string& heroId : lineup) {
        // The entry is blanked, not erased, so the others keep their positions: a, b, c with b
        // gone becomes a, empty, c.
        if (!heroId.empty() && !self.GetGrowHero(heroId)) heroId.clear();
    }
    return lineup;
}

}  // namespace

void SetFormationPage::Describe(engine::Fields& fields) {
    UIPage::Describe(fields);
    fields.Link("setHeroEmptyCtrl", setHeroEmptyCtrl);
    fields.Link("setHeroPosCtrl", setHeroPosCtrl);
    fields.Link("heroCollectCtrl", heroCollectCtrl);
    fields.Link("selectHero", selectHero);
    fields.Operation("BeforeClose", [this] { BeforeClose(); });
}

void SetFormationPage::DoLoad() {
    UIPage::DoLoad();
    setHeroPosCtrl->onDrop = [this](DropHeroItem* slot) { OnDrop(slot); };
    setHeroPosCtrl->onDrag = [this](const std::string& heroId, engine::Vec2 at) { OnSlotDrag(heroId, at); };
    setHeroPosCtrl->onPointerDown = [this](const std::string& heroId, engine::Vec2 at) {
        OnSlotPointerDown(heroId, at);
    };
    setHeroPosCtrl->onPointerUp = [this](const std::string& heroId) { OnSlotPointerUp(heroId); };
    setHeroEmptyCtrl->onCancle = [this](const std::string& heroId) { OnCancle(heroId); };
    // Taps on the strip have no use here; its cells answer to press, drag and release.
    heroCollectCtrl->onClick = nullptr;
    heroCollectCtrl->onDrag = [this](const DictHeroHeroModel& hero, engine::Vec2 at) { OnStripDrag(hero, at); };
    heroCollectCtrl->onPointerDown = [this](const DictHeroHeroModel& hero, engine::Vec2 at) {
        OnStripPointerDown(hero, at);
    };
    heroCollectCtrl->onPointerUp = [this](const DictHeroHeroModel& hero) { OnStripPointerUp(hero); };
}

void SetFormationPage::DoOpen() {
    UIPage::DoOpen();
    Opening();
}

void SetFormationPage::DoReopen() {
    UIPage::DoReopen();
    Opening();
}

void SetFormationPage::DoClose() {
    UIPage::DoClose();
    heroCollectCtrl->OnMoveOutScreen();
    setHeroPosCtrl->DoClose();
}

std::int32_t SetFormationPage::IntOption(std::string_view key) const {
    return base::TryParse<std::int32_t>(base::Trim(GetOptionValue(key))).value_or(0);
}

// The order matters: ReadLineup sets the open size and hero_array that the slot refresh draws
// from, and the strip must have its cells before FreshHpParts walks them.
void SetFormationPage::Opening() {
    DraggedHero::Hide(*selectHero);
    ReadLineup();
    // A hero picked up during an earlier visit must not be placed by the first drop of this one.
    selectHeroId.clear();
    setHeroPosCtrl->FreshUI(hero_array);
    heroCollectCtrl->OnMoveOutScreen();
    heroCollectCtrl->OnMoveInScreen(GrowFun::Ins().selfPid());
    FreshHpParts();
}

void SetFormationPage::ReadLineup() {
    // An absent or unreadable option gives 0, the Normal lineup. A number outside the enum is
    // still a valid value of its fixed underlying type and ends in the default case.
    formationExchangeType = static_cast<FormationExchangeType>(IntOption("formationType"));
    formationGuajiClassId = IntOption("formationGuajiClassId");
    formationGuajiPropId = IntOption("formationGuajiPropId");
    formationGuajiObjId = IntOption("formationGuajiObjId");
    switch (formationExchangeType) {
        case FormationExchangeType::Normal:
            setHeroPosCtrl->SetOpenSize(kSlots);
            hero_array = OwnedOnly(GrowFun::Ins().GetPlayerHeroArrays());
            break;
        case FormationExchangeType::Tianji: {
            setHeroPosCtrl->SetOpenSize(kSlots);
            // The model keeps one cache of this lineup; the page edits a copy of it.
            const auto& cached = GrowFun::Ins().growFullPlayer().growSimplePlayer->tianji_hero_arrays();
            hero_array = OwnedOnly(std::vector<std::string>(cached.begin(), cached.end()));
            break;
        }
        case FormationExchangeType::Guaji:
            // The caller sets how many positions are open; SetOpenSize clamps the number to 0
            // through 6, so 9 opens six and a missing option opens none.
            setHeroPosCtrl->SetOpenSize(IntOption("formationGuajiMaxArrayCount"));
            hero_array.clear();
            // Empty parts are skipped, which closes gaps: "a##b" puts b in position 1, not 2.
            for (std::string& heroId : base::Split(GetOptionValue("formationGuajiArray"), "#")) {
                if (!heroId.empty()) hero_array.push_back(std::move(heroId));
            }
            break;
        default:
            // No lineup of this kind: nothing to place, and the close control closes at once.
            setHeroPosCtrl->SetOpenSize(0);
            hero_array.clear();
            break;
    }
    // Whichever case ran, the array now has exactly six entries, padded with empty ids or cut.
    // OnDrop and OnCancle rely on this when they index it by an open position.
    hero_array.resize(kSlots);
}

// Draws kept health on the strip cells for the Tianji lineup and hides that part for the others. A
// hero without a kept entry counts as unhurt, with a full bar and "100%"; a kept value of 0 or
// less tints the icon black. The live tint is set again each time, because a cell may have been
// tinted for another hero before.
void SetFormationPage::FreshHpParts() {
    const bool tianji = formationExchangeType == FormationExchangeType::Tianji;
    auto& kept = GrowFun::Ins().growFullPlayer().growSimplePlayer->tianji_battle_boss_dict();
    for (const engine::Ref<SelectHeroItem>& cell : heroCollectCtrl->heroItems) {
        if (!cell || !cell->Owner().ActiveSelf() || !cell->model) continue;
        if (!tianji) {
            cell->HideHpPart();
            continue;
        }
        cell->ShowHpPart();
        const auto fraction = kept.Find(kTianjiHpKey + cell->model->id);
        cell->icon->SetColor(fraction && *fraction <= 0 ? kDeadTint : kLiveTint);
        if (cell->slider) cell->slider->SetValueWithoutNotify(fraction ? static_cast<float>(*fraction) : 1.0F);
        if (!cell->hpRemained) continue;
        if (!fraction) {
            cell->hpRemained->SetText(kFullHp);
        } else {
            // With a slider present the text reads the value back from it, so bar and text agree;
            // a value of 0.25 is shown as 25 percent with two decimals.
            const float shown = cell->slider ? cell->slider->Value() : static_cast<float>(*fraction);
            cell->hpRemained->SetText(base::ToFixed(shown * 100.0, 2) + "%");
        }
    }
}

bool SetFormationPage::IsMainHero(const std::string& heroId) const {
    // Without the empty check, a vacant position would count as the main hero whenever the main
    // hero's id is itself empty.
    return !heroId.empty() && heroId == GrowFun::Ins().growFullPlayer().mainHeroId();
}

// Dragging out of a slot.

void SetFormationPage::OnSlotPointerDown(const std::string& heroId, engine::Vec2 position) {
    // Stored even when empty: pressing a vacant slot thereby drops the previous choice, and OnDrop
    // ignores an empty one.
    selectHeroId = heroId;
    if (heroId.empty()) return;
    // The hero's picture leaves the slot while it is carried; OnSlotPointerUp brings it back,
    // whether or not the hero was dropped anywhere.
    setHeroPosCtrl->ShowHeroInOpen(heroId, false);
    DraggedHero::Place(*selectHero, heroId, position, true);
}

void SetFormationPage::OnSlotDrag(const std::string& /*heroId*/, engine::Vec2 position) {
    DraggedHero::Move(*selectHero, position);
}

void SetFormationPage::OnSlotPointerUp(const std::string& heroId) {
    // The choice in selectHeroId is left alone here, since a drop delivered after the release
    // still needs it.
    DraggedHero::Hide(*selectHero);
    if (!heroId.empty()) setHeroPosCtrl->ShowHeroInOpen(heroId, true);
}

// Dragging out of the strip.

void SetFormationPage::OnStripPointerDown(const DictHeroHeroModel& hero, engine::Vec2 position) {
    selectHeroId = hero.id;
    // Start of the lift measured in OnStripDrag: after a press at y 100 the picture shows from y
    // 170 on. Moving back down does not hide it again; the release does.
    initPos = position;
    DraggedHero::Place(*selectHero, hero.id, position, false);
}

void SetFormationPage::OnStripDrag(const DictHeroHeroModel& /*hero*/, engine::Vec2 position) {
    // A sideways drag scrolls the strip; only a lift shows the picture.
    if (position.y - initPos.y >= kLiftDistance) DraggedHero::Show(*selectHero);
    DraggedHero::Move(*selectHero, position);
}

void SetFormationPage::OnStripPointerUp(const DictHeroHeroModel& /*hero*/) {
    DraggedHero::Hide(*selectHero);
}

// Drops.

void SetFormationPage::OnDrop(DropHeroItem* slot) {
    if (selectHeroId.empty() || !slot) return;
    const int target = slot->posIndex;
    // Positions from openSize on are masked and take no hero.
    if (target < 0 || target >= setHeroPosCtrl->openSize) return;
    const std::string heroId = selectHeroId;
    // Cleared before the outcome is known, so one press places a hero at most once, even when the
    // drop is refused below.
    selectHeroId.clear();
    const auto at = static_cast<std::size_t>(target);
    const int from = setHeroPosCtrl->OpenSlotOf(heroId);
    // A hero already in the lineup swaps with the target: dragging a onto c in a, b, c first
    // writes c to position 0, then a to position 2. Dropping it on its own slot changes nothing. A
    // hero from the strip pushes the occupant out instead, so only that path has to protect the
    // main hero of the Normal lineup.
    if (from >= 0) {
        hero_array[static_cast<std::size_t>(from)] = hero_array[at];
    } else if (formationExchangeType == FormationExchangeType::Normal && IsMainHero(hero_array[at])) {
        UIBoxManager::Instance().CreatePopMessage(kMainHeroStays);
        return;
    }
    hero_array[at] = heroId;
    setHeroPosCtrl->FreshUI(hero_array);
}

void SetFormationPage::OnCancle(const std::string& heroId) {
    if (heroId.empty()) return;
    const int slot = setHeroPosCtrl->OpenSlotOf(heroId);
    if (slot < 0) return;
    const auto at = static_cast<std::size_t>(slot);
    if (formationExchangeType == FormationExchangeType::Normal && IsMainHero(hero_array[at])) {
        UIBoxManager::Instance().CreatePopMessage(kMainHeroStays);
        return;
    }
    // The position stays vacant and the others do not move up: removing b from a, b, c leaves a,
    // empty, c.
    hero_array[at].clear();
    selectHeroId.clear();
    setHeroPosCtrl->FreshUI(hero_array);
}

// Saving.

void SetFormationPage::BeforeClose() {
    auto request = std::make_shared<pb::CSSyncInstData>();
    switch (formationExchangeType) {
        case FormationExchangeType::Normal: {
            // Built on a copy: the lineup changes when the answer is applied, and a refused save leaves it as it was.
            pb::PBInstPlayer copy = PBConvert::DeepCopy(GrowFun::Ins().growFullPlayer().instPlayer());
            GrowSimplePlayer::SetHeroArraysOf(copy, hero_array);
            *request->mutable_updateinstplayer() = std::move(copy);
            break;
        }
        case FormationExchangeType::Tianji:
            GrowNet::SetPlayerStringPropVal(*request, kTianjiLineupProp, CommonUtil::CombineArray(hero_array, "#"));
            break;
        case FormationExchangeType::Guaji: break;
        // A kind without a lineup has nothing to send, so the page closes without waiting for an
        // answer.
        default: Close(); return;
    }
    ScreenSync::Send(*this, std::move(request), CSMessageType::formation_exchange, [this](bool success) {
        if (success) Close();
    });
}

}  // namespace PELQ
