/*
 * Fills six pooled slots with a lineup and passes their pointer events on to a host. A refresh
 * hides the pool, takes rows from it again in position order and binds each slot's callbacks to
 * this object, so a position also serves as an index into the pool. An event then runs from the
 * slot through a private forwarder to the public callback of the same name, and is dropped while
 * the host has set none.
 */
#include "screens/heroes/formation/HeroPosCtrl.h"

#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Grid.h"
#include "model/GrowFun.h"
#include "screens/common/PooledList.h"

namespace PELQ {

void HeroPosCtrl::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields.Link("slotTemplate", slotTemplate);
    fields.Link("grid", grid);
}

void HeroPosCtrl::OnCreated() {
    // The template is the pattern for the pooled rows, so it must not show as a slot of its own.
    slotTemplate->Owner().SetActive(false);
}

void HeroPosCtrl::DoOpen() {
    FreshUI();
}

void HeroPosCtrl::DoClose() {
    ClearUI();
}

void HeroPosCtrl::ClearUI() {
    pool.Hide();
}

void HeroPosCtrl::FreshUI() {
    ClearUI();
    const std::vector<std::string> lineup = GrowFun::Ins().GetPlayerHeroArrays();
    for (int i = 0; i < kSlotCount; ++i) {
        DropHeroItem& slot = NextSlot();
        // A short lineup still yields six slots: with four ids, positions 4 and 5 get an empty id.
        slot.SetHero(i < static_cast<int>(lineup.size()) ? lineup[static_cast<std::size_t>(i)] : std::string(), i);
        BindSlot(slot);
    }
}

DropHeroItem& HeroPosCtrl::NextSlot() {
    return PooledList::NextRow(pool, grid->Owner(), *slotTemplate);
}

DropHeroItem* HeroPosCtrl::Slot(int posIndex) const {
    if (posIndex < 0 || posIndex >= static_cast<int>(pool.items.size())) return nullptr;
    return pool.items[static_cast<std::size_t>(posIndex)].Get();
}

// The scan does not stop at a match, so a repeated hero resolves to its highest position: for a,
// b, a the answer is 2, or 0 when below is 2.
int HeroPosCtrl::LastSlotOf(std::string_view heroId, int below) const {
    int found = -1;
    for (int i = 0; i < below && i < pool.Count(); ++i) {
        const DropHeroItem* slot = Slot(i);
        if (slot && slot->heroId == heroId) found = i;
    }
    return found;
}

void HeroPosCtrl::ShowHeroIn(std::string_view heroId, bool shown, int below) const {
    for (int i = 0; i < below && i < pool.Count(); ++i) {
        DropHeroItem* slot = Slot(i);
        if (!slot || slot->heroId != heroId) continue;
        if (shown) {
            slot->ShowHero();
        } else {
            slot->HideHero();
        }
    }
}

// Assigning replaces any handlers that a reused slot still carries from an earlier refresh.
void HeroPosCtrl::BindSlot(DropHeroItem& slot) {
    slot.onDrop = [this](DragAndDropComponent& element) { OnDrop(element); };
    slot.onDrag = [this](DragAndDropComponent& element, engine::Vec2 at) { OnDrag(element, at); };
    slot.onPointerDown = [this](DragAndDropComponent& element, engine::Vec2 at) { OnPointerDown(element, at); };
    slot.onPointerUp = [this](DragAndDropComponent& element) { OnPointerUp(element); };
}

void HeroPosCtrl::UnbindSlot(DropHeroItem& slot) {
    slot.onDrop = nullptr;
    slot.onDrag = nullptr;
    slot.onPointerDown = nullptr;
    slot.onPointerUp = nullptr;
}

// Each forwarder copies its callback first: a drop rebuilds every slot, and with them their handlers.

void HeroPosCtrl::OnDrop(DragAndDropComponent& element) const {
    // An element that is not a DropHeroItem reaches the host as null, so the host has to check;
    // the three forwarders below swallow the event instead.
    if (const SlotCall call = onDrop) call(dynamic_cast<DropHeroItem*>(&element));
}

void HeroPosCtrl::OnDrag(const DragAndDropComponent& element, engine::Vec2 position) const {
    const auto* slot = dynamic_cast<const DropHeroItem*>(&element);
    if (const HeroAtCall call = onDrag; call && slot) {
        // The host gets a copy of the id, which stays valid if its callback refills the slot.
        const std::string heroId = slot->heroId;
        call(heroId, position);
    }
}

void HeroPosCtrl::OnPointerDown(const DragAndDropComponent& element, engine::Vec2 position) const {
    const auto* slot = dynamic_cast<const DropHeroItem*>(&element);
    if (const HeroAtCall call = onPointerDown; call && slot) {
        const std::string heroId = slot->heroId;
        call(heroId, position);
    }
}

void HeroPosCtrl::OnPointerUp(const DragAndDropComponent& element) const {
    const auto* slot = dynamic_cast<const DropHeroItem*>(&element);
    if (const HeroCall call = onPointerUp; call && slot) {
        const std::string heroId = slot->heroId;
        call(heroId);
    }
}

}  // namespace PELQ
