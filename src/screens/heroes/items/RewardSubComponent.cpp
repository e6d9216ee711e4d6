/*
 * Shows drops as pooled reward cells modelled on a template cell. Filling sets each cell from its
 * drop, clearing hides the cells for reuse, and the slide covers just the cells counted as shown.
 */
#include "screens/heroes/items/RewardSubComponent.h"

#include "engine/scene/Fields.h"
#include "engine/widgets/Grid.h"
#include "screens/common/PooledList.h"
#include "ui/motion/MotionComponents.h"

namespace PELQ {

void RewardSubComponent::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields.Link("rewardItem", rewardItem);
    fields.Link("grid", grid);
}

void RewardSubComponent::OnCreated() {
    // The template is hidden so that it does not appear as an extra cell.
    rewardItem->Owner().SetActive(false);
}

void RewardSubComponent::ShowRewards(const std::vector<Drop>& drops) {
    PooledList::Fill(poolCtrl, *grid, *rewardItem, drops, [](RewardItemComponent& cell, const Drop& drop) {
        cell.SetIcon(drop.className, drop.propName, drop.objName, drop.objNum);
    });
}

void RewardSubComponent::ClearRewards() {
    poolCtrl.Hide();
}

void RewardSubComponent::MoveRoot() {
    for (int i = 0; i < poolCtrl.Count(); ++i) {
        if (const auto& cell = poolCtrl.items[static_cast<std::size_t>(i)]) {
            // The qualified name is needed because plain MoveRoot means this method here. Cells
            // without that component stay still.
            if (auto slide = cell->Owner().Get<PELQ::MoveRoot>()) {
                // Cells 0, 1 and 2 start after 0, 0.15 and 0.3 s.
                slide->Move(kSlideStagger * static_cast<float>(i), kSlideSeconds);
            }
        }
    }
}

}  // namespace PELQ
