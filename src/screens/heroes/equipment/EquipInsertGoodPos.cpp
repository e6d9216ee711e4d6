/*
 * Draws one gem socket, either filled from the gem's table row or as an empty frame, and reports
 * taps with the gem id and the index from Init.
 */
#include "screens/heroes/equipment/EquipInsertGoodPos.h"

#include <utility>

#include "data/DictDataManager.h"
#include "data/GoodTables.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/SpriteImage.h"
#include "resources/atlas/SpritePackerManager.h"
#include "screens/heroes/equipment/HeroEquipItem.h"
#include "screens/heroes/items/CommonModelComponent.h"

namespace PELQ {

void EquipInsertGoodPos::Describe(engine::Fields& fields) {
    UIItemPool::Describe(fields);
    fields.Link("component", component);
    fields.Link("addMask", addMask);
    fields.Link("redTip", redTip, engine::Need::Optional);
}

void EquipInsertGoodPos::Init(std::string gemId, int pos, ClickCall call) {
    goodId = std::move(gemId);
    goodPos = pos;
    onClick = std::move(call);
    // An id without a table row is drawn like an empty socket, yet a tap still reports that id.
    const auto row = goodId.empty() ? nullptr : DictDataManager::Instance().dictGood->GetModel(goodId).Get();
    addMask->SetActive(row == nullptr);
    component->icon->Owner().SetActive(row != nullptr);
    if (row) {
        component->SetOut(*row);
        return;
    }
    // The frame and back are set explicitly, since a reused entry may still carry those of an
    // earlier gem.
    SpritePackerManager& sprites = SpritePackerManager::Instance();
    component->frame->SetSprite(sprites.GetSprite("Frame", HeroEquipItem::kEmptyFrame));
    component->back->SetSprite(sprites.GetSprite("Frame", HeroEquipItem::kEmptyBack));
}

void EquipInsertGoodPos::OnPointerClick(engine::PointerEvent& /*event*/) {
    // The copy keeps the function alive should the call run Init on this socket again.
    if (const ClickCall call = onClick) call(goodId, goodPos);
}

}  // namespace PELQ
