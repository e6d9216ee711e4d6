#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "model/Drop.h"
#include "ui/base/UIPage.h"
#include "ui/boxes/UIBoxSeams.h"

namespace engine {
class GameObject;
}

namespace PELQ {

class RewardSubComponent;

/// The box that shows what the player just got, opened by the box manager after a gain: the cells slide in one after
/// another over a panel as high as their rows. Each opening is a page of its own, cleared when it closes.
class RewardPage : public UIPage, public RewardShower<std::vector<Drop>> {
public:
    static constexpr float kPanelMargin = 60;

    void Describe(engine::Fields& fields) override;

    void ShowRewards(const std::vector<Drop>& drops) override;
    void ShowReward(const Drop& drop) { ShowRewards({drop}); }

    void DoLoad() override;
    void DoClose() override;

    engine::Ref<RewardSubComponent> rewardSubComponent;
    engine::Ref<engine::GameObject> back;
    engine::Ref<engine::GameObject> closeBtn;
};

}  // namespace PELQ
