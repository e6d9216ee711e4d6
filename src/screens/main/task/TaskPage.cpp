/*
 * Lists the task chains of the chosen tab and handles a tap on a row's button, which either starts
 * the task's action or claims its reward. Opening the page selects a tab, and OnTab then refreshes
 * the dots and builds the list. Each row stores only its chain's key and looks the player's task
 * up again whenever it needs it, so a refresh shows the current step. GetReward sends the rewards
 * and the chain's new step together, and a successful answer refreshes the rows in place.
 */
#include "screens/main/task/TaskPage.h"

#include <deque>
#include <memory>
#include <vector>

#include "app/util/RichTextUtil.h"
#include "base/Numbers.h"
#include "data/DictDataManager.h"
#include "data/TaskTable.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Text.h"
#include "model/CommonDataUtil.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowFun.h"
#include "model/GrowTask.h"
#include "model/GrowTip.h"
#include "model/UpdateData.h"
#include "screens/common/PooledList.h"
#include "screens/common/ScreenPages.h"
#include "screens/common/ScreenSync.h"
#include "screens/heroes/items/RewardSubComponent.h"
#include "ui/boxes/UIBoxManager.h"
#include "ui/logic/UILogicTool.h"
#include "ui/widgets/ToggleGroupComponents.h"

namespace PELQ {

namespace {

// Holds plain pointers, so both must refer to text that outlives the value, as string literals do.
struct StateLook {
    const char* text;
    const char* color;
};

// Gives the caption and colour of a row's button; a state outside the three known ones gets a grey
// error caption instead of failing.
StateLook LookOf(int realState) {
    switch (realState) {
        case GrowTask::NotCompleted: return {"前往", ColorUtil::Color_Yellow};
        case GrowTask::HadCompleted: return {"领取", ColorUtil::Color_Red};
        case GrowTask::HadGetReward: return {"已领取", "A5B0AC"};
        default: return {"状态错误", "A5B0AC"};
    }
}

// The index is the toggle's position and must keep the same order as the dots in FreshRedTips. Any
// other index gives null, which makes FreshList leave the list as it is.
const DictRewardTask::Tab* TabChains(int index) {
    const DictRewardTask& table = *DictDataManager::Instance().dictRewardTask;
    switch (index) {
        case 0: return &table.dayTaskDict();
        case 1: return &table.mainTaskDict();
        case 2: return &table.menpaiTaskDict();
        default: return nullptr;
    }
}

/// The tab's chains that the player works on, claimable first (the last found on top), the others in table order.
std::vector<std::string> ListedChains(const DictRewardTask::Tab& chains) {
    const GrowFullPlayer& player = GrowFun::Ins().growFullPlayer();
    std::deque<std::string> list;
    for (const auto& [group, rows] : chains) {
        // front() below needs at least one row.
        if (rows->empty()) continue;
        const std::string& key = rows->front()->group;
        const auto task = player.GetGrowTask(key);
        // A chain reaches HadGetReward when its last reward is claimed, because GetReward resets
        // the state on the earlier steps; so finished chains drop out here.
        if (!task || task->GetRealState() == GrowTask::HadGetReward) continue;
        if (task->GetRealState() == GrowTask::HadCompleted) {
            // For chains A, B, C, D with B and D claimable, the list becomes D, B, A, C.
            list.push_front(key);
        } else {
            list.push_back(key);
        }
    }
    return {list.begin(), list.end()};
}

}  // namespace

// --- TaskItem ------------------------------------------------------------------------------------------------------

void TaskItem::Describe(engine::Fields& fields) {
    UIItemPool::Describe(fields);
    fields.Link("title", title);
    fields.Link("detail", detail);
    fields.Link("rewardSubComponent", rewardSubComponent);
    fields.Link("btn", btn);
    fields.Link("btnText", btnText);
}

void TaskItem::OnCreated() {
    ScreenPages::OnTap(*btn, [this](engine::GameObject&) {
        // Calls a copy, so the function being run stays alive even if the click leads to Init,
        // which replaces onClick on this same row.
        const ClickCallBack click = onClick;
        if (click) click(*this);
    });
}

std::shared_ptr<GrowTask> TaskItem::Task() const {
    return GrowFun::Ins().growFullPlayer().GetGrowTask(taskKey);
}

void TaskItem::Init(const std::string& key, ClickCallBack onClickGet) {
    taskKey = key;
    onClick = std::move(onClickGet);
    Refresh();
}

void TaskItem::Refresh() {
    // Rows are reused, so the old rewards go first; the early return below then leaves none behind
    // either.
    rewardSubComponent->ClearRewards();
    const auto task = Task();
    const DictRewardTaskModel* row = task ? task->modelData() : nullptr;
    if (!row) {
        title->SetText("");
        detail->SetText("");
        btnText->SetText(RichTextUtil::AddColor(LookOf(2).text, LookOf(2).color));
        return;
    }
    detail->SetText(row->detail);
    title->SetText(row->title);
    const StateLook look = LookOf(task->GetRealState());
    btnText->SetText(RichTextUtil::AddColor(look.text, look.color));
    rewardSubComponent->ShowRewards(CommonDataUtil::ConvertRewardsToDropData(row->rewards));
}

// --- TaskPage ------------------------------------------------------------------------------------------------------

void TaskPage::Describe(engine::Fields& fields) {
    UIPage::Describe(fields);
    fields.Link("itemTemplate", itemTemplate);
    fields.Link("grid", grid);
    fields.Link("tabs", tabs);
    fields.Link("closeBtn", closeBtn);
}

void TaskPage::DoLoad() {
    UIPage::DoLoad();
    itemTemplate->Owner().SetActive(false);
    ScreenPages::OnTap(*closeBtn, [this](engine::GameObject&) { Close(); });
    tabs->DoLoad([this](int index) { OnTab(index); });
}

void TaskPage::DoOpen() {
    UIPage::DoOpen();
    // A missing or unreadable option counts as 0.
    openIndex = base::TryParse<int>(GetOptionValue("openIndex")).value_or(0);
    // A tab this page does not have opens the daily one.
    if (openIndex < 0 || openIndex >= kTabCount || openIndex >= static_cast<int>(tabs->toggles.size())) openIndex = 0;
    for (int index = 0; index < static_cast<int>(tabs->toggles.size()); ++index) {
        // For openIndex 0 or 1, toggles 0 and 1 are shown and the rest hidden; for 2, toggle 2
        // stands alone.
        const bool shown = openIndex <= 1 ? index <= 1 : index == openIndex;
        tabs->toggles[static_cast<std::size_t>(index)]->Owner().SetActive(shown);
    }
    // DoOpen builds no list itself; the rows come from OnTab, which DoLoad gave to the tabs as
    // their callback.
    tabs->OpenWithToggleIndex(openIndex);
}

void TaskPage::DoReopen() {
    UIPage::DoReopen();
    DoOpen();
}

void TaskPage::DoClose() {
    UIPage::DoClose();
    poolCtrl.Hide();
}

void TaskPage::DoOnCoverPageRemove(UIPage* coverPage) {
    UIPage::DoOnCoverPageRemove(coverPage);
    FreshStates();
}

void TaskPage::FreshStates() {
    FreshRedTips();
    PooledList::EachShown(poolCtrl, [](TaskItem& row) { row.Refresh(); });
}

// The argument is not needed, because FreshList asks the tabs for the current toggle.
void TaskPage::OnTab(int /*index*/) {
    FreshRedTips();
    FreshList();
}

void TaskPage::FreshRedTips() {
    const auto tips = GrowFun::Ins().tipData;
    // Without tip data every dot is off. The order follows the toggles: daily, main, sect.
    const bool dots[kTabCount] = {tips && tips->dayTaskTip, tips && tips->mainTaskTip, tips && tips->menPaiTaskTip};
    for (int index = 0; index < kTabCount && index < static_cast<int>(tabs->toggles.size()); ++index) {
        RedTipBtn* badge = tabs->GetRedTipByIndex(index);
        if (badge && badge->redTip) badge->redTip->SetActive(dots[index]);
    }
}

void TaskPage::FreshList() {
    const DictRewardTask::Tab* chains = TabChains(tabs->GetCurrentToggleIndex());
    if (!chains) return;
    PooledList::Fill(poolCtrl, *grid, *itemTemplate, ListedChains(*chains),
                     [this](TaskItem& item, const std::string& key) {
                         PooledList::NameByPlace(poolCtrl, item);
                         item.Init(key, [this](TaskItem& clicked) { OnClickItem(clicked); });
                     });
}

void TaskPage::OnClickItem(TaskItem& item) {
    // The state is read at the tap rather than taken from the caption, which may date from an
    // earlier refresh. A task that is neither completed nor open does nothing.
    const auto task = item.Task();
    if (!task || !task->modelData()) return;
    if (task->GetRealState() == GrowTask::HadCompleted) {
        GetReward(item);
    } else if (task->GetRealState() == GrowTask::NotCompleted) {
        UILogicTool::DoTaskAction(task->modelData()->id);
    }
}

// Expects a row whose task and table row both exist and whose reward is claimable; OnClickItem
// checks this, and the dereferences here rely on it.
void TaskPage::GetReward(TaskItem& item) {
    const auto task = item.Task();
    const DictRewardTaskModel& row = *task->modelData();
    UpdateData update = CommonDataUtil::ConvertRewardsToUpdateData(row.rewards);
    auto request = update.ToNetData();
    const auto& chains = DictDataManager::Instance().dictRewardTask->TaskDict();
    const auto chain = chains.Find(task->instTask.taskgroup());
    // A chain that is not found counts as length 0, so the task is then marked as finished rather
    // than moved on.
    const int count = chain ? static_cast<int>(chain->size()) : 0;
    pb::PBInstTask& next = *request->add_updateinsttasks();
    // Works on a copy inside the request, so the player's own task stays unchanged while the
    // answer is pending.
    next = task->instTask;
    // Orders run 1..count, so the claimed row's order is the index of the chain's next row.
    if (row.order < count) {
        // In a chain of 5, claiming the row of order 2 sends 2, the zero-based index of the third
        // row. Claiming order 5 fails the test and marks the chain as finished.
        next.set_taskorder(row.order);
        next.set_state(0);
    } else {
        next.set_state(GrowTask::HadGetReward);
    }
    const engine::Ref<TaskItem> from = item;
    // Copied into the callback together with a checked reference to the row, since update is a
    // local and the row may be gone when the answer comes.
    const std::vector<Drop> drops = update.ToDropData();
    ScreenSync::Send(*this, std::move(request), CSMessageType::get_task_reward, [this, from, drops](bool success) {
        if (!success) return;
        // If the row is gone, the reward page still opens, with the zero position.
        const engine::Vec2 at = from ? from->Owner().WorldPosition() : engine::Vec2{};
        UIBoxManager::Instance().CreatRewardPage(drops, Vector3{at.x, at.y, 0});
        FreshStates();
    });
}

}  // namespace PELQ
