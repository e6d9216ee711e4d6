/*
 * Switches one slot between holding a piece of equipment, a hero or a good and being empty, by
 * showing or hiding its cell. Each fill goes through ShowCell first, and taps on the cell and on
 * the add button meet in Tapped, which calls the callback stored last.
 */
#include "screens/heroes/dismantle/CostItem.h"

#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "screens/common/ScreenPages.h"
#include "screens/heroes/bag/BagItemComponent.h"

namespace PELQ {

void CostItem::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields.Link("bagItem", bagItem);
    fields.Link("addBtn", addBtn);
}

BagItemComponent& CostItem::ShowCell() {
    bagItem->Owner().SetActive(true);
    return *bagItem;
}

void CostItem::InitEquip(std::int64_t equipUid) {
    BagItemComponent& cell = ShowCell();
    cell.InitEquip(equipUid);
    cell.SetCallBack([this](BagItemComponent&) { Tapped(); }, nullptr, nullptr);
}

void CostItem::InitHero(const std::string& heroId) {
    BagItemComponent& cell = ShowCell();
    cell.InitHero(heroId);
    cell.SetCallBack([this](BagItemComponent&) { Tapped(); }, nullptr, nullptr);
}

void CostItem::InitGood(const std::string& goodId) {
    BagItemComponent& cell = ShowCell();
    cell.InitGood(goodId);
    cell.SetCallBack([this](BagItemComponent&) { Tapped(); }, nullptr, nullptr);
}

void CostItem::ClearUI() {
    // The panels read the cell's ids, not its visibility, to tell a full slot from an empty one,
    // so hiding alone would not empty it.
    bagItem->Clear();
    bagItem->Owner().SetActive(false);
}

void CostItem::SetCallBack(SlotCall onClick) {
    onClickItem = std::move(onClick);
    ScreenPages::OnTap(*addBtn, [this](engine::GameObject&) { Tapped(); });
}

void CostItem::Tapped() {
    // Copied: emptying the slot drops the cell's handler, which may be the one running.
    if (const SlotCall call = onClickItem) call(*this);
}

}  // namespace PELQ
