#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "screens/heroes/dismantle/CostItem.h"

namespace engine {
class GameObject;
}

namespace PELQ {

/// What every dismantling panel shares: eight slots made once from the slot template under the grid, named by
/// place, each with the panel's slot handler, and the dismantle button. The panels differ in what they place, what
/// they fill by themselves and what a dismantle sends.
class CostSlotsCtrl : public engine::Component {
public:
    static constexpr int maxSoltCount = 8;
    static constexpr const char* kSelectPage = "SelectCostItemPage";
    static constexpr const char* kValueToast = "获得炼魂值：";

    void Describe(engine::Fields& fields) override;

    /// Empties every slot.
    virtual void DoClose();
    /// Puts the ids in list order into the slots from the first, at most one each; the slots left over are emptied.
    void PlaceInOrder(const std::vector<std::string>& ids,
                      const std::function<void(CostItem&, const std::string&)>& put);
    /// The selection page from the slot, for that type, with these ids each followed by ",".
    static void OpenSelection(const CostItem& slot, std::string_view typeKey, const std::vector<std::string>& ids);

    engine::Ref<engine::GameObject> grid;
    engine::Ref<CostItem> costItem;
    engine::Ref<engine::GameObject> costEquipBtn;
    std::vector<engine::Ref<CostItem>> equipCostSolts;

protected:
    void OnCreated() override;
    virtual void OnSlotClick(CostItem& slot) = 0;
    virtual void Dismantle() = 0;
};

}  // namespace PELQ
