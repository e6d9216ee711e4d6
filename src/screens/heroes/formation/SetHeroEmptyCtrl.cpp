/*
 * Turns a drop on this area into a call of onCancle with the hero id of the slot under drag, or of
 * the pressed object when none is dragged.
 */
#include "screens/heroes/formation/SetHeroEmptyCtrl.h"

#include "engine/scene/GameObject.h"
#include "screens/heroes/formation/DropHeroItem.h"

namespace PELQ {

void SetHeroEmptyCtrl::OnDrop(engine::PointerEvent& event) {
    const engine::Ref<engine::GameObject>& from = event.dragged ? event.dragged : event.pressed;
    if (!from) return;
    const auto slot = from->Get<DropHeroItem>();
    if (!slot) return;
    const std::string heroId = slot->heroId;
    if (const auto call = onCancle) call(heroId);
}

}  // namespace PELQ
