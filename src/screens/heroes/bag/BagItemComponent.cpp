/*
 * Fills one cell from an equipment uid, a goods id or a hero id. Each Init method resets the cell
 * and then stores the id it was given, so after it only one of the three is set, and ge, gg and gh
 * resolve them against the current player on demand. Pointer events go to three optional
 * callbacks. The selection is kept as the active state of a marker object, not in a field.
 */
#include "screens/heroes/bag/BagItemComponent.h"

#include <string>

#include "base/Log.h"
#include "data/DictDataManager.h"
#include "data/EquipTables.h"
#include "data/GoodTables.h"
#include "data/HeroTables.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Text.h"
#include "model/GrowEquip.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowFun.h"
#include "model/GrowGood.h"
#include "model/GrowHero.h"
#include "screens/heroes/items/CommonModelComponent.h"
#include "ui/pool/ListItems.h"

namespace PELQ {

namespace {

// An unlinked label is skipped. The colour is set along with the text, so one given to the label
// earlier does not stay on a reused cell.
void SetIfPresent(const engine::Ref<engine::Text>& text, std::string value) {
    if (!text) return;
    text->SetText(std::move(value));
    text->SetColor(engine::Color{});
}

}  // namespace

void BagItemComponent::Describe(engine::Fields& fields) {
    UIItemPool::Describe(fields);
    fields.Link("commonModelComponent", commonModelComponent);
    fields.Link("equipGongmingLev", equipGongmingLev, engine::Need::Optional);
    fields.Link("equipBaoshiCount", equipBaoshiCount, engine::Need::Optional);
    fields.Link("itemName", itemName);
    fields.Link("goodNum", goodNum);
    fields.Link("starComponent", starComponent);
    fields.Link("equipedMask", equipedMask, engine::Need::Optional);
}

std::shared_ptr<GrowEquip> BagItemComponent::ge() const {
    if (equipUid == -1) return nullptr;
    return GrowFun::Ins().growFullPlayer().GetGrowEquipByUid(equipUid);
}

std::shared_ptr<GrowGood> BagItemComponent::gg() const {
    if (goodId.empty()) return nullptr;
    return GrowFun::Ins().growFullPlayer().GetGrowGood(goodId);
}

std::shared_ptr<GrowHero> BagItemComponent::gh() const {
    if (heroId.empty()) return nullptr;
    return GrowFun::Ins().growFullPlayer().GetGrowHero(heroId);
}

void BagItemComponent::InitEquip(std::int64_t uid) {
    ResetUIData();
    equipUid = uid;
    const auto piece = ge();
    if (!piece) return;
    if (const DictEquipEquipModel* row = piece->modelData()) {
        commonModelComponent->SetOut(*row);
        itemName->SetText(row->name);
    }
    goodNum->SetText("");
    starComponent->FreshStars(piece->instEquip.starlev());
    // A hero uid of 0 or below counts as not worn.
    if (equipedMask) equipedMask->SetActive(piece->instEquip.herouid() > 0);
    SetIfPresent(equipGongmingLev, "");
    SetIfPresent(equipBaoshiCount, "+" + std::to_string(piece->GetBaoshiLevs()));
}

void BagItemComponent::InitGood(const std::string& id) {
    ResetUIData();
    goodId = id;
    const auto stack = gg();
    // Icon and name come from the table, so they appear without an owned stack too; the number
    // then reads X0.
    if (const auto row = DictDataManager::Instance().dictGood->GetModel(id)) {
        commonModelComponent->SetOut(*row);
        itemName->SetText(row->good_name);
    }
    goodNum->SetText("X" + std::to_string(stack ? stack->instGood.goodnum() : 0));
}

void BagItemComponent::InitHero(const std::string& id) {
    ResetUIData();
    heroId = id;
    if (const auto row = DictDataManager::Instance().dictHeroHero->GetModel(id)) {
        commonModelComponent->SetOut(*row);
        itemName->SetText(row->name);
    }
    goodNum->SetText("");
    // Stars belong to an owned hero. For any other, the row stays as the reset cleared it.
    if (const auto hero = gh()) starComponent->FreshStars(hero->instHero.starlev());
}

void BagItemComponent::FreshUI() {
    if (ge()) {
        InitEquip(equipUid);
    } else if (gg()) {
        // The copy matters: InitGood takes a reference and its reset clears goodId, so passing the
        // member itself would leave an empty id to store. InitHero below needs the same for
        // heroId, while the equipment uid goes by value.
        InitGood(std::string(goodId));
    } else if (gh()) {
        InitHero(std::string(heroId));
    } else {
        base::LogError("not well");
    }
}

void BagItemComponent::ResetUIData() {
    if (equipedMask) equipedMask->SetActive(false);
    SetIfPresent(equipGongmingLev, "");
    SetIfPresent(equipBaoshiCount, "");
    starComponent->ClearStars();
    equipUid = -1;
    goodId.clear();
    heroId.clear();
    // Virtual, so a derived cell's own deselection runs here too. As the Init methods all reset,
    // FreshUI also drops the selection of an item it shows again.
    UnSelect();
}

// The Init methods keep the callbacks, since they only go through ResetUIData. Clear drops them as
// well, so a cell used again after it needs a new SetCallBack.
void BagItemComponent::Clear() {
    ResetUIData();
    onClick = nullptr;
    onEnter = nullptr;
    onExit = nullptr;
}

void BagItemComponent::SetCallBack(CellCallBack click, CellCallBack enter, CellCallBack exit) {
    onClick = std::move(click);
    onEnter = std::move(enter);
    onExit = std::move(exit);
}

void BagItemComponent::OnPointerClick(engine::PointerEvent& /*event*/) {
    // Calls a copy, because the callback may itself replace or clear onClick through SetCallBack
    // or Clear, and a std::function must not be destroyed while it runs. The other two handlers do
    // likewise.
    if (const CellCallBack call = onClick) call(*this);
}

void BagItemComponent::OnPointerDown(engine::PointerEvent& /*event*/) {
    if (const CellCallBack call = onEnter) call(*this);
}

void BagItemComponent::OnPointerUp(engine::PointerEvent& /*event*/) {
    if (const CellCallBack call = onExit) call(*this);
}

// Null when the cell has no such object; selecting then does nothing and IsSelected answers false.
engine::GameObject* BagItemComponent::SelectedMark() const {
    const engine::Ref<engine::GameObject> mark = Owner().Find(kSelectedMark);
    return mark ? &*mark : nullptr;
}

void BagItemComponent::Selected() {
    if (engine::GameObject* mark = SelectedMark()) mark->SetActive(true);
}

void BagItemComponent::UnSelect() {
    if (engine::GameObject* mark = SelectedMark()) mark->SetActive(false);
}

bool BagItemComponent::IsSelected() const {
    const engine::GameObject* mark = SelectedMark();
    return mark && mark->ActiveSelf();
}

}  // namespace PELQ
