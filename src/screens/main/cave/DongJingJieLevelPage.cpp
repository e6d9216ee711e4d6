/*
 * Shows the player's realm and carries out the breakthrough to the next one. FreshUI fills the
 * page and, while it fills the condition rows, gathers their results in checkConditionOk. Refusal
 * reads that flag and tests the costs against the player's current figures, so FreshUI has to run
 * before a tap on the breakthrough button can be judged. Tupo sends the costs and the raised level
 * in one request and refreshes the page when the reply reports success.
 */
#include "screens/main/cave/DongJingJieLevelPage.h"

#include <utility>

#include "app/util/RichTextUtil.h"
#include "base/Strings.h"
#include "data/AbilityTable.h"
#include "data/DictDataManager.h"
#include "data/LanguageUtil.h"
#include "data/PlayerTables.h"
#include "data/TaskTable.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/SpriteImage.h"
#include "engine/widgets/Text.h"
#include "model/CommonDataUtil.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowFun.h"
#include "model/GrowSimplePlayer.h"
#include "model/UpdateData.h"
#include "model/conditions/BaseCheckCondition.h"
#include "resources/atlas/SpritePackerManager.h"
#include "screens/common/PooledList.h"
#include "screens/common/ScreenPages.h"
#include "screens/common/ScreenSync.h"
#include "screens/main/cave/MainDongFuSubPage.h"
#include "ui/boxes/UIBoxManager.h"
#include "ui/logic/UILogicTool.h"

namespace PELQ {

namespace {

constexpr engine::Color kGreen{0, 1, 0, 1};
constexpr engine::Color kRed{1, 0, 0, 1};

}  // namespace

// --- DongJingJieLevelItem -------------------------------------------------------------------------------------------

void DongJingJieLevelItem::Describe(engine::Fields& fields) {
    UIItemPool::Describe(fields);
    fields.Link("desc", desc);
    fields.Link("btn", btn);
}

// The condition is tested once, when the row is filled, and the result stays in checkBool until
// the next Init. A task id without a table row still gets a line, with the id as its text.
void DongJingJieLevelItem::Init(const std::string& id) {
    taskId = id;
    checkBool = BaseCheckCondition::GetConditonObject(id)->CheckCondition();
    const auto task = DictDataManager::Instance().dictRewardTask->GetModel(id);
    const std::string detail = task ? task->detail : id;
    desc->SetText(checkBool ? RichTextUtil::AddColor(detail + "(已完成)", kGreen)
                            : detail + RichTextUtil::AddColor("(未完成)", kRed));
    btn->SetActive(!checkBool);
    ScreenPages::OnTap(*btn, [this](engine::GameObject&) { UILogicTool::DoTaskAction(taskId); });
}

// --- DongJingJieLevelPage -------------------------------------------------------------------------------------------

void DongJingJieLevelPage::Describe(engine::Fields& fields) {
    UIPage::Describe(fields);
    fields.Link("jingjieLev", jingjieLev);
    fields.Link("jingjieLevTitle", jingjieLevTitle);
    fields.Link("xiuweiNum", xiuweiNum);
    fields.Link("jingjieLevState", jingjieLevState);
    fields.Link("daohangGameYears", daohangGameYears);
    fields.Link("xiulianGameYears", xiulianGameYears);
    fields.Link("jingjieDesc", jingjieDesc);
    fields.Link("attributeCtrl", attributeCtrl);
    fields.Link("grid", grid);
    fields.Link("tupoConditionTemplate", tupoConditionTemplate);
    fields.Link("tupoBtn", tupoBtn);
    fields.Link("closeBtn", closeBtn);
}

void DongJingJieLevelPage::DoLoad() {
    UIPage::DoLoad();
    tupoConditionTemplate->Owner().SetActive(false);
    ScreenPages::OnTap(*tupoBtn, [this](engine::GameObject&) { Tupo(); });
    ScreenPages::OnTap(*closeBtn, [this](engine::GameObject&) { Close(); });
}

void DongJingJieLevelPage::DoOpen() {
    UIPage::DoOpen();
    FreshUI();
}

void DongJingJieLevelPage::DoOnCoverPageRemove(UIPage* coverPage) {
    UIPage::DoOnCoverPageRemove(coverPage);
    FreshUI();
}

void DongJingJieLevelPage::FreshUI() {
    const GrowFullPlayer& player = GrowFun::Ins().growFullPlayer();
    const DictPlayerXiuweiLevModel* realm = player.jingjieLevModel();
    // Runs before the test for a missing realm, so that no condition rows from an earlier refresh
    // are left standing when the method returns early.
    pool.Hide();
    if (!realm) return;
    const DictDataManager& dict = DictDataManager::Instance();
    jingjieLevTitle->SetText(realm->name);
    jingjieLev->SetSprite(SpritePackerManager::Instance().GetSprite("jingjie_lev", realm->spriteName));
    xiuweiNum->SetText("修为：" + std::to_string(player.xiuwei_val()) + "/" +
                       std::to_string(realm->current_lev_xiuwei_val));
    // Progress within the realm as a stage from 1 to 4, which also picks the language key: 500 of
    // 1000 gives 1500 / 1000 + 1 = 2, hence dongfu_current_lev_state_2.
    const int stage = MainDongFuSubPage::JingjieStage(player.xiuwei_val(), realm->current_lev_xiuwei_val);
    jingjieLevState->SetText("阶段：" + realm->name +
                             LanguageUtil::Get("dongfu_current_lev_state_" + std::to_string(stage)));
    daohangGameYears->SetText("道行：0年");
    xiulianGameYears->SetText("修炼：已修炼0年");
    jingjieDesc->SetText(realm->desc);
    std::string bonuses;
    for (const std::string& id : realm->advance_add) {
        // A line break held in the description as the two characters backslash and n becomes a
        // real one for the label. Ids with no ability row add nothing.
        if (const auto ability = dict.dictAbility->GetModel(id)) bonuses += base::Replace(ability->desc, "\\n", "\n");
    }
    attributeCtrl->SetText(bonuses);
    // Starts as true and is narrowed by the rows as they fill, so one open condition holds it at
    // false and a realm without conditions leaves it true.
    checkConditionOk = true;
    PooledList::Fill(pool, *grid, *tupoConditionTemplate, realm->advance_task,
                     [this](DongJingJieLevelItem& item, const std::string& id) {
                         item.Owner().SetName(std::to_string(pool.Count() - 1));
                         item.Init(id);
                         checkConditionOk = checkConditionOk && item.checkBool;
                     });
}

// The order of the tests decides the message: at the last realm the player reads that there is
// nothing higher, even when conditions are open as well. checkConditionOk is as old as the last
// FreshUI, while the costs are read afresh.
std::string DongJingJieLevelPage::Refusal() const {
    const GrowFullPlayer& player = GrowFun::Ins().growFullPlayer();
    const DictPlayerXiuweiLevModel* realm = player.jingjieLevModel();
    const DictDataManager& dict = DictDataManager::Instance();
    if (!realm || !dict.dictPlayerXiuweiLev->TryGetModel(realm->id + 1)) return "已经达到最大级别,无法继续提升";
    if (!checkConditionOk) return "突破条件还未达成";
    // The costs are tested too, so that the request never asks for more than the player holds.
    if (player.xiuwei_val() < realm->current_lev_xiuwei_val) return "突破条件还未达成";
    for (const std::string& id : realm->custom_tasks) {
        const auto task = dict.dictRewardTask->GetModel(id);
        if (!task || player.GetGrowNum(task->class_id, task->prop_id, task->obj_id) < task->obj_num) {
            return "突破条件还未达成";
        }
    }
    return {};
}

void DongJingJieLevelPage::Tupo() {
    if (const std::string refusal = Refusal(); !refusal.empty()) {
        UIBoxManager::Instance().CreatePopMessage(refusal);
        return;
    }
    GrowFullPlayer& player = GrowFun::Ins().growFullPlayer();
    // Refusal has returned empty, so the realm exists and the tasks in its custom_tasks have table
    // rows; the unchecked dereferences here and in the loop rest on that.
    const DictPlayerXiuweiLevModel& realm = *player.jingjieLevModel();
    UpdateData cost;
    for (const std::string& id : realm.custom_tasks) {
        const auto task = DictDataManager::Instance().dictRewardTask->GetModel(id);
        cost.Add(task->class_id, task->prop_id, task->obj_id, -task->obj_num);
    }
    cost.AddPlayerPropVal("xiuwei_val", -realm.current_lev_xiuwei_val);
    auto request = cost.ToNetData();
    *request->mutable_updateinstplayer() = player.instPlayer();
    // The level is raised on the copy of the player record made just above; the other way round,
    // that assignment would overwrite it. The local player is not changed here.
    request->mutable_updateinstplayer()->set_jingjielev(player.instPlayer().jingjielev() + 1);
    // Copied by value, because FreshPlayerAttribute works on the object that holds the original,
    // and the reply needs the old bonuses to set against the new ones.
    const NormalAttributeData before = player.growSimplePlayer->jingjieAttributeData;
    ScreenSync::Send(*this, std::move(request), CSMessageType::dongfu_jingjie_tupo, [this, before](bool success) {
        if (!success) return;
        GrowSimplePlayer& simple = *GrowFun::Ins().growFullPlayer().growSimplePlayer;
        simple.FreshPlayerAttribute();
        NormalAttributeData gain = simple.jingjieAttributeData;
        gain.Des(before);
        UIBoxManager::Instance().CreatePopUIParticle("effect/ui_gongxishengxin");
        UIBoxManager::Instance().CreateMulityPopMessage(CommonDataUtil::NormalAttributeToSB(gain));
        FreshUI();
    });
}

}  // namespace PELQ
