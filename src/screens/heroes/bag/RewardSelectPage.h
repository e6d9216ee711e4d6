#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "model/Drop.h"
#include "ui/base/UIPage.h"
#include "ui/pool/UIItemPoolCtrl.h"
#include "ui/widgets/ToggleGroupComponents.h"

namespace engine {
class GameObject;
}

namespace PELQ {

class GrowGood;

/// The contents of a choose-one chest, one tab each with the first chosen; confirming spends one chest and grants
/// the chosen item in one request.
class RewardSelectPage : public UIPage {
public:
    static constexpr std::string_view kPageKey = "RewardSelectPage";

    void Describe(engine::Fields& fields) override;
    void DoLoad() override;
    void DoOpen() override;
    void DoReopen() override;
    void DoClose() override;

    void ShowChoices(std::vector<Drop> choices);
    void OnSelect(int index);
    void Confirm();
    /// The chests the player holds of this kind, or null.
    std::shared_ptr<GrowGood> gg() const;

    engine::Ref<ToggleHelper> choiceTemplate;
    engine::Ref<UIToggleGroupComponent> attribute;
    engine::Ref<engine::GameObject> ok;
    engine::Ref<engine::GameObject> closeBtn;
    UIItemPoolCtrl<ToggleHelper> pool;
    std::string boxSelectGoodId;
    std::vector<Drop> drops;
    int selectIndex = 0;
};

}  // namespace PELQ
