/*
 * Shows the trial chapters as tabs, each a climb through its copies with fights, restarts and a
 * sweep up to the best progress. DoLoad makes one tab and one ChapterLayerCtrl per chapter in the
 * same order, so a tab's index is also the index of its ctrl. The ctrls share a single view, and
 * ShowSub lets the one at the current index write into it. Fight, OrderReset and SweepToBest act
 * on the ctrl given by Current and read the progress record at the time of the call. Restarts and
 * sweeps end in a callback that shows the tab they were ordered from.
 */
#include "screens/main/chapter/ChapterLayerPage.h"

#include <memory>

#include "app/util/VetraTools.h"
#include "base/Numbers.h"
#include "data/ChapterTables.h"
#include "data/DictDataManager.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Text.h"
#include "model/CommonDataUtil.h"
#include "model/CopyUpdateData.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowFun.h"
#include "model/GrowSimplePlayer.h"
#include "model/requests/NetBattleUtil.h"
#include "screens/common/ScreenPages.h"
#include "screens/common/ScreenSync.h"
#include "screens/heroes/items/CommonModelComponent.h"
#include "screens/main/chapter/CopyRules.h"
#include "ui/boxes/UIBoxManager.h"
#include "ui/widgets/ToggleGroupComponents.h"

namespace PELQ {

// --- ChapterLayerView ----------------------------------------------------------------------------------------------

void ChapterLayerView::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields.Link("boss", boss);
    fields.Link("bossName", bossName);
    fields.Link("bossDesc", bossDesc);
    fields.Link("bossSkillName", bossSkillName);
    fields.Link("bossSkillDesc", bossSkillDesc);
    fields.Link("battleReward", battleReward);
    fields.Link("firstReward", firstReward);
    fields.Link("remaindCount", remaindCount);
    fields.Link("limitLev", limitLev);
    fields.Link("currentLev", currentLev);
    fields.Link("maxLev", maxLev);
}

// --- ChapterLayerCtrl ----------------------------------------------------------------------------------------------

const DictChapterChapterModel* ChapterLayerCtrl::modelData() const {
    return DictDataManager::Instance().dictChapterChapter->GetModel(chapterId).Get();
}

const pb::PBInstChapter* ChapterLayerCtrl::record() const {
    return CopyRules::Record(chapterId);
}

int ChapterLayerCtrl::CopyCount() const {
    return static_cast<int>(DictDataManager::Instance().dictChapterCopy->GetModels(chapterId).size());
}

// With 10 copies the climb is done at a copyorder of 10. Without a record it is not done, whatever
// the number of copies.
bool ChapterLayerCtrl::pataDone() const {
    const pb::PBInstChapter* progress = record();
    return progress && progress->copyorder() >= CopyCount();
}

// Takes copyorder as a zero-based index and keeps it within the list: with 10 copies, 3 gives the
// fourth, while 10 gives the last. A finished climb therefore still has a copy, and Fight has to
// ask pataDone separately.
const DictChapterCopyModel* ChapterLayerCtrl::currentCopyModel() const {
    const auto copies = DictDataManager::Instance().dictChapterCopy->GetModels(chapterId);
    if (copies.empty()) return nullptr;
    const pb::PBInstChapter* progress = record();
    const int order = progress ? progress->copyorder() : 0;
    if (order < 0) return copies.front();
    return order < static_cast<int>(copies.size()) ? copies[static_cast<std::size_t>(order)] : copies.back();
}

// Counts restarts and not fights, since OrderReset adds one to battlenum each time. A max_cout of
// 2 and a battlenum of 1 leave 1; the result is not held at zero.
std::int64_t ChapterLayerCtrl::remaindeCount() const {
    const DictChapterChapterModel* chapter = modelData();
    const pb::PBInstChapter* progress = record();
    return std::int64_t{chapter ? chapter->max_cout : 0} - (progress ? progress->battlenum() : 0);
}

void ChapterLayerCtrl::FreshUI() const {
    const DictChapterChapterModel* chapter = modelData();
    const DictChapterCopyModel* copy = currentCopyModel();
    const pb::PBInstChapter* progress = record();
    // If any of these is missing, nothing is written, and the shared view keeps what it showed
    // before.
    if (!chapter || !copy || !progress || !view) return;
    ChapterLayerView& shown = *view;
    CopyRules::ShowBoss(*copy, *shown.boss, *shown.bossName, *shown.bossDesc, *shown.bossSkillName,
                        *shown.bossSkillDesc);
    shown.remaindCount->SetText(CopyRules::Count("剩余重置次数:", remaindeCount()));
    shown.limitLev->SetText(CopyRules::Count("限制等级:", chapter->level_limit));
    shown.currentLev->SetText(CopyRules::Count("当前进度:", copy->order) + "/" + base::ToString(CopyCount()));
    // The best progress is shown one higher than stored, so a maxorder of 7 reads 8. It is widened
    // first, so that adding one cannot overflow an int.
    shown.maxLev->SetText(CopyRules::Count("历史最高进度：", std::int64_t{progress->maxorder()} + 1));
    shown.battleReward->SetText("挑战奖励：" + copy->drop);
    std::string first = "首通奖励：";
    // Each first-clear reward is added as its name, an X, its amount and a comma, so the text ends
    // in a comma when there are any rewards.
    for (const Drop& drop : CommonDataUtil::ConvertRewardsToDropData(copy->first_rewards)) {
        first += CommonDataUtil::DropToDictName(drop.className, drop.propName, drop.objName) + "X" +
                 base::ToString(drop.objNum) + ",";
    }
    shown.firstReward->SetText(first);
}

// --- ChapterLayerPage ----------------------------------------------------------------------------------------------

void ChapterLayerPage::Describe(engine::Fields& fields) {
    UIPage::Describe(fields);
    fields.Link("layerView", layerView);
    fields.Link("battleBtn", battleBtn);
    fields.Link("resetBtn", resetBtn);
    fields.Link("saodangBtn", saodangBtn);
    fields.Link("toggleGroupComponent", toggleGroupComponent);
    fields.Link("tabItem", tabItem);
    fields.Link("grid", grid);
    fields.Link("closeBtn", closeBtn);
}

void ChapterLayerPage::DoLoad() {
    UIPage::DoLoad();
    ScreenPages::OnTap(*saodangBtn, [this](engine::GameObject&) { AskSweep(); });
    ScreenPages::OnTap(*resetBtn, [this](engine::GameObject&) { AskReset(); });
    ScreenPages::OnTap(*battleBtn, [this](engine::GameObject&) { Fight(); });
    ScreenPages::OnTap(*closeBtn, [this](engine::GameObject&) { Close(); });
    // The template stays hidden and serves only to be copied, which is why each copy is switched
    // on in the loop.
    tabItem->SetActive(false);
    ctrls.clear();
    for (const auto* chapter : DictDataManager::Instance().dictChapterChapter->GetSortShiLianChapters()) {
        engine::GameObject& tab = tabItem->GetScene().Copy(*tabItem, &grid->Owner());
        VetraTools::SetCenterParent(tab, &grid->Owner());
        // The tab is named by the size of ctrls before its own ctrl is added, so the first is "0"
        // and its ctrl lands at index 0.
        tab.SetName(base::ToString(static_cast<int>(ctrls.size())));
        tab.SetActive(true);
        if (auto label = tab.GetInChildren<engine::Text>()) label->SetText(chapter->name);
        ctrls.emplace_back(chapter->id, layerView);
    }
    // Comes after the loop, since the callback turns a toggle index into a place in ctrls, which
    // must be complete by then.
    toggleGroupComponent->DoLoad([this](int index) { OnValueChanged(index); });
}

// With 4 tabs, "2" gives 2, while "4", "-1" and text that is no number give 0. The result is 0 for
// a tabCount of 0 as well, so DoOpen leaves early when there are no tabs.
int ChapterLayerPage::TabOf(std::string_view option, int tabCount) {
    const std::optional<int> index = base::TryParse<int>(option);
    return index && *index >= 0 && *index < tabCount ? *index : 0;
}

void ChapterLayerPage::DoOpen() {
    UIPage::DoOpen();
    if (ctrls.empty()) return;
    currentIndex = TabOf(GetOptionValue("openType"), static_cast<int>(ctrls.size()));
    toggleGroupComponent->OpenWithToggleIndex(currentIndex);
}

void ChapterLayerPage::DoOnCoverPageRemove(UIPage* coverPage) {
    UIPage::DoOnCoverPageRemove(coverPage);
    if (!ctrls.empty()) toggleGroupComponent->FreshToggleUI();
}

void ChapterLayerPage::OnValueChanged(int index) {
    ShowSub(index);
}

// Serves both the toggle and the callbacks of restarts and sweeps. It sets currentIndex before the
// refresh, so the buttons act on the tab that is shown; an index out of range changes nothing.
void ChapterLayerPage::ShowSub(int index) {
    if (index < 0 || index >= static_cast<int>(ctrls.size())) return;
    currentIndex = index;
    ctrls[static_cast<std::size_t>(index)].FreshUI();
}

// The pointer leads into ctrls and must not be kept across DoLoad, which empties and refills that
// vector.
const ChapterLayerCtrl* ChapterLayerPage::Current() const {
    if (currentIndex < 0 || currentIndex >= static_cast<int>(ctrls.size())) return nullptr;
    return &ctrls[static_cast<std::size_t>(currentIndex)];
}

void ChapterLayerPage::Fight() {
    const ChapterLayerCtrl* tab = Current();
    const DictChapterChapterModel* chapter = tab ? tab->modelData() : nullptr;
    const DictChapterCopyModel* copy = tab ? tab->currentCopyModel() : nullptr;
    if (!chapter || !copy || !tab->record()) return;
    if (CopyRules::PlayerLevel() < chapter->level_limit) {
        UIBoxManager::Instance().CreatePopMessage(CopyRules::Count("", chapter->level_limit) + "级才能进行该试炼");
        return;
    }
    // The test for a finished climb comes before the battle, because currentCopyModel would offer
    // the last copy once more.
    if (tab->pataDone()) {
        ScreenSync::Confirm(*this, "已通关，是否重置？", [this] { OrderReset(); });
        return;
    }
    if (!CopyRules::AreaTakes(copy->id)) return;
    NetBattleUtil::StartShiLianBattle(*copy);
}

void ChapterLayerPage::AskReset() {
    ScreenSync::Confirm(*this, "是否重置？重置后下次将重新开始挑战!", [this] { OrderReset(); });
}

void ChapterLayerPage::OrderReset() {
    const ChapterLayerCtrl* tab = Current();
    const DictChapterChapterModel* chapter = tab ? tab->modelData() : nullptr;
    const DictChapterCopyModel* copy = tab ? tab->currentCopyModel() : nullptr;
    const pb::PBInstChapter* progress = tab ? tab->record() : nullptr;
    if (!chapter || !copy || !progress) return;
    // A layer of this tower that is queued or being fought would write its progress over the reset.
    if (!CopyRules::AreaTakes(copy->id)) return;
    // The index is captured now, so the callback shows the tower that was reset even if another
    // tab has been opened in the meantime.
    const int index = currentIndex;
    // With a max_cout of 2, restarts at a battlenum of 0 and 1 go through here and raise it; at 2
    // the paid offer below takes over.
    if (progress->battlenum() < chapter->max_cout) {
        auto restart = [](pb::PBInstChapter& record) {
            record.set_copyorder(0);
            record.set_battlenum(record.battlenum() + 1);
        };
        CopyRules::SendRecord(*this, chapter->id, restart, CSMessageType::reset_shilian_copy_order_count,
                              [this, index] { ShowSub(index); });
        return;
    }
    // Paid resets have their own count, battleresetcount, and their own limit, which comes from
    // the VIP table. The price in the question and the price in the offer are read from the same
    // field and must stay equal.
    CopyRules::PaidReset reset{
        .chapterId = chapter->id,
        .price = chapter->reset_cost_ruby,
        .question = CopyRules::Count("重置次数不足,是否花费灵石", chapter->reset_cost_ruby) + "购买重置次数？",
        .used = progress->battleresetcount(),
        .limit = CopyRules::VipLimit(&DictRechargeVipModel::reset_shilian_count),
        .limitText = "已经达到本日上限,无法继续购买重置次数！",
        .kind = CSMessageType::reset_shilian_copy_count,
    };
    CopyRules::OfferPaidReset(*this, std::move(reset), [this, index] { ShowSub(index); });
}

void ChapterLayerPage::AskSweep() {
    ScreenSync::Confirm(*this, "是否扫荡到历史最高进度？", [this] { SweepToBest(); });
}

// Moves the climb from its present copyorder straight to maxorder and asks for the drops of the
// copies between. It leaves battlenum alone, so a sweep uses up no restart.
void ChapterLayerPage::SweepToBest() {
    const ChapterLayerCtrl* tab = Current();
    const DictChapterCopyModel* current = tab ? tab->currentCopyModel() : nullptr;
    const pb::PBInstChapter* progress = tab ? tab->record() : nullptr;
    if (!current || !progress) return;
    // A layer of this tower that is queued or being fought would write its progress over the sweep's, and the same
    // layers could be swept and paid again.
    if (!CopyRules::AreaTakes(current->id)) return;
    if (progress->copyorder() == progress->maxorder()) {
        UIBoxManager::Instance().CreatePopMessage("已达到历史最高层,无法扫荡，请重置后再扫荡！");
        return;
    }
    // Both bounds are copied out of the record before the sweep is sent, since the sweep itself
    // sets copyorder to the best value.
    const int from = progress->copyorder();
    const int best = progress->maxorder();
    CopyRules::Sweep sweep{.chapterId = tab->chapterId,
                           .counters = {{"shilian_copy_count", 1}},
                           .kind = CSMessageType::saodang_shilian_copy,
                           .recordChange = [best](pb::PBInstChapter& record) { record.set_copyorder(best); }};
    for (const auto* copy : DictDataManager::Instance().dictChapterCopy->GetModels(tab->chapterId)) {
        // The lower bound is left out and the upper one included: from 3 to a best of 7, the
        // copies of order 4, 5, 6 and 7 are swept. Right after a restart the lower bound is 0.
        if (copy->order > from && copy->order <= best) sweep.copies.push_back(copy);
    }
    const int index = currentIndex;
    CopyRules::SendSweep(*this, sweep, [this, index](const std::vector<Drop>& drops) {
        // The view is refreshed before the rewards are shown, so the new progress already stands
        // behind them. The button's position is read here, when the drops are known, and not when
        // the sweep was ordered.
        ShowSub(index);
        const engine::Vec2 at = saodangBtn->WorldPosition();
        UIBoxManager::Instance().ShowRewardPage(Vector3{at.x, at.y, 0}, drops);
    });
}

}  // namespace PELQ
