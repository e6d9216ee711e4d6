#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "ui/base/UISubPage.h"

namespace engine {
class GameObject;
}

namespace PELQ {

class BagItemComponent;
class GrowItemDetailComponent;
class GrowRewardSubComponent;
class ToggleHelper;

/// The bag: five tabs over the player's goods and equipment, a hundred cells a page with arrows between the pages,
/// and the side panel of the selected cell, which does everything that changes an item. Whenever a page laid over
/// the main page closes, the current page is built again from the model, so a chest opened, a gem composed or a
/// piece resonated shows at once, and the cell that was selected stays selected while it is still there.
class MainBagSubPage : public UISubPage {
public:
    static constexpr int kEveryCountByPage = 100;
    static constexpr int kTabCount = 5;

    void Describe(engine::Fields& fields) override;
    void DoLoad() override;
    void DoMoveInScreen() override;
    void DoResume(UIPage* coverPage) override;
    void DoClose() override;

    void OnToggle(int index, bool on);
    void FreshPage();
    void OnClickCell(BagItemComponent* cell);
    void PreviousPage();
    void NextPage();
    /// The last page of a list: (count − 1) ÷ 100 on a signed count, 0 when the list is empty.
    static int MaxPageIndex(int count) { return count > 0 ? (count - 1) / kEveryCountByPage : 0; }
    /// The number of items of the current tab.
    int CurrentCount() const;

    engine::Ref<GrowRewardSubComponent> rewardComponent;
    engine::Ref<engine::GameObject> tg;
    std::vector<engine::Ref<ToggleHelper>> toggles;
    engine::Ref<engine::GameObject> detailParent;
    engine::Ref<GrowItemDetailComponent> growitemDetalComponent;
    int currentToggle = 0;
    engine::Ref<BagItemComponent> currentItem;
    engine::Ref<engine::GameObject> leftCon;
    engine::Ref<engine::GameObject> leftBtn;
    engine::Ref<engine::GameObject> rightCon;
    engine::Ref<engine::GameObject> rightBtn;
    int everyCountByPage = kEveryCountByPage;
    int currentPageIndex = 0;
    int maxPageIndex = 0;

private:
    void UnSelectCurrent();
    void SelectFirstOrHide();
};

}  // namespace PELQ
