/*
 * Shows the boss of the next copy in a single chapter and lets the player fight it or restart the
 * climb. Chapter, CurrentCopy and RunComplete work out the state from the tables and the progress
 * record at each call, so the page keeps no progress of its own. Fight starts a battle, or asks
 * for a restart when the climb is complete; both that question and the one from AskReset lead to
 * OrderReset. OrderReset sends the changed record with FreshUI as its callback.
 */
#include "screens/main/chapter/ChapterGirlCollectionPage.h"

#include "base/Numbers.h"
#include "data/ChapterTables.h"
#include "data/DictDataManager.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Text.h"
#include "model/requests/NetBattleUtil.h"
#include "screens/common/ScreenPages.h"
#include "screens/common/ScreenSync.h"
#include "screens/heroes/items/CommonModelComponent.h"
#include "screens/main/chapter/CopyRules.h"
#include "ui/boxes/UIBoxManager.h"

namespace PELQ {

void ChapterGirlCollectionPage::Describe(engine::Fields& fields) {
    UIPage::Describe(fields);
    fields.Link("boss", boss);
    fields.Link("bossName", bossName);
    fields.Link("bossDesc", bossDesc);
    fields.Link("bossSkillName", bossSkillName);
    fields.Link("bossSkillDesc", bossSkillDesc);
    fields.Link("remaindCount", remaindCount);
    fields.Link("currentLev", currentLev);
    fields.Link("battleBtn", battleBtn);
    fields.Link("resetBtn", resetBtn);
    fields.Link("closeBtn", closeBtn);
}

void ChapterGirlCollectionPage::DoLoad() {
    UIPage::DoLoad();
    ScreenPages::OnTap(*battleBtn, [this](engine::GameObject&) { Fight(); });
    ScreenPages::OnTap(*resetBtn, [this](engine::GameObject&) { AskReset(); });
    ScreenPages::OnTap(*closeBtn, [this](engine::GameObject&) { Close(); });
}

void ChapterGirlCollectionPage::DoOpen() {
    UIPage::DoOpen();
    dictChapterTypeEnum = "girl_collection";
    FreshUI();
}

const DictChapterChapterModel* ChapterGirlCollectionPage::Chapter() {
    const auto chapters =
        DictDataManager::Instance().dictChapterChapter->GetSortChaptersByType(DictChapterTypeEnum::girl_collection);
    return chapters.empty() ? nullptr : chapters.front();
}

// Uses the record's copyorder as a zero-based index, 0 when there is no record. With 5 copies, a
// copyorder of 2 gives the third copy, and 5 or more gives the last one.
const DictChapterCopyModel* ChapterGirlCollectionPage::CurrentCopy() {
    const DictChapterChapterModel* chapter = Chapter();
    if (!chapter) return nullptr;
    const auto copies = DictDataManager::Instance().dictChapterCopy->GetModels(chapter->id);
    if (copies.empty()) return nullptr;
    const pb::PBInstChapter* record = CopyRules::Record(chapter->id);
    const int order = record ? record->copyorder() : 0;
    if (order < 0) return copies.front();
    return order < static_cast<int>(copies.size()) ? copies[static_cast<std::size_t>(order)] : copies.back();
}

// With 5 copies the climb is complete at a copyorder of 5. CurrentCopy still gives a copy then, so
// a caller that must tell the two apart has to ask here.
bool ChapterGirlCollectionPage::RunComplete() {
    const DictChapterChapterModel* chapter = Chapter();
    const pb::PBInstChapter* record = chapter ? CopyRules::Record(chapter->id) : nullptr;
    if (!record) return false;
    return record->copyorder() >=
           static_cast<int>(DictDataManager::Instance().dictChapterCopy->GetModels(chapter->id).size());
}

void ChapterGirlCollectionPage::FreshUI() {
    const DictChapterChapterModel* chapter = Chapter();
    const DictChapterCopyModel* copy = CurrentCopy();
    const pb::PBInstChapter* record = chapter ? CopyRules::Record(chapter->id) : nullptr;
    if (!copy || !record) return;
    CopyRules::ShowBoss(*copy, *boss, *bossName, *bossDesc, *bossSkillName, *bossSkillDesc);
    // OrderReset adds one to battlenum per restart, so a max_cout of 3 and a battlenum of 1 leave
    // 2. The subtraction is done in 64 bits to keep it from overflowing.
    remaindCount->SetText(CopyRules::Count("剩余重置次数:", std::int64_t{chapter->max_cout} - record->battlenum()));
    const auto count = DictDataManager::Instance().dictChapterCopy->GetModels(chapter->id).size();
    currentLev->SetText(CopyRules::Count("当前进度:", copy->order) + "/" + base::ToString(count));
}

void ChapterGirlCollectionPage::Fight() {
    const DictChapterChapterModel* chapter = Chapter();
    const DictChapterCopyModel* copy = CurrentCopy();
    if (!chapter || !copy) return;
    // Comes before the battle can start, because CurrentCopy gives the last copy again once the
    // climb is complete.
    if (RunComplete()) {
        ScreenSync::Confirm(*this, "已通关，是否重置？", [this] { OrderReset(); });
        return;
    }
    if (CopyRules::PlayerLevel() < chapter->level_limit) {
        UIBoxManager::Instance().CreatePopMessage(CopyRules::Count("", chapter->level_limit) + "级才能挑战");
        return;
    }
    if (!CopyRules::AreaTakes(copy->id)) return;
    NetBattleUtil::StartGirlCollectionBattle(*copy);
}

void ChapterGirlCollectionPage::AskReset() {
    ScreenSync::Confirm(*this, "是否重置？重置后下次将重新开始挑战!", [this] { OrderReset(); });
}

// Looks everything up again instead of taking it from the question, as the record may have changed
// while the dialog was open. A record is found only through a chapter, so the test for the record
// covers the chapter too.
void ChapterGirlCollectionPage::OrderReset() {
    const DictChapterChapterModel* chapter = Chapter();
    const DictChapterCopyModel* copy = CurrentCopy();
    const pb::PBInstChapter* record = chapter ? CopyRules::Record(chapter->id) : nullptr;
    if (!copy || !record) return;
    // A copy of this climb that is queued or being fought would write its progress over the reset.
    if (!CopyRules::AreaTakes(copy->id)) return;
    // With a max_cout of 2, restarts pass at a battlenum of 0 and 1 and are refused at 2.
    if (record->battlenum() >= chapter->max_cout) {
        UIBoxManager::Instance().CreatePopMessage("次数不足,无法重置");
        return;
    }
    auto restart = [](pb::PBInstChapter& progress) {
        progress.set_copyorder(0);
        progress.set_battlenum(progress.battlenum() + 1);
    };
    CopyRules::SendRecord(*this, chapter->id, restart, CSMessageType::reset_girl_copy_count, [this] { FreshUI(); });
}

}  // namespace PELQ
