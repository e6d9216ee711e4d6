/*
 * Fills one pooled row for each tower group listed for the weekday and runs its fight, sweep and
 * reset buttons. Opening the page hands every group to Init, which loads the difficulties and sets
 * up the tabs; a tab then goes through SetDiff into currentDiff, and Chapter() turns that into the
 * chapter the buttons act on. Limits are tested against sums over the whole group, while a fight
 * or sweep is sent for the chosen chapter alone. Requests go through CopyRules, and FreshUI
 * redraws the counts after a successful sweep or reset.
 */
#include "screens/main/chapter/ChapterPataDiffPage.h"

#include "data/ChapterTables.h"
#include "data/DictDataManager.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Text.h"
#include "net/ServerTimerTool.h"
#include "screens/common/PooledList.h"
#include "screens/common/ScreenPages.h"
#include "screens/heroes/items/CommonModelComponent.h"
#include "screens/main/chapter/CopyRules.h"
#include "ui/boxes/UIBoxManager.h"
#include "ui/widgets/ToggleGroupComponents.h"

namespace PELQ {

// --- ChapterPataDiffItem -------------------------------------------------------------------------------------------

void ChapterPataDiffItem::Describe(engine::Fields& fields) {
    UIItemPool::Describe(fields);
    fields.Link("toggleGroup", toggleGroup);
    fields.Link("levelLimit", levelLimit);
    fields.Link("num", num);
    fields.Link("cost", cost);
    fields.Link("resetNum", resetNum);
    fields.Link("dropDetail", dropDetail);
    fields.Link("copyName", copyName);
    fields.Link("icon", icon);
    fields.Link("btn", btn);
    fields.Link("saodang", saodang);
}

void ChapterPataDiffItem::OnCreated() {
    ScreenPages::OnTap(*btn, [this](engine::GameObject&) { Fight(); });
    ScreenPages::OnTap(*saodang, [this](engine::GameObject&) { SweepDiff(); });
}

void ChapterPataDiffItem::Init(const DictChapterPataGroupModel& group) {
    const auto& diffs = DictDataManager::Instance().dictChapterPataDiff->GetListByGroup(group.id);
    pataDiffs.assign(diffs.begin(), diffs.end());
    // Each row's tabs call back into that row only.
    toggleGroup->DoLoad([this](int index) {
        // Tab indexes start at 0 and difficulties at 1, so tab 2 selects difficulty 3. An index
        // outside 0 to 2 is ignored.
        if (index >= 0 && index < 3) SetDiff(index + 1);
    });
    for (int tab = 0; tab < static_cast<int>(toggleGroup->toggles.size()); ++tab) {
        // A tab without a difficulty row is hidden.
        toggleGroup->toggles[static_cast<std::size_t>(tab)]->Owner().SetActive(tab <
                                                                               static_cast<int>(pataDiffs.size()));
    }
    // A group without difficulties opens no tab. Chapter() then gives null whatever currentDiff
    // holds, so the buttons and FreshUI do nothing.
    if (!pataDiffs.empty()) toggleGroup->OpenWithToggleIndex(0);
}

// currentDiff counts from 1, hence the step down for the vector. With two difficulties loaded, 2
// reads element 1 and 3 gives null, which callers take as nothing to do. The name column of the
// difficulty row serves as the chapter id.
const DictChapterChapterModel* ChapterPataDiffItem::Chapter() const {
    if (currentDiff < 1 || currentDiff > static_cast<int>(pataDiffs.size())) return nullptr;
    const DictChapterPataDiffModel& diff = *pataDiffs[static_cast<std::size_t>(currentDiff - 1)];
    return DictDataManager::Instance().dictChapterChapter->GetModel(diff.name).Get();
}

// A difficulty without a record adds nothing, and RecordIfAny keeps that case out of the error
// log. Two fights on one difficulty and one on another make 3.
int ChapterPataDiffItem::GroupBattleCount() const {
    int sum = 0;
    for (const auto* diff : pataDiffs) {
        if (const auto chapter = CopyRules::RecordIfAny(diff->name)) sum += chapter->battlenum();
    }
    return sum;
}

int ChapterPataDiffItem::GroupResetCount() const {
    int sum = 0;
    for (const auto* diff : pataDiffs) {
        if (const auto chapter = CopyRules::RecordIfAny(diff->name)) sum += chapter->battleresetcount();
    }
    return sum;
}

void ChapterPataDiffItem::SetDiff(int diff) {
    // Stored before the lookup, because Chapter() reads it.
    currentDiff = diff;
    const DictChapterChapterModel* chapter = Chapter();
    if (!chapter) return;
    levelLimit->SetText(CopyRules::Count("等级要求:", chapter->level_limit));
    cost->SetText(CopyRules::Count("扫荡消耗灵石:", CopyRules::SweepPrice(chapter->id)));
    dropDetail->SetText("掉落:" + chapter->drop);
    copyName->SetText(chapter->name);
    const pb::PBInstChapter* record = CopyRules::Record(chapter->id);
    // Sweeping is offered only once the record shows at least one pass.
    saodang->SetActive(record && record->battlepassnum() > 0);
    const auto copies = DictDataManager::Instance().dictChapterCopy->GetModels(chapter->id);
    if (!copies.empty()) {
        if (const DictHeroHeroModel* hero = CopyRules::BossHero(*copies.front())) icon->SetOut(*hero);
    }
    FreshUI();
}

void ChapterPataDiffItem::FreshUI() {
    const DictChapterChapterModel* chapter = Chapter();
    if (!chapter) return;
    // The chapter in front supplies the limit and the whole group the count: a limit of 3 with one
    // fight on each of two difficulties leaves 1.
    num->SetText(CopyRules::Count("剩余次数:", std::int64_t{chapter->max_cout} - GroupBattleCount()));
    resetNum->SetText(CopyRules::Count(
        "剩余重置次数:",
        std::int64_t{CopyRules::VipLimit(&DictRechargeVipModel::reset_pata_diff_copy)} - GroupResetCount()));
}

void ChapterPataDiffItem::Fight() {
    const DictChapterChapterModel* chapter = Chapter();
    if (!chapter) return;
    if (CopyRules::PlayerLevel() < chapter->level_limit) {
        UIBoxManager::Instance().CreatePopMessage(CopyRules::Count("", chapter->level_limit) + "级才能挑战");
        return;
    }
    // With the group's fights used up, the tap offers a reset instead. Accepting it only refreshes
    // the counts, so the fight needs another tap.
    if (GroupBattleCount() >= chapter->max_cout) {
        OfferReset(*chapter);
        return;
    }
    const auto copies = DictDataManager::Instance().dictChapterCopy->GetModels(chapter->id);
    // Only the chapter's first copy is fought, and the battle area must accept it before any
    // request goes out.
    if (copies.empty() || !CopyRules::AreaTakes(copies.front()->id)) return;
    CopyRules::StartFight(*this, chapter->id, copies.front()->id, CSMessageType::pata_diff_copy_battle);
}

void ChapterPataDiffItem::SweepDiff() {
    const DictChapterChapterModel* chapter = Chapter();
    if (!chapter) return;
    if (GroupBattleCount() >= chapter->max_cout) {
        OfferReset(*chapter);
        return;
    }
    const std::int64_t price = CopyRules::SweepPrice(chapter->id);
    if (!CopyRules::HasRuby(price)) {
        UIBoxManager::Instance().CreatePopMessage("灵石不足");
        return;
    }
    const auto copies = DictDataManager::Instance().dictChapterCopy->GetModels(chapter->id);
    // No recordChange is given, so SendSweep counts the whole sweep as one fight and one pass of
    // this chapter, however many copies it has.
    CopyRules::Sweep sweep{.chapterId = chapter->id,
                           .copies = {copies.begin(), copies.end()},
                           .price = price,
                           .kind = CSMessageType::saodang_pata_diff_copy};
    CopyRules::SendSweep(*this, sweep, [this](const std::vector<Drop>& drops) {
        FreshUI();
        UIBoxManager::Instance().CreatRewardPage(drops);
    });
}

void ChapterPataDiffItem::OfferReset(const DictChapterChapterModel& chapter) {
    CopyRules::PaidReset reset{
        .chapterId = chapter.id,
        .price = chapter.reset_cost_ruby,
        .question = CopyRules::Count("次数不足,是否花费灵石", chapter.reset_cost_ruby) + "重置？",
        .used = GroupResetCount(),
        .limit = CopyRules::VipLimit(&DictRechargeVipModel::reset_pata_diff_copy),
        .limitText = "重置次数不足！",
        .kind = CSMessageType::reset_pata_diff_copy_count,
    };
    // The group's count is a sum, so the fights of the other difficulties must be cleared too.
    // With fights of 2 and 1, clearing only the first would still leave 1 used. The paid reset
    // itself is added to the chosen chapter alone, so GroupResetCount rises by one.
    for (const auto* diff : pataDiffs) {
        if (diff->name != chapter.id) reset.alsoCleared.push_back(diff->name);
    }
    CopyRules::OfferPaidReset(*this, std::move(reset), [this] { FreshUI(); });
}

// --- ChapterPataDiffPage -------------------------------------------------------------------------------------------

void ChapterPataDiffPage::Describe(engine::Fields& fields) {
    UIPage::Describe(fields);
    fields.Link("btnClose", btnClose);
    fields.Link("copyItem", copyItem);
    fields.Link("grid", grid);
}

void ChapterPataDiffPage::DoLoad() {
    UIPage::DoLoad();
    // copyItem is the template that Fill is given for the rows, so it stays hidden itself.
    copyItem->Owner().SetActive(false);
    ScreenPages::OnTap(*btnClose, [this](engine::GameObject&) { Close(); });
}

void ChapterPataDiffPage::DoOpen() {
    UIPage::DoOpen();
    const int weekday = ServerTimerTool::CurrentTime().DayOfWeek();
    const auto groups = DictDataManager::Instance().dictChapterPataGroup->GetListByDays(weekday);
    PooledList::Fill(pool, *grid, *copyItem, groups,
                     [](ChapterPataDiffItem& item, const auto* group) { item.Init(*group); });
}

void ChapterPataDiffPage::DoClose() {
    UIPage::DoClose();
    pool.Hide();
}

void ChapterPataDiffPage::DoOnCoverPageRemove(UIPage* coverPage) {
    UIPage::DoOnCoverPageRemove(coverPage);
    // Rows keep their group and chosen tab; only the remaining counts are read again, as they may
    // have changed under the covering page.
    PooledList::EachShown(pool, [](auto& item) { item.FreshUI(); });
}

}  // namespace PELQ
