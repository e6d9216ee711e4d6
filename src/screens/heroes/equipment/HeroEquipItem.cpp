/*
 * Draws one slot cell of a hero and reports taps on it. Init stores the handler and the slot it
 * stands for, and ShowEquipInfo then switches between the worn piece and the empty look.
 * ShowEquipInfo can be called repeatedly on the same cell, so both branches set the add mark,
 * icon, stars and texts again.
 */
#include "screens/heroes/equipment/HeroEquipItem.h"

#include <string>

#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/SpriteImage.h"
#include "engine/widgets/Text.h"
#include "model/GrowEquip.h"
#include "resources/atlas/SpritePackerManager.h"
#include "ui/pool/ListItems.h"

namespace PELQ {

namespace {

void SetWhite(engine::Text& text, std::string value) {
    text.SetText(std::move(value));
    text.SetColor(engine::Color{});
}

}  // namespace

void HeroEquipItem::Describe(engine::Fields& fields) {
    CommonModelComponent::Describe(fields);
    fields.Link("starComponent", starComponent);
    fields.Link("baoshiCount", baoshiCount);
    fields.Link("gongmingLev", gongmingLev);
    fields.Link("addEquip", addEquip);
    fields.Link("redTip", redTip);
}

void HeroEquipItem::Init(ClickCall onClickCall, int slot, bool magicSlot) {
    onClick = std::move(onClickCall);
    equipPos = slot;
    magic = magicSlot;
}

void HeroEquipItem::ShowEquipInfo(const GrowEquip* growEquip, const GrowEquip* remaindEquip) {
    // Sets the dot on or off from the suggestion alone; further down a worn piece that can star up
    // may only switch it on, never off.
    redTip->SetActive(remaindEquip != nullptr);
    // A piece without a table row is drawn as an empty slot, the same as no piece.
    const DictEquipEquipModel* row = growEquip ? growEquip->modelData() : nullptr;
    if (!row) {
        addEquip->SetActive(true);
        icon->Owner().SetActive(false);
        SpritePackerManager& sprites = SpritePackerManager::Instance();
        frame->SetSprite(sprites.GetSprite("Frame", kEmptyFrame));
        back->SetSprite(sprites.GetSprite("Frame", kEmptyBack));
        starComponent->ClearStars();
        SetWhite(*baoshiCount, "");
        SetWhite(*gongmingLev, "");
        return;
    }
    if (growEquip->starUpTip()) redTip->SetActive(true);
    addEquip->SetActive(false);
    icon->Owner().SetActive(true);
    // The empty look replaced the frame and back sprites, and in this branch only SetOut can put
    // others in their place.
    SetOut(*row);
    starComponent->FreshStars(growEquip->instEquip.starlev());
    SetWhite(*baoshiCount, "+" + std::to_string(growEquip->GetBaoshiLevs()));
    SetWhite(*gongmingLev, "");
}

void HeroEquipItem::OnPointerClick(engine::PointerEvent& /*event*/) {
    // Calls a copy, so the running handler stays alive even if it gives this cell a new one
    // through Init.
    if (const ClickCall call = onClick) call(*this);
}

void HeroEquipItem::ClearUI() {
    starComponent->ClearStars();
}

}  // namespace PELQ
