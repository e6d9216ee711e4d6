/*
 * A strip cell that works out what to show from two stored values, a player id and a hero row.
 * Init sets them and draws the bare icon; Fresh then looks up ownership and fills in stars, red
 * dot or fragment count, and can be repeated whenever the player's holdings change. Pointer events
 * are passed on to the callbacks the strip's owner has set, and drags to the enclosing scroll
 * view.
 */
#include "screens/heroes/herosub/SelectHeroItem.h"

#include <string>

#include "data/HeroTables.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowFun.h"
#include "model/GrowGood.h"
#include "model/GrowHero.h"
#include "ui/pool/ListItems.h"
#include "ui/tools/DragAndDropComponent.h"

namespace PELQ {

void SelectHeroItem::Describe(engine::Fields& fields) {
    CommonModelComponent::Describe(fields);
    fields.Link("notHadItem", notHadItem);
    fields.Link("notHadText", notHadText);
    fields.Link("starComponent", starComponent);
    fields.Link("redTip", redTip);
    // Layouts without a life bar may leave these two out, which is why HideHpPart and ShowHpPart
    // test them.
    fields.Link("slider", slider, engine::Need::Optional);
    fields.Link("hpRemained", hpRemained, engine::Need::Optional);
}

// Searches the player given to Init, who need not be the local one. No row, an unknown player and
// an unowned hero all give null.
std::shared_ptr<GrowHero> SelectHeroItem::growHero() const {
    if (!model) return nullptr;
    const auto player = GrowFun::Ins().players.Find(currentPid);
    if (!player || !*player) return nullptr;
    return (*player)->GetGrowHero(model->id);
}

void SelectHeroItem::Init(std::int64_t pid, const DictHeroHeroModel& hero) {
    currentPid = pid;
    // Only the address is kept, so the row must outlive the cell's use of it.
    model = &hero;
    SetOut(hero);
    // Marks from an earlier hero are cleared here; Fresh must follow to show the real state.
    redTip->SetActive(false);
    notHadItem->SetActive(false);
    starComponent->ClearStars();
}

void SelectHeroItem::Fresh() {
    if (!model) return;
    if (const auto hero = growHero()) {
        redTip->SetActive(hero->heroTip());
        notHadItem->SetActive(false);
        starComponent->FreshStars(hero->instHero.starlev());
        return;
    }
    redTip->SetActive(false);
    notHadItem->SetActive(true);
    int have = 0;
    if (const auto player = GrowFun::Ins().players.Find(currentPid); player && *player) {
        if (const auto stack = (*player)->GetGrowGood(model->star_up_good_id)) have = stack->instGood.goodnum();
    }
    const int need = model->summon_cost_good_num;
    // With 12 of 30 fragments the text is "12/30"; from 30 on it is kCanSummon.
    notHadText->SetText(have < need ? std::to_string(have) + "/" + std::to_string(need) : std::string(kCanSummon));
    starComponent->FreshStars(0);
}

void SelectHeroItem::ClearUI() {
    starComponent->ClearStars();
}

void SelectHeroItem::SelectItem() {
    if (const auto mark = Owner().Find(kSelectMark)) mark->SetActive(true);
}

void SelectHeroItem::UnSelectItem() {
    if (const auto mark = Owner().Find(kSelectMark)) mark->SetActive(false);
}

void SelectHeroItem::HideHpPart() {
    // Scaled to nothing instead of deactivated, so the object stays active while hidden.
    if (slider) slider->Owner().SetLocalScale(0.F);
    if (hpRemained) hpRemained->Owner().SetLocalScale(0.F);
}

void SelectHeroItem::ShowHpPart() {
    if (slider) slider->Owner().SetLocalScale(1.F);
    if (hpRemained) hpRemained->Owner().SetLocalScale(1.F);
}

// Climbs from the cell's parent and hands the event to the nearest scroll view, then stops, so an
// outer one does not move as well. Without one the event is dropped.
template <class Handler>
void SelectHeroItem::PassToScrollView(engine::PointerEvent& event, void (Handler::*handle)(engine::PointerEvent&)) {
    for (engine::GameObject* at = Owner().Parent(); at; at = at->Parent()) {
        if (const auto view = at->Get<engine::ScrollView>()) {
            ((*view).*handle)(event);
            return;
        }
    }
}

void SelectHeroItem::OnPointerClick(engine::PointerEvent& /*event*/) {
    // Calls a copy, so a handler that replaces or clears `onClick` does not destroy the function
    // it is running in. The other callbacks are called the same way.
    if (const CellCall call = onClick) call(*this);
}

void SelectHeroItem::OnPointerDown(engine::PointerEvent& event) {
    if (const CellAtCall call = onPointerDown)
        call(*this, DragAndDropComponent::Centred(Owner().GetScene(), event.position));
}

void SelectHeroItem::OnPointerUp(engine::PointerEvent& /*event*/) {
    if (const CellCall call = onPointerUp) call(*this);
}

void SelectHeroItem::OnBeginDrag(engine::PointerEvent& event) {
    PassToScrollView<engine::BeginDragHandler>(event, &engine::BeginDragHandler::OnBeginDrag);
}

void SelectHeroItem::OnDrag(engine::PointerEvent& event) {
    PassToScrollView<engine::DragHandler>(event, &engine::DragHandler::OnDrag);
    if (const CellAtCall call = onDrag) call(*this, DragAndDropComponent::Centred(Owner().GetScene(), event.position));
}

void SelectHeroItem::OnEndDrag(engine::PointerEvent& event) {
    PassToScrollView<engine::EndDragHandler>(event, &engine::EndDragHandler::OnEndDrag);
}

}  // namespace PELQ
