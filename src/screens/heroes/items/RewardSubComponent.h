#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "model/Drop.h"
#include "screens/heroes/items/RewardItemComponent.h"
#include "ui/pool/UIItemPoolCtrl.h"

namespace engine {
class Grid;
}

namespace PELQ {

/// A grid of reward cells, one pooled cell per item of a list, in the list's order, with the grid as high as its
/// rows. The cells can slide in one after another.
class RewardSubComponent : public engine::Component {
public:
    static constexpr float kSlideStagger = 0.15F;
    static constexpr float kSlideSeconds = 0.15F;

    void Describe(engine::Fields& fields) override;

    void ShowRewards(const std::vector<Drop>& drops);
    void ClearRewards();
    /// Slides the cells shown since the last clear in from the right, each 0.15 s after the one before.
    void MoveRoot();
    /// Cells made so far, shown or hidden.
    int GetItemCount() const { return static_cast<int>(poolCtrl.items.size()); }
    /// Cells shown since the last clear.
    int ShownCount() const { return poolCtrl.Count(); }

    engine::Ref<RewardItemComponent> rewardItem;
    engine::Ref<engine::Grid> grid;
    UIItemPoolCtrl<RewardItemComponent> poolCtrl;

protected:
    void OnCreated() override;
};

}  // namespace PELQ
