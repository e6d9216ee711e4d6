#pragma once

#include <string>
#include <string_view>

#include "data/AbilityTable.h"
#include "data/BuffTables.h"
#include "data/CaveTables.h"
#include "data/ChapterTables.h"
#include "data/DictDataManager.h"
#include "data/EquipTables.h"
#include "data/GoodTables.h"
#include "data/GuideTables.h"
#include "data/HeroTables.h"
#include "data/PlayerTables.h"
#include "data/QuestTables.h"
#include "data/RechargeTables.h"
#include "data/RecruitTables.h"
#include "data/RewardTables.h"
#include "data/SectTables.h"
#include "data/ShopTables.h"
#include "data/SkillTables.h"
#include "data/SystemTables.h"
#include "data/TaskTable.h"
#include "tools/lint/Assets.h"
#include "tools/lint/ContentTables.h"
#include "tools/lint/ContentTemplates.h"

namespace PELQ {

/// Whether a table holds a row of `key`, without the log line of a miss.
template <class TablePtr, class Key>
bool HasRow(const TablePtr& table, const Key& key) {
    return table->Dict() && table->Dict()->Find(key);
}

/// The rows of a table in file order; none when it did not load.
template <class TablePtr>
const auto& RowsOf(const TablePtr& table) {
    using List = std::remove_cvref_t<decltype(*table->getList())>;
    static const List none;
    return table->getList() ? *table->getList() : none;
}

/// Whether a won fight of the copy pays anything of the copy's own: experience, currencies, rewards or drops.
bool CopyPays(const DictDataManager& r, const DictChapterCopyModel& copy);

/// Every number cell filled and every key free of the separators that the game's texts use.
void CheckCells(const ContentTables& tables);
/// Rows, sprites, textures, sounds, templates and pages that the tables name.
void CheckReferences(const ContentTables& tables, const Assets& assets, ContentTemplates& templates);
/// The rows that the code names by id.
void CheckFixedRows(const ContentTables& tables);
/// Chapters, copies, enemies, the tower and the sect boss.
void CheckChapters(const ContentTables& tables);
/// Skills, formulas and buffs of every fighter.
void CheckFighters(const ContentTables& tables);
/// Level, star and rank ladders without gaps.
void CheckLadders(const ContentTables& tables);
/// Costs, gains, shops, recruitment and equipment making.
void CheckEconomy(const ContentTables& tables);
/// The sect boss's schedule, its damage shares, the rank ranges of the sect boss and the ladder, and the sect boss's
/// copies, which pay nothing themselves.
void CheckOtherPlayers(const ContentTables& tables);
/// The companion page's star lines and the prices of the pieces built from essence.
void CheckCompanionsAndBuilding(const ContentTables& tables, ContentTemplates& templates);
/// What using a good does: chests with contents, gems that compose upwards, shards and scrolls that a recipe takes,
/// and recipes within the forge page's cost slots.
void CheckItemUse(const ContentTables& tables, ContentTemplates& templates);
/// Runs every copy once with its enemies on both sides.
void SimulateCopies(const ContentTables& tables);

}  // namespace PELQ
