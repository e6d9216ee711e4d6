/*
 * Lists the boss copies of reached chapters whose drops include the wanted item. The options
 * classId, propId and objId are turned into a name, and that name is looked for in the chapter's
 * drop text. Rows are rebuilt on open and reopen, cleared on close, and only refreshed when a
 * covering page goes away.
 */
#include "screens/heroes/sources/GetFromBossCopyPage.h"

#include <vector>

#include "base/Numbers.h"
#include "data/ChapterTables.h"
#include "data/DictDataManager.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Grid.h"
#include "model/CommonDataUtil.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowFun.h"
#include "screens/common/PooledList.h"
#include "screens/main/chapter/ChapterBossCopyItem.h"

namespace PELQ {

void GetFromBossCopyPage::Describe(engine::Fields& fields) {
    UIPage::Describe(fields);
    fields.Link("copyItem", copyItem);
    fields.Link("btnClose", btnClose);
    fields.Link("grid", grid);
    fields.Operation("Close", [this] { Close(); });
}

void GetFromBossCopyPage::DoLoad() {
    UIPage::DoLoad();
    copyItem->Owner().SetActive(false);
}

void GetFromBossCopyPage::DoOpen() {
    UIPage::DoOpen();
    ShowCopies();
}

void GetFromBossCopyPage::DoReopen() {
    UIPage::DoReopen();
    ShowCopies();
}

void GetFromBossCopyPage::ShowCopies() {
    // Rows left from an earlier item are cleared before the pool is filled again.
    ClearRows();
    classId = GetOptionValue("classId");
    propId = GetOptionValue("propId");
    objId = GetOptionValue("objId");
    const std::string name = CommonDataUtil::DropToDictName(classId, propId, objId);
    const DictDataManager& dict = DictDataManager::Instance();
    // With 12 unlocked, chapters up to id 12 are looked at and 13 stops the loop; an id that does
    // not read as a number counts as 0.
    const int unlocked = GrowFun::Ins().growFullPlayer().instPlayer().unlockedchapterid();
    std::vector<const DictChapterCopyModel*> bosses;
    for (const auto* chapter : dict.dictChapterChapter->GetSortChaptersByType(DictChapterTypeEnum::normal)) {
        // Chapters come in their order; the first one not yet reached ends the list.
        if (base::TryParse<int>(chapter->id).value_or(0) > unlocked) break;
        if (chapter->drop.find(name) == std::string::npos) continue;
        const auto copies = dict.dictChapterCopy->GetModels(chapter->id);
        // The last copy of a chapter is taken as its boss; a chapter without copies adds no row.
        if (!copies.empty()) bosses.push_back(copies.back());
    }
    PooledList::Fill(pool, *grid, *copyItem, bosses,
                     [](ChapterBossCopyItem& item, const auto* boss) { item.Init(*boss); });
}

void GetFromBossCopyPage::ClearRows() {
    // Clear goes before Hide, because EachShown is meant for rows still shown and would miss them
    // once hidden.
    PooledList::EachShown(pool, [](ChapterBossCopyItem& item) { item.Clear(); });
    pool.Hide();
}

void GetFromBossCopyPage::DoClose() {
    UIPage::DoClose();
    ClearRows();
}

void GetFromBossCopyPage::DoOnCoverPageRemove(UIPage* coverPage) {
    UIPage::DoOnCoverPageRemove(coverPage);
    PooledList::EachShown(pool, [](ChapterBossCopyItem& item) { item.FreshUI(); });
}

}  // namespace PELQ
