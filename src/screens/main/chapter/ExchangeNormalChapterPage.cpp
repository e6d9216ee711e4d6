/*
 * Lists the unlocked chapters of the scene given in the page's options and lets the player move to
 * one of them. Opening the page hands the sorted rows to a routine that fills pooled items through
 * Init. A tap on an item's button ends in Choose, which checks the chapter against the player's
 * record and sends a changed copy of that record. Chapter ids are text in the table and numbers in
 * the record, so each comparison goes through ChapterNumber.
 */
#include "screens/main/chapter/ExchangeNormalChapterPage.h"

#include <vector>

#include "base/Numbers.h"
#include "battle/StageMainManager.h"
#include "battle/view/ViewManager.h"
#include "data/ChapterTables.h"
#include "data/DictDataManager.h"
#include "data/HeroTables.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Text.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowFun.h"
#include "screens/common/PooledList.h"
#include "screens/common/ScreenPages.h"
#include "screens/common/ScreenSync.h"
#include "screens/heroes/items/CommonModelComponent.h"
#include "ui/boxes/UIBoxManager.h"
#include "ui/pages/UIPageManager.h"

namespace PELQ {

namespace {

// An id that does not parse as a whole number reads as 0.
int ChapterNumber(const DictChapterChapterModel& chapter) {
    return base::TryParse<int>(chapter.id).value_or(0);
}

int UnlockedChapter() {
    return GrowFun::Ins().growFullPlayer().instPlayer().unlockedchapterid();
}

}  // namespace

// --- ExchangeNormalChapterItem -------------------------------------------------------------------------------------

void ExchangeNormalChapterItem::Describe(engine::Fields& fields) {
    UIItemPool::Describe(fields);
    fields.Link("chpaterName", chpaterName);
    fields.Link("chapterCopyDrop", chapterCopyDrop);
    fields.Link("icon", icon);
    fields.Link("btn", btn);
}

void ExchangeNormalChapterItem::OnCreated() {
    ScreenPages::OnTap(*btn, [this](engine::GameObject&) { Choose(); });
}

// The item keeps the row's address, not a copy, so the row must outlive the item's use of it. The
// first copy alone stands for the chapter: its drop text and its first enemy's hero are shown.
void ExchangeNormalChapterItem::Init(const DictChapterChapterModel& row) {
    chapter = &row;
    chpaterName->SetText(row.name);
    const DictDataManager& dict = DictDataManager::Instance();
    const auto copies = dict.dictChapterCopy->GetModels(row.id);
    // A pooled item may still carry another chapter's drop text, so it is cleared before leaving.
    if (copies.empty()) {
        chapterCopyDrop->SetText("");
        return;
    }
    chapterCopyDrop->SetText("掉落：" + copies.front()->drop);
    if (copies.front()->enemy_id.empty()) return;
    if (const auto enemy = dict.dictChapterEnemy->GetModel(copies.front()->enemy_id.front())) {
        if (const auto hero = dict.dictHeroHero->GetModel(enemy->hero_id)) icon->SetOut(*hero);
    }
}

void ExchangeNormalChapterItem::Choose() {
    if (!chapter) return;
    const int id = ChapterNumber(*chapter);
    const pb::PBInstPlayer& player = GrowFun::Ins().growFullPlayer().instPlayer();
    // With 12 unlocked, chapter 13 is refused here, while 12 goes on to the next check.
    if (player.unlockedchapterid() < id) {
        UIBoxManager::Instance().CreatePopMessage("未解锁");
        return;
    }
    if (player.chapterid() == id) {
        UIBoxManager::Instance().CreatePopMessage("当前已在该区域");
        return;
    }
    // The request carries the whole player record with only the chapter id changed. The edit is
    // made on the copy, so a failed sync leaves the model's record as it was.
    auto request = std::make_shared<pb::CSSyncInstData>();
    *request->mutable_updateinstplayer() = player;
    request->mutable_updateinstplayer()->set_chapterid(id);
    // The answer's handler captures nothing of the item, so it can close the pages without relying
    // on the item afterwards.
    ScreenSync::Send(*this, std::move(request), CSMessageType::exchange_normal_chapter, [](bool success) {
        if (!success) return;
        UIPageManager::Instance().ClosePagesRetainBottom();
        if (StageMainManager* stage = StageMainManager::Current()) stage->normalManager().ForceExitNormalBattle();
    });
}

// --- ExchangeNormalChapterPage -------------------------------------------------------------------------------------

void ExchangeNormalChapterPage::Describe(engine::Fields& fields) {
    UIPage::Describe(fields);
    fields.Link("chapterItem", chapterItem);
    fields.Link("grid", grid);
    fields.Link("closeBtn", closeBtn);
}

void ExchangeNormalChapterPage::DoLoad() {
    UIPage::DoLoad();
    // The linked item is only the template for the rows, so it is never shown itself.
    chapterItem->Owner().SetActive(false);
    ScreenPages::OnTap(*closeBtn, [this](engine::GameObject&) { Close(); });
}

void ExchangeNormalChapterPage::DoOpen() {
    UIPage::DoOpen();
    // The old routine stops before the pool is hidden; otherwise rows of the previous opening
    // could still be added among the new ones.
    rows.Stop();
    pool.Hide();
    sceneId = GetOptionValue("sceneId");
    const auto chapters = DictDataManager::Instance().dictChapterChapter->GetSortChaptersByScene(sceneId);
    std::vector<const DictChapterChapterModel*> list(chapters.begin(), chapters.end());
    const int unlocked = UnlockedChapter();
    auto keep = [unlocked](const DictChapterChapterModel* row) { return ChapterNumber(*row) <= unlocked; };
    auto fill = [](ExchangeNormalChapterItem& item, const DictChapterChapterModel* row) { item.Init(*row); };
    // The fill goes on after DoOpen returns, so the list is moved in and the filter holds its
    // limit by value. The handle is kept for DoOpen and DoClose to stop it.
    rows = StartRoutine(PooledList::FillRowAFrame(pool, grid, chapterItem, std::move(list), keep, fill));
}

void ExchangeNormalChapterPage::DoClose() {
    UIPage::DoClose();
    rows.Stop();
    pool.Hide();
}

}  // namespace PELQ
