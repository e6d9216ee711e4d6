/*
 * Shows one gem entry with its held count and passes a tap on its button to the callback given in
 * Init. OnCreated wires the button once and the handler reads onUse and goodId at tap time, so a
 * refilled entry reports its current gem.
 */
#include "screens/heroes/equipment/EquipInsertGoodItem.h"

#include <utility>

#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Text.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowFun.h"
#include "model/GrowGood.h"
#include "screens/common/ScreenPages.h"
#include "screens/heroes/items/GoodItemDetailComponent.h"

namespace PELQ {

void EquipInsertGoodItem::Describe(engine::Fields& fields) {
    UIItemPool::Describe(fields);
    fields.Link("component", component);
    fields.Link("useBtn", useBtn);
    fields.Link("goodNum", goodNum);
}

void EquipInsertGoodItem::OnCreated() {
    UIItemPool::OnCreated();
    ScreenPages::OnTap(*useBtn, [this](engine::GameObject&) {
        // Calling a local copy keeps the function alive even if the call replaces onUse.
        if (const UseCall call = onUse) call(goodId);
    });
}

void EquipInsertGoodItem::Init(std::string gemId, UseCall call) {
    goodId = std::move(gemId);
    onUse = std::move(call);
    component->FreshUI(goodId);
    const auto stack = GrowFun::Ins().growFullPlayer().GetGrowGood(goodId);
    goodNum->SetText(stack ? "数量:" + std::to_string(stack->instGood.goodnum()) : std::string());
}

}  // namespace PELQ
