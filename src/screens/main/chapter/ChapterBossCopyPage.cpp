/*
 * Lists the boss copies of one scene, a row for each chapter the player has reached and has a
 * record of. DoOpen takes the scene from the open option and starts a routine that fills pooled
 * rows over several frames. A reopening or a close ends that routine before the pool is hidden.
 * When a covering page goes away, the rows already shown are refreshed in place and the list is
 * not built again.
 */
#include "screens/main/chapter/ChapterBossCopyPage.h"

#include <vector>

#include "base/Numbers.h"
#include "data/ChapterTables.h"
#include "data/DictDataManager.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Grid.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowFun.h"
#include "screens/common/PooledList.h"
#include "screens/common/ScreenPages.h"
#include "screens/main/chapter/CopyRules.h"

namespace PELQ {

void ChapterBossCopyPage::Describe(engine::Fields& fields) {
    UIPage::Describe(fields);
    fields.Link("copyItem", copyItem);
    fields.Link("btnClose", btnClose);
    fields.Link("grid", grid);
}

void ChapterBossCopyPage::DoLoad() {
    UIPage::DoLoad();
    copyItem->Owner().SetActive(false);
    ScreenPages::OnTap(*btnClose, [this](engine::GameObject&) { Close(); });
}

void ChapterBossCopyPage::DoOpen() {
    UIPage::DoOpen();
    rows.Stop();
    pool.Hide();
    sceneId = GetOptionValue("sceneId");
    const DictDataManager& dict = DictDataManager::Instance();
    const auto chapters = dict.dictChapterChapter->GetSortChaptersByScene(sceneId);
    std::vector<const DictChapterChapterModel*> list(chapters.begin(), chapters.end());
    const int unlocked = GrowFun::Ins().growFullPlayer().instPlayer().unlockedchapterid();
    // With unlocked at 12, chapter 12 stays and 13 is dropped; an id that is no number counts as
    // 0. The test for an empty copy list must stay, since fill calls back() on the same list.
    auto keep = [unlocked, &dict](const DictChapterChapterModel* chapter) {
        if (base::TryParse<int>(chapter->id).value_or(0) > unlocked) return false;
        if (dict.dictChapterCopy->GetModels(chapter->id).empty()) return false;
        return CopyRules::Record(chapter->id) != nullptr;
    };
    auto fill = [&dict](ChapterBossCopyItem& item, const DictChapterChapterModel* chapter) {
        item.Init(*dict.dictChapterCopy->GetModels(chapter->id).back());
    };
    rows = StartRoutine(PooledList::FillRowAFrame(pool, grid, copyItem, std::move(list), keep, fill));
}

void ChapterBossCopyPage::DoClose() {
    UIPage::DoClose();
    rows.Stop();
    pool.Hide();
}

void ChapterBossCopyPage::DoOnCoverPageRemove(UIPage* coverPage) {
    UIPage::DoOnCoverPageRemove(coverPage);
    PooledList::EachShown(pool, [](auto& item) { item.FreshUI(); });
}

}  // namespace PELQ
