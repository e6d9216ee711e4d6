#pragma once

#include <functional>
#include <string>

#include "engine/scene/Ref.h"
#include "ui/base/UIPage.h"
#include "ui/pool/UIItemPool.h"
#include "ui/pool/UIItemPoolCtrl.h"

namespace engine {
class GameObject;
class Grid;
class Text;
}  // namespace engine

namespace PELQ {

class GrowTask;
class RewardSubComponent;
class UIToggleGroupComponent;

/// One task chain of a tab: the current task's title, text and rewards, and a button that goes there, claims, or
/// says it was claimed. The row reads the player's task of its chain each time it refreshes.
class TaskItem : public UIItemPool {
public:
    using ClickCallBack = std::function<void(TaskItem& item)>;

    void Describe(engine::Fields& fields) override;
    void Init(const std::string& key, ClickCallBack onClickGet);
    void Refresh();
    /// The player's task of the row's chain; null when the player has none.
    std::shared_ptr<GrowTask> Task() const;

    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> detail;
    engine::Ref<RewardSubComponent> rewardSubComponent;
    engine::Ref<engine::GameObject> btn;
    engine::Ref<engine::Text> btnText;
    ClickCallBack onClick;
    std::string taskKey;

protected:
    void OnCreated() override;
};

/// The reward tasks in three tabs, daily, main and sect, one row a chain with the claimable ones first. Claiming
/// grants the rewards and moves the chain on in one request; the sect page opens the sect tab alone.
class TaskPage : public UIPage {
public:
    static constexpr int kTabCount = 3;

    void Describe(engine::Fields& fields) override;

    void DoLoad() override;
    void DoOpen() override;
    /// Opened again while on top, perhaps with other options: the same as a first opening.
    void DoReopen() override;
    void DoClose() override;
    void DoOnCoverPageRemove(UIPage* coverPage) override;

    void OnTab(int index);
    void FreshRedTips();
    /// The red dots and the state of every row shown; the list keeps its order until it is built again.
    void FreshStates();
    void FreshList();
    void OnClickItem(TaskItem& item);
    void GetReward(TaskItem& item);

    engine::Ref<TaskItem> itemTemplate;
    engine::Ref<engine::Grid> grid;
    engine::Ref<UIToggleGroupComponent> tabs;
    engine::Ref<engine::GameObject> closeBtn;
    UIItemPoolCtrl<TaskItem> poolCtrl;
    int openIndex = 0;
};

}  // namespace PELQ
