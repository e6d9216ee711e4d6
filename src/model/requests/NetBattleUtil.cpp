/*
 * Starts fights in special chapters. Each start method looks up the chapter record, stops with a
 * pop-up line when the chapter's limit is reached, and otherwise hands Send a description of what
 * the request should count. The battle area is touched only in the reply callback, so a fight is
 * queued after the sync has succeeded and not before.
 */
#include "model/requests/NetBattleUtil.h"

#include "base/Log.h"
#include "data/DictDataManager.h"
#include "model/GrowChapter.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowFun.h"
#include "model/GrowNet.h"
#include "model/GrowSimplePlayer.h"
#include "model/Seams.h"
#include "protocol/PBConvert.h"

namespace PELQ {

namespace {

// What one start puts into its request. A null counter means that no player counter is raised, and
// raiseBattleNum has an effect only together with sendChapter.
struct BattleSync {
    std::string chapterId;
    std::string copyId;
    const char* counter = nullptr;
    bool sendChapter = false;
    bool raiseBattleNum = false;
    CSMessageType kind = CSMessageType::Normal;
};

// Logs a missing record and returns null, on which each start method gives up before sending.
std::shared_ptr<GrowChapter> ChapterOf(const std::string& chapterId) {
    auto chapter = GrowFun::Ins().growFullPlayer().GetGrowChapter(chapterId);
    if (!chapter) base::LogError("no chapter record for the fight:" + chapterId);
    return chapter;
}

void Send(const BattleSync& battle, const GrowChapter& chapter) {
    auto csmsg = std::make_shared<pb::CSSyncInstData>();
    if (battle.sendChapter) {
        // The fight is counted on a copy, so the model's own record is not changed by a request
        // that may still fail.
        pb::PBInstChapter copy = PBConvert::DeepCopy(chapter.instChapter);
        if (battle.raiseBattleNum) copy.set_battlenum(copy.battlenum() + 1);
        *csmsg->add_updateinstchapters() = std::move(copy);
    }
    if (battle.counter) GrowNet::AddPlayerPropCount(*csmsg, battle.counter, 1);
    // The callback owns its copy of the id, because the battle argument is a temporary of the
    // calling method and may be gone when the reply arrives.
    GrowNet::PushSyncInstData(
        csmsg, battle.kind,
        [copyId = battle.copyId](bool success) {
            if (!success) return;
            // Looked up when the reply comes, not when the request is sent. The fight is queued
            // before the page is shown.
            if (BattleQueue* queue = BattleQueue::Plugged()) {
                queue->ForceBattleCopyID(copyId);
                queue->ShowBattlePage();
            }
        },
        true);
}

/// The trial tower and the companion collection are limited by the chapter's progress.
bool Cleared(const GrowChapter& chapter, const std::string& chapterId) {
    const auto copies = DictDataManager::Instance().dictChapterCopy->GetModels(chapterId);
    // In a chapter of 20 copies, a copyorder of 19 still allows a fight and 20 does not.
    // cmp_greater_equal compares by value even if one side is signed and the other unsigned.
    if (std::cmp_greater_equal(chapter.instChapter.copyorder(), copies.size())) {
        PopMessageBoard::Show("已经通关，请重置后挑战");
        return true;
    }
    return false;
}

bool OutOfFights(const GrowChapter& chapter, std::int64_t allowed) {
    if (chapter.instChapter.battlenum() >= allowed) {
        PopMessageBoard::Show("次数不足");
        return true;
    }
    return false;
}

// A chapter without a table row allows 0 fights, so OutOfFights then refuses.
std::int64_t MaxFights(const GrowChapter& chapter) {
    const DictChapterChapterModel* row = chapter.modelData();
    return row ? row->max_cout : 0;
}

}  // namespace

void NetBattleUtil::StartShiLianBattle(const DictChapterCopyModel& currentCopyModel) {
    const auto chapter = ChapterOf(currentCopyModel.chapter_id);
    if (!chapter || Cleared(*chapter, currentCopyModel.chapter_id)) return;
    // Raises just the player counter and sends no chapter record.
    Send({currentCopyModel.chapter_id, currentCopyModel.id, "shilian_copy_count", false, false,
          CSMessageType::shilian_copy_battle},
         *chapter);
}

void NetBattleUtil::StartHeroCollectionBattle(const DictChapterCopyModel& copyModel) {
    const auto chapter = ChapterOf(copyModel.chapter_id);
    if (!chapter || OutOfFights(*chapter, MaxFights(*chapter))) return;
    Send(
        {copyModel.chapter_id, copyModel.id, "hero_collection_copy_count", true, true, CSMessageType::hero_copy_battle},
        *chapter);
}

void NetBattleUtil::StartGirlCollectionBattle(const DictChapterCopyModel& currentCopyModel) {
    const auto chapter = ChapterOf(currentCopyModel.chapter_id);
    if (!chapter || Cleared(*chapter, currentCopyModel.chapter_id)) return;
    Send({currentCopyModel.chapter_id, currentCopyModel.id, "girl_collection_copy_count", true, false,
          CSMessageType::girl_copy_battle},
         *chapter);
}

void NetBattleUtil::StartWorldBossBattle(const DictChapterChapterModel& model, const std::string& copyId) {
    const auto chapter = ChapterOf(model.id);
    if (!chapter) return;
    const std::int64_t bought = GrowFun::Ins().growFullPlayer().growSimplePlayer->world_boss_buy_count();
    // Bought fights extend the table's limit: with max_cout 3 and 2 bought, a battlenum of 4
    // passes and 5 is refused.
    if (OutOfFights(*chapter, MaxFights(*chapter) + bought)) return;
    Send({model.id, copyId, nullptr, true, true, CSMessageType::worldboss_battle}, *chapter);
}

void NetBattleUtil::StartTianyuanBattle(const DictChapterChapterModel& chapterModel) {
    const auto chapter = ChapterOf(chapterModel.id);
    if (!chapter || OutOfFights(*chapter, MaxFights(*chapter))) return;
    const auto copies = DictDataManager::Instance().dictChapterCopy->GetModels(chapterModel.id);
    // Has to come before the request is built, since front() on an empty list is undefined.
    if (copies.empty()) {
        base::LogError("no copy in the tianyuan chapter:" + chapterModel.id);
        return;
    }
    Send({chapterModel.id, copies.front()->id, "tianyuan_copy_count", true, true, CSMessageType::tianyuan_copy_battle},
         *chapter);
}

}  // namespace PELQ
