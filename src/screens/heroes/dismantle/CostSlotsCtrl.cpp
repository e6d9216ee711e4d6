/*
 * Makes the slots once from a template and gives the panels their common steps: placing ids,
 * emptying, and opening the selection page. Taps on a slot or on the dismantle button end in
 * virtual handlers, so the derived panel decides what they do.
 */
#include "screens/heroes/dismantle/CostSlotsCtrl.h"

#include <string>

#include "app/util/VetraTools.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "screens/common/ScreenPages.h"
#include "screens/heroes/dismantle/DismantleTypes.h"

namespace PELQ {

void CostSlotsCtrl::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields.Link("grid", grid);
    fields.Link("costItem", costItem);
    fields.Link("costEquipBtn", costEquipBtn);
}

void CostSlotsCtrl::OnCreated() {
    // The template itself stays hidden; each copy is switched on by itself below.
    costItem->Owner().SetActive(false);
    equipCostSolts.clear();
    for (int i = 0; i < maxSoltCount; ++i) {
        engine::GameObject& clone = grid->GetScene().Copy(costItem->Owner(), grid.Get());
        VetraTools::SetCenterParent(clone, grid.Get());
        clone.SetName(std::to_string(i));
        clone.SetActive(true);
        CostItem& slot = *clone.Get<CostItem>();
        slot.Removed();
        slot.SetCallBack([this](CostItem& tapped) { OnSlotClick(tapped); });
        equipCostSolts.emplace_back(slot);
    }
    ScreenPages::OnTap(*costEquipBtn, [this](engine::GameObject&) { Dismantle(); });
}

void CostSlotsCtrl::DoClose() {
    // Only the slots are emptied; the page's stored choice remains and is placed again at the next
    // opening.
    for (const engine::Ref<CostItem>& slot : equipCostSolts) {
        if (slot) slot->ClearUI();
    }
}

void CostSlotsCtrl::PlaceInOrder(const std::vector<std::string>& ids,
                                 const std::function<void(CostItem&, const std::string&)>& put) {
    // With three ids, slots 0 to 2 are filled and 3 to 7 emptied; a ninth id finds no slot and is
    // ignored.
    for (std::size_t i = 0; i < equipCostSolts.size(); ++i) {
        CostItem& slot = *equipCostSolts[i];
        if (i < ids.size()) {
            put(slot, ids[i]);
        } else {
            slot.Removed();
        }
    }
}

void CostSlotsCtrl::OpenSelection(const CostItem& slot, std::string_view typeKey, const std::vector<std::string>& ids) {
    // For "equip" with the ids 5 and 7 the options read "selectType=equip&selectItems=5,7,".
    ScreenPages::OpenFrom(slot.Owner(), kSelectPage,
                          "selectType=" + std::string(typeKey) + "&selectItems=" + DismantleTypes::ToOption(ids));
}

}  // namespace PELQ
