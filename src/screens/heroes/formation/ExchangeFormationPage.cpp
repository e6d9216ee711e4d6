/*
 * Lets the player swap lineup positions by dragging. The callbacks set in DoLoad carry presses,
 * drags and drops from posCtrl to this page: a press remembers the hero and swaps its standing
 * picture for the floating one, and a drop rewrites the lineup and redraws the positions.
 */
#include "screens/heroes/formation/ExchangeFormationPage.h"

#include <vector>

#include "engine/scene/Fields.h"
#include "model/GrowFun.h"
#include "screens/heroes/formation/DraggedHero.h"
#include "screens/heroes/formation/DropHeroItem.h"
#include "screens/heroes/formation/HeroPosCtrl.h"
#include "screens/heroes/items/CommonModelComponent.h"

namespace PELQ {

void ExchangeFormationPage::Describe(engine::Fields& fields) {
    UIPage::Describe(fields);
    fields.Link("posCtrl", posCtrl);
    fields.Link("selectHero", selectHero);
    fields.Operation("Close", [this] { Close(); });
}

void ExchangeFormationPage::DoLoad() {
    UIPage::DoLoad();
    posCtrl->onPointerDown = [this](const std::string& heroId, engine::Vec2 at) { OnPointerDown(heroId, at); };
    posCtrl->onPointerUp = [this](const std::string& heroId) { OnPointerUp(heroId); };
    posCtrl->onDrag = [this](const std::string& heroId, engine::Vec2 at) { OnDrag(heroId, at); };
    posCtrl->onDrop = [this](DropHeroItem* target) { OnDrop(target); };
}

void ExchangeFormationPage::DoOpen() {
    UIPage::DoOpen();
    Opening();
}

void ExchangeFormationPage::DoReopen() {
    UIPage::DoReopen();
    Opening();
}

void ExchangeFormationPage::Opening() {
    DraggedHero::Hide(*selectHero);
    selectHeroId.clear();
    posCtrl->DoOpen();
}

void ExchangeFormationPage::DoClose() {
    UIPage::DoClose();
    posCtrl->DoClose();
}

void ExchangeFormationPage::OnPointerDown(const std::string& heroId, engine::Vec2 position) {
    // Stored even when empty, so that a drag begun on an empty position makes OnDrop do nothing.
    selectHeroId = heroId;
    if (heroId.empty()) return;
    posCtrl->ShowHeroIn(heroId, false);
    DraggedHero::Place(*selectHero, heroId, position, true);
}

void ExchangeFormationPage::OnDrag(const std::string& /*heroId*/, engine::Vec2 position) {
    DraggedHero::Move(*selectHero, position);
}

// Leaves selectHeroId set, so a drop reported after the release still knows its hero.
void ExchangeFormationPage::OnPointerUp(const std::string& heroId) {
    DraggedHero::Hide(*selectHero);
    if (!heroId.empty()) posCtrl->ShowHeroIn(selectHeroId, true);
}

void ExchangeFormationPage::OnDrop(DropHeroItem* target) {
    if (selectHeroId.empty() || !target) return;
    const int to = target->posIndex;
    std::vector<std::string> lineup = GrowFun::Ins().GetPlayerHeroArrays();
    if (to < 0 || to >= static_cast<int>(lineup.size())) return;
    // The hero on the target moves to the slot the dragged one left: with A, B, C, dropping A on C
    // gives C, B, A. If the dragged hero has no slot, the one on the target is overwritten.
    const int from = posCtrl->LastSlotOf(selectHeroId);
    if (from >= 0) lineup[static_cast<std::size_t>(from)] = lineup[static_cast<std::size_t>(to)];
    lineup[static_cast<std::size_t>(to)] = selectHeroId;
    // The lineup was edited as a local copy, so it has to be written back before FreshUI redraws
    // the positions.
    GrowFun::Ins().SetPlayerHeroArrays(lineup);
    posCtrl->FreshUI();
}

void ExchangeFormationPage::OnPointerClick(const std::string& /*heroId*/) {}

void ExchangeFormationPage::OnPressUpDown(bool /*down*/) {}

}  // namespace PELQ
