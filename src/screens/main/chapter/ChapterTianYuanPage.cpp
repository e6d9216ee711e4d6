/*
 * Lists the tianyuan chapters as pooled rows and runs the fight, sweep and paid reset of each.
 * Opening the page picks chapters by player level, drops those without a progress record and
 * passes the rest to Init, which stores the chapter that every later action of the row works on.
 * Counts are read from the progress record at each use rather than kept in the row. Fight and
 * SweepChapter both turn to OfferReset when the day's count is used up, and a successful sweep or
 * reset ends in FreshUI.
 */
#include "screens/main/chapter/ChapterTianYuanPage.h"

#include "data/ChapterTables.h"
#include "data/DictDataManager.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Text.h"
#include "model/CommonDataUtil.h"
#include "model/requests/NetBattleUtil.h"
#include "screens/common/PooledList.h"
#include "screens/common/ScreenPages.h"
#include "screens/heroes/items/RewardSubComponent.h"
#include "screens/main/chapter/CopyRules.h"
#include "ui/boxes/UIBoxManager.h"

namespace PELQ {

// --- ChpaterTianYuanItem -------------------------------------------------------------------------------------------

void ChpaterTianYuanItem::Describe(engine::Fields& fields) {
    UIItemPool::Describe(fields);
    fields.Link("levelLimit", levelLimit);
    fields.Link("num", num);
    fields.Link("cost", cost);
    fields.Link("resetNum", resetNum);
    fields.Link("copyName", copyName);
    fields.Link("rewardSubComponent", rewardSubComponent);
    fields.Link("btn", btn);
    fields.Link("saodang", saodang);
}

void ChpaterTianYuanItem::OnCreated() {
    ScreenPages::OnTap(*btn, [this](engine::GameObject&) { Fight(); });
    ScreenPages::OnTap(*saodang, [this](engine::GameObject&) { SweepChapter(); });
}

void ChpaterTianYuanItem::Init(const DictChapterChapterModel& chapter) {
    // The row keeps only the address, so the model must outlive it; the page passes models that
    // belong to the dictionary tables.
    chapterModel = &chapter;
    levelLimit->SetText(CopyRules::Count("等级要求:", chapter.level_limit));
    cost->SetText(CopyRules::Count("扫荡消耗灵石:", CopyRules::SweepPrice(chapter.id)));
    copyName->SetText(chapter.name);
    const pb::PBInstChapter* record = CopyRules::Record(chapter.id);
    // The sweep button appears only once the chapter has been passed at least once.
    saodang->SetActive(record && record->battlepassnum() > 0);
    const auto copies = DictDataManager::Instance().dictChapterCopy->GetModels(chapter.id);
    if (copies.empty()) {
        // A reused row could still hold the rewards of its previous chapter, so a chapter without
        // copies empties the grid.
        rewardSubComponent->ClearRewards();
    } else {
        rewardSubComponent->ShowRewards(CommonDataUtil::GetMayBeDrops(*copies.front()));
    }
    FreshUI();
}

void ChpaterTianYuanItem::FreshUI() {
    if (!chapterModel) return;
    const pb::PBInstChapter* record = CopyRules::Record(chapterModel->id);
    // A missing record counts as no fights and no resets, which shows the full allowance. With a
    // limit of 3 and 1 fight recorded, the row shows 2.
    const std::int64_t fights = record ? record->battlenum() : 0;
    const std::int64_t resets = record ? record->battleresetcount() : 0;
    num->SetText(CopyRules::Count("剩余次数:", chapterModel->max_cout - fights));
    resetNum->SetText(CopyRules::Count("剩余重置次数:",
                                       CopyRules::VipLimit(&DictRechargeVipModel::reset_tianyuan_boss_copy) - resets));
}

void ChpaterTianYuanItem::Clear() {
    rewardSubComponent->ClearRewards();
}

void ChpaterTianYuanItem::Fight() {
    if (!chapterModel) return;
    // The list also holds a preview chapter above the player's level, so the level has to be
    // checked here. Equal to the limit is enough.
    if (CopyRules::PlayerLevel() < chapterModel->level_limit) {
        UIBoxManager::Instance().CreatePopMessage(CopyRules::Count("", chapterModel->level_limit) + "级才能挑战");
        return;
    }
    const pb::PBInstChapter* record = CopyRules::Record(chapterModel->id);
    if (!record) return;
    // The used-up count is tested before the copy and the battle area, so a reset can be offered
    // even while the area would refuse the fight.
    if (record->battlenum() >= chapterModel->max_cout) {
        OfferReset();
        return;
    }
    const auto copies = DictDataManager::Instance().dictChapterCopy->GetModels(chapterModel->id);
    if (copies.empty() || !CopyRules::AreaTakes(copies.front()->id)) return;
    NetBattleUtil::StartTianyuanBattle(*chapterModel);
}

void ChpaterTianYuanItem::SweepChapter() {
    if (!chapterModel) return;
    const pb::PBInstChapter* record = CopyRules::Record(chapterModel->id);
    if (!record) return;
    if (record->battlenum() >= chapterModel->max_cout) {
        OfferReset();
        return;
    }
    const std::int64_t price = CopyRules::SweepPrice(chapterModel->id);
    // The price is the sum over all copies of the chapter, and it is checked before anything is
    // sent.
    if (!CopyRules::HasRuby(price)) {
        UIBoxManager::Instance().CreatePopMessage("灵石不足");
        return;
    }
    const auto copies = DictDataManager::Instance().dictChapterCopy->GetModels(chapterModel->id);
    // Every copy of the chapter is swept in one request. Without a recordChange, SendSweep adds
    // one fight and one pass to the record.
    CopyRules::Sweep sweep{.chapterId = chapterModel->id,
                           .copies = {copies.begin(), copies.end()},
                           .price = price,
                           .kind = CSMessageType::saodang_tianyuan_copy};
    CopyRules::SendSweep(*this, sweep, [this](const std::vector<Drop>& drops) {
        FreshUI();
        UIBoxManager::Instance().CreatRewardPage(drops);
    });
}

// Needs chapterModel to be set; both callers have checked it. Unlike a tower group, a chapter here
// shares its count with no other, so alsoCleared stays empty.
void ChpaterTianYuanItem::OfferReset() {
    const pb::PBInstChapter* record = CopyRules::Record(chapterModel->id);
    if (!record) return;
    CopyRules::PaidReset reset{
        .chapterId = chapterModel->id,
        .price = chapterModel->reset_cost_ruby,
        .question = CopyRules::Count("次数不足,是否花费灵石", chapterModel->reset_cost_ruby) + "重置？",
        .used = record->battleresetcount(),
        .limit = CopyRules::VipLimit(&DictRechargeVipModel::reset_tianyuan_boss_copy),
        .limitText = "重置次数不足！",
        .kind = CSMessageType::reset_tianyuan_copy_count,
    };
    CopyRules::OfferPaidReset(*this, std::move(reset), [this] { FreshUI(); });
}

// --- ChapterTianYuanPage -------------------------------------------------------------------------------------------

void ChapterTianYuanPage::Describe(engine::Fields& fields) {
    UIPage::Describe(fields);
    fields.Link("btnClose", btnClose);
    fields.Link("copyItem", copyItem);
    fields.Link("grid", grid);
}

void ChapterTianYuanPage::DoLoad() {
    UIPage::DoLoad();
    copyItem->Owner().SetActive(false);
    ScreenPages::OnTap(*btnClose, [this](engine::GameObject&) { Close(); });
}

// Keeps the order of the sorted table. For level 30 and limits of 20, 30, 40 and 50 the result is
// 20, 30 and 40: the first chapter above the level is the preview and 50 is dropped.
std::vector<const DictChapterChapterModel*> ChapterTianYuanPage::ShownChapters(int level) {
    std::vector<const DictChapterChapterModel*> shown;
    bool previewed = false;
    for (const auto* chapter :
         DictDataManager::Instance().dictChapterChapter->GetSortChaptersByType(DictChapterTypeEnum::tianyuan)) {
        if (chapter->level_limit > level) {
            // Skips rather than stops, so a chapter within the level is still found if it sorts
            // after a locked one.
            if (previewed) continue;
            previewed = true;
        }
        shown.push_back(chapter);
    }
    return shown;
}

void ChapterTianYuanPage::DoOpen() {
    UIPage::DoOpen();
    std::vector<const DictChapterChapterModel*> rows;
    for (const auto* chapter : ShownChapters(CopyRules::PlayerLevel())) {
        // Chapters without a record are left out, the preview included, and Record logs each of
        // them. A preview dropped here is not replaced by the next locked chapter.
        if (CopyRules::Record(chapter->id)) rows.push_back(chapter);
    }
    PooledList::Fill(pool, *grid, *copyItem, rows,
                     [](ChpaterTianYuanItem& item, const auto* chapter) { item.Init(*chapter); });
}

void ChapterTianYuanPage::DoClose() {
    UIPage::DoClose();
    pool.Hide();
}

void ChapterTianYuanPage::DoOnCoverPageRemove(UIPage* coverPage) {
    UIPage::DoOnCoverPageRemove(coverPage);
    // Only the counts are redrawn; the rows keep their chapters and rewards.
    PooledList::EachShown(pool, [](auto& item) { item.FreshUI(); });
}

}  // namespace PELQ
