/*
 * Shows the player's rank in the sect with the tasks it asks for, and raises the rank on request.
 * FreshUI redraws the page from the sect model on opening, when a covering page goes away and
 * after a successful promotion, so progress made on another page shows on return. Promote tests
 * prestige, top rank and tasks in that order, then sends the new rank and the spent prestige in
 * one request.
 */
#include "screens/main/sect/MenPaiDiweiPage.h"

#include <utility>

#include "app/util/RichTextUtil.h"
#include "data/DictDataManager.h"
#include "data/SectTables.h"
#include "data/TaskTable.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Text.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowFun.h"
#include "model/GrowMenPai.h"
#include "model/GrowNet.h"
#include "model/conditions/BaseCheckCondition.h"
#include "screens/common/PooledList.h"
#include "screens/common/ScreenPages.h"
#include "screens/common/ScreenSync.h"
#include "ui/boxes/UIBoxManager.h"
#include "ui/logic/UILogicTool.h"

namespace PELQ {

namespace {

constexpr engine::Color kGreen{0, 1, 0, 1};
constexpr engine::Color kRed{1, 0, 0, 1};

}  // namespace

// --- MenPaiDiweiTaskItem --------------------------------------------------------------------------------------------

void MenPaiDiweiTaskItem::Describe(engine::Fields& fields) {
    UIItemPool::Describe(fields);
    fields.Link("taskDesc", taskDesc);
    fields.Link("boxArea", boxArea);
}

void MenPaiDiweiTaskItem::Init(const std::string& id, std::function<void(const std::string&)> callback) {
    taskId = id;
    onClick = std::move(callback);
    const auto condition = BaseCheckCondition::GetConditonObject(id);
    const bool done = condition->CheckCondition();
    const auto task = DictDataManager::Instance().dictRewardTask->GetModel(id);
    // An unfinished task with progress 3 of 5 gets "(3/5)" in red. Without a task row the goal
    // reads 0 and the id stands in for the description.
    const std::string suffix = done ? RichTextUtil::AddColor("(已完成)", kGreen)
                                    : RichTextUtil::AddColor("(" + std::to_string(condition->progressNum) + "/" +
                                                                 std::to_string(task ? task->obj_num : 0) + ")",
                                                             kRed);
    taskDesc->SetText((task ? task->detail : id) + suffix);
    // A finished task has nothing to go to, so its button is hidden; pooled items are reused, so
    // the state is set in both cases.
    boxArea->SetActive(!done);
    ScreenPages::OnTap(*boxArea, [this](engine::GameObject&) {
        if (!onClick) return;
        // A copy is called because the action may lead to a new Init of this item, which would
        // assign onClick while it is still running.
        const auto call = onClick;
        call(taskId);
    });
}

// --- MenPaiDiweiPage ------------------------------------------------------------------------------------------------

void MenPaiDiweiPage::Describe(engine::Fields& fields) {
    UIPage::Describe(fields);
    fields.Link("grid", grid);
    fields.Link("taskItem", taskItem);
    fields.Link("diwei", diwei);
    fields.Link("weiwang", weiwang);
    fields.Link("diweiDesc", diweiDesc);
    fields.Link("nextDiwei", nextDiwei);
    fields.Link("tishengDiwei", tishengDiwei);
    fields.Link("closeBtn", closeBtn);
}

void MenPaiDiweiPage::DoLoad() {
    UIPage::DoLoad();
    taskItem->Owner().SetActive(false);
    ScreenPages::OnTap(*tishengDiwei, [this](engine::GameObject&) { Promote(); });
    ScreenPages::OnTap(*closeBtn, [this](engine::GameObject&) { Close(); });
}

void MenPaiDiweiPage::DoOpen() {
    UIPage::DoOpen();
    FreshUI();
}

void MenPaiDiweiPage::DoOnCoverPageRemove(UIPage* coverPage) {
    UIPage::DoOnCoverPageRemove(coverPage);
    FreshUI();
}

void MenPaiDiweiPage::FreshUI() {
    // Hidden before the rank is looked up, so that the early return below leaves no tasks of an
    // earlier rank on the page.
    pool.Hide();
    const GrowMenPai& sect = *GrowFun::Ins().growFullPlayer().growMenPai;
    const DictMenpaiMenpaiDiweiDataModel* row = sect.menpai_diwei_model();
    if (!row) return;
    diwei->SetText("你的地位：" + row->name);
    weiwang->SetText("你的威望：" + std::to_string(sect.menpai_weiwang()) + "/" + std::to_string(row->weiwang));
    diweiDesc->SetText(row->desc);
    // At the top rank there is no next one to name.
    const auto* next = DictDataManager::Instance().dictMenpaiMenpaiDiweiData->TryGetModel(row->lv + 1);
    nextDiwei->SetText(next ? RichTextUtil::AddColor("下一地位：" + next->name, kRed) : std::string());
    PooledList::Fill(pool, *grid, *taskItem, row->taskIDs, [this](MenPaiDiweiTaskItem& item, const std::string& id) {
        // The name is the item's place counted from 0, given that the pool already counts this
        // item when the callback runs.
        item.Owner().SetName(std::to_string(pool.Count() - 1));
        item.Init(id, [](const std::string& taskId) { UILogicTool::DoTaskAction(taskId); });
    });
}

void MenPaiDiweiPage::Promote() {
    const GrowMenPai& sect = *GrowFun::Ins().growFullPlayer().growMenPai;
    const DictMenpaiMenpaiDiweiDataModel* row = sect.menpai_diwei_model();
    if (!row) return;
    // Prestige equal to the price is enough: for a price of 100, 100 passes and 99 is refused.
    if (sect.menpai_weiwang() < row->weiwang) {
        UIBoxManager::Instance().CreatePopMessage("门派威望不够，无法提升");
        return;
    }
    const auto* ranks = DictDataManager::Instance().dictMenpaiMenpaiDiweiData->getList();
    // The number of rows is taken as the highest rank, which holds while `lv` runs from 1 without
    // gaps: with 5 rows, rank 5 is the last.
    if (!ranks || row->lv >= static_cast<int>(ranks->size())) {
        UIBoxManager::Instance().CreatePopMessage("门派地位已达顶级，无法继续提升");
        return;
    }
    for (const std::string& id : row->taskIDs) {
        // The conditions are evaluated anew at the tap instead of trusting what the list shows;
        // the first unfinished one ends the attempt.
        if (!BaseCheckCondition::GetConditonObject(id)->CheckCondition()) {
            UIBoxManager::Instance().CreatePopMessage("任务未完成");
            return;
        }
    }
    auto request = std::make_shared<pb::CSSyncInstData>();
    // The rank is sent as a new value, the prestige as a negative difference: 120 points and a
    // price of 100 leave 20 for the next rank.
    GrowNet::SetPlayerLongPropVal(*request, "menpai_diwei", sect.menpai_diwei() + 1);
    GrowNet::AddPlayerPropCount(*request, "menpai_weiwang", -row->weiwang);
    ScreenSync::Send(*this, std::move(request), CSMessageType::Menpai_diwei_tisheng, [this](bool success) {
        // On failure the page stays as it is; only a success redraws it with the next rank's texts
        // and tasks.
        if (!success) return;
        UIBoxManager::Instance().CreatePopMessage("地位提升");
        FreshUI();
    });
}

}  // namespace PELQ
