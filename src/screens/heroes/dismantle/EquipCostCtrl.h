#pragma once

#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "screens/heroes/dismantle/CostSlotsCtrl.h"

namespace engine {
class Text;
}

namespace PELQ {

/// The dismantling of equipment into essence and coin, with the gems and the copies spent on its stars back: the
/// slots take the player's choice, or fill by themselves from the end of the list with pieces nobody wears below
/// the highest qualities.
class EquipCostCtrl : public CostSlotsCtrl {
public:
    static constexpr int kTopAutoQuality = 11;

    void Describe(engine::Fields& fields) override;

    /// Places the selection, dropping from it first the pieces the player no longer holds; an empty one fills the
    /// slots by themselves.
    void DoOpen(std::vector<std::string>& selectedItemList);
    void InsertUI(const std::vector<std::string>& selectedItemList);
    void FreshUI();
    std::vector<std::string> GetItemList() const;

    engine::Ref<engine::Text> equipCostDetail;

protected:
    void OnSlotClick(CostItem& slot) override;
    void Dismantle() override;
};

}  // namespace PELQ
