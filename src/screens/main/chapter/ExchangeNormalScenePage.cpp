/*
 * Lists the scenes in which the player has unlocked normal chapters, and leads from each to its
 * chapter choice or its boss copies. DoOpen reads the mode from the options, gathers the scene ids
 * from the chapters, looks up their rows and fills the pool. The mode decides which of an item's
 * two buttons is visible, and either button passes the scene's id on to the next page.
 */
#include "screens/main/chapter/ExchangeNormalScenePage.h"

#include <algorithm>

#include "base/Numbers.h"
#include "data/ChapterTables.h"
#include "data/DictDataManager.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/SpriteImage.h"
#include "engine/widgets/Text.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowFun.h"
#include "resources/atlas/TextureManager.h"
#include "screens/common/PooledList.h"
#include "screens/common/ScreenPages.h"

namespace PELQ {

// --- ExchangeNormalSceneItem ---------------------------------------------------------------------------------------

void ExchangeNormalSceneItem::Describe(engine::Fields& fields) {
    UIItemPool::Describe(fields);
    fields.Link("sceneName", sceneName);
    fields.Link("scene", scene);
    fields.Link("btnExchange", btnExchange);
    fields.Link("btnQuickBattle", btnQuickBattle);
}

// The taps are wired once, at creation, and read sceneModel when they happen, so a reused item
// opens the scene it shows now.
void ExchangeNormalSceneItem::OnCreated() {
    ScreenPages::OnTap(*btnExchange, [this](engine::GameObject& tapped) {
        if (sceneModel) ScreenPages::OpenFrom(tapped, "ExchangeNormalChapterPage", "sceneId=" + sceneModel->id);
    });
    ScreenPages::OnTap(*btnQuickBattle, [this](engine::GameObject& tapped) {
        if (sceneModel) ScreenPages::OpenFrom(tapped, "ChapterBossCopyPage", "sceneId=" + sceneModel->id);
    });
}

void ExchangeNormalSceneItem::Init(const DictChapterSceneModel& row) {
    sceneModel = &row;
    sceneName->SetText(row.sceneName);
    scene->SetTexture(TextureManager::Instance().GetMainTex("ChapterScene/" + row.sceneTex));
}

// --- ExchangeNormalScenePage ---------------------------------------------------------------------------------------

void ExchangeNormalScenePage::Describe(engine::Fields& fields) {
    UIPage::Describe(fields);
    fields.Link("chapterItem", chapterItem);
    fields.Link("grid", grid);
    fields.Link("closeBtn", closeBtn);
}

void ExchangeNormalScenePage::DoLoad() {
    UIPage::DoLoad();
    chapterItem->Owner().SetActive(false);
    ScreenPages::OnTap(*closeBtn, [this](engine::GameObject&) { Close(); });
}

// The chapters are walked in the table's sorted order and each new map is appended. Chapters 1, 2
// and 3 on maps A, B and A, with 3 unlocked, give A, B.
std::vector<std::string> ExchangeNormalScenePage::UnlockedSceneIds() {
    const int unlocked = GrowFun::Ins().growFullPlayer().instPlayer().unlockedchapterid();
    std::vector<std::string> scenes;
    for (const auto* chapter :
         DictDataManager::Instance().dictChapterChapter->GetSortChaptersByType(DictChapterTypeEnum::normal)) {
        const auto id = base::TryParse<int>(chapter->id);
        // An id that is not a number is skipped. The walk goes on past a locked chapter, so the
        // result does not rely on the locked ones coming last.
        if (!id || *id > unlocked) continue;
        if (std::find(scenes.begin(), scenes.end(), chapter->map) == scenes.end()) scenes.push_back(chapter->map);
    }
    return scenes;
}

void ExchangeNormalScenePage::DoOpen() {
    UIPage::DoOpen();
    // Must be read before the fill below, whose callback picks the buttons by it. Without the
    // option the page opens for the boss copies.
    exchange = GetBoolOptionValue("exchange", false);
    const auto& scenes = *DictDataManager::Instance().dictChapterScene;
    std::vector<const DictChapterSceneModel*> rows;
    for (const std::string& id : UnlockedSceneIds()) {
        // A scene id without a row in the scene table is left out, so no item gets a null row.
        if (const auto row = scenes.GetModel(id)) rows.push_back(row.Get());
    }
    PooledList::Fill(pool, *grid, *chapterItem, rows, [this](ExchangeNormalSceneItem& item, const auto* row) {
        // Both buttons are set each time, because a pooled item may come from an opening in the
        // other mode.
        item.btnExchange->SetActive(exchange);
        item.btnQuickBattle->SetActive(!exchange);
        item.Init(*row);
    });
}

void ExchangeNormalScenePage::DoClose() {
    UIPage::DoClose();
    pool.Hide();
}

}  // namespace PELQ
