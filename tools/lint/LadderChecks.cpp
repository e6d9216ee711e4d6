/*
 * Checks that numbered tables run without holes from their first number, so that a level, star,
 * rank or purchase in between has its row. Most ladders are reduced to a set of numbers and handed
 * to NoGaps. CheckLadders goes through the tables in turn and collects the highest hero level on
 * the way, which the check of skill levels needs afterwards. Ladders whose rows must also make
 * sense together, such as coin purchases and task chains, get tests of their own.
 */
#include <algorithm>
#include <map>
#include <set>

#include <fmt/format.h>

#include "data/CaveTables.h"
#include "data/HeroTables.h"
#include "data/PlayerTables.h"
#include "data/RechargeTables.h"
#include "data/SectTables.h"
#include "data/ShopTables.h"
#include "data/SkillTables.h"
#include "data/SystemTables.h"
#include "data/TaskTable.h"
#include "model/GrowFun.h"
#include "tools/lint/Checks.h"

namespace PELQ {
namespace {

/// Faults the first number missing from `from` up to the largest of `numbers`.
void NoGaps(const ContentTables& tables, const std::string& file, const std::set<int>& numbers, int from,
            std::string_view what) {
    // Also guards the loop below, which reads the largest number and so needs a set that is not
    // empty. A number under from is a fault here as well: {0, 1, 2} fails when the ladder starts
    // at 1.
    if (numbers.empty() || *numbers.begin() != from) {
        tables.Fault(file, "", fmt::format("{} start at {}", what, from));
        return;
    }
    // For {1, 2, 4, 6} this reports 3 and stops. A ladder that merely ends too early passes, so a
    // required top needs a separate test.
    for (int n = from; n <= *numbers.rbegin(); ++n) {
        if (!numbers.contains(n)) {
            tables.Fault(file, "", fmt::format("{} have a gap at {}", what, n));
            return;
        }
    }
}

// The caller's get picks the number out of a row. A set keeps equal numbers once, so duplicates
// are not noticed here.
template <class TablePtr, class Get>
std::set<int> Numbers(const TablePtr& table, Get get) {
    std::set<int> numbers;
    for (const auto* row : RowsOf(table)) numbers.insert(get(*row));
    return numbers;
}

/// Each step of the daily coin exchange can be bought and is worth buying: it asks for a VIP level that exists, costs
/// spirit stones and gives coins.
void CheckCoinPurchases(const ContentTables& tables) {
    const DictDataManager& r = tables.Registry();
    const std::string file = r.dictRechargeBuyCoin->GetFileName();
    for (const auto* row : RowsOf(r.dictRechargeBuyCoin)) {
        const std::string key = std::to_string(row->id);
        if (!HasRow(r.dictRechargeVip, row->vip))
            tables.Fault(file, key,
                         fmt::format("the coin purchase asks for the VIP level {}, which no row has", row->vip));
        if (row->ruby <= 0 || row->coin <= 0)
            tables.Fault(file, key, "a coin purchase costs spirit stones and gives coins, both above 0");
    }
}

/// A skill rises to its hero's level, and a hero ends one level past its last level row; a treasure's skill rises to 16
/// levels a star. Every level below the higher of the two needs its price.
void CheckSkillLevelsReachTheirCeilings(const ContentTables& tables, int lastHeroLevel) {
    const DictDataManager& r = tables.Registry();
    // The star limit comes from the system table if it is set there, and otherwise from the
    // constant in GrowFun.
    const int equipStars = r.dictSystemConfig->ReadInt("maxEquipStar").value_or(GrowFun::maxEquipStar);
    // If the last hero level row were 90 and there were 5 stars, the ceiling would be the larger
    // of 91 and 80, so 91. The loop includes the ceiling itself.
    const int ceiling = std::max(lastHeroLevel + 1, 16 * equipStars);
    std::set<int> levels;
    // Reads the level column, while the gap check in CheckLadders goes by the id of the same rows.
    for (const auto* row : RowsOf(r.dictHeroSkillLev)) levels.insert(row->level);
    for (int level = 1; level <= ceiling; ++level) {
        if (!levels.contains(level)) {
            tables.Fault(r.dictHeroSkillLev->GetFileName(), "",
                         fmt::format("skill level {} has no row, though skills rise to {}", level, ceiling));
            return;
        }
    }
}

}  // namespace

void CheckLadders(const ContentTables& tables) {
    const DictDataManager& r = tables.Registry();
    const auto id = [](const auto& row) { return row.id; };
    const std::set<int> levels = Numbers(r.dictPlayerLevel, id);
    NoGaps(tables, r.dictPlayerLevel->GetFileName(), levels, 1, "player levels");
    // Every level a player can stand at, one past the last level row included, allows dual cultivation.
    std::set<int> dual;
    for (const auto* row : RowsOf(r.dictPlayerShuangxiu)) {
        // A row with a count of 0 is treated as absent, so it shows up as a missing level below.
        if (row->count > 0) dual.insert(row->id);
    }
    // With level rows 1 to 50 a player can stand at 51, so 51 is tested too. With no level rows
    // only level 1 is.
    const int lastDualLevel = levels.empty() ? 1 : *levels.rbegin() + 1;
    for (int level = 1; level <= lastDualLevel; ++level) {
        if (!dual.contains(level)) {
            tables.Fault(r.dictPlayerShuangxiu->GetFileName(), "",
                         fmt::format("the player level {} has no dual-cultivation row with a count above 0", level));
            // Leaves this loop after the first missing level but lets the remaining ladders be
            // checked.
            break;
        }
    }
    std::set<int> qualities;
    int lastHeroLevel = 0;
    for (const auto* h : RowsOf(r.dictHeroHero)) {
        // Only qualities of heroes that can be owned need ladders; other heroes add none.
        if (h->can_has == 1) qualities.insert(h->qulity);
    }
    for (const int q : qualities) {
        std::set<int> heroLevels;
        for (const auto* row : RowsOf(r.dictHeroHeroLev)) {
            if (row->quality == q) heroLevels.insert(row->level);
        }
        // Keeps the highest level over all these qualities. The test for an empty set protects the
        // read of its last element; NoGaps then reports that set.
        if (!heroLevels.empty()) lastHeroLevel = std::max(lastHeroLevel, *heroLevels.rbegin());
        NoGaps(tables, r.dictHeroHeroLev->GetFileName(), heroLevels, 1, fmt::format("hero levels of quality {}", q));
        std::set<int> stars;
        for (const auto* row : RowsOf(r.dictHeroHeroStar)) {
            if (row->quality == q) stars.insert(row->star);
        }
        NoGaps(tables, r.dictHeroHeroStar->GetFileName(), stars, 1, fmt::format("hero stars of quality {}", q));
        // NoGaps looks no further than the largest star present, so stars 1 to 5 would pass it.
        // This asks for the top one by name.
        if (!stars.contains(6))
            tables.Fault(r.dictHeroHeroStar->GetFileName(), "",
                         fmt::format("quality {} needs a row for the top star 6", q));
    }
    NoGaps(tables, r.dictHeroSkillLev->GetFileName(), Numbers(r.dictHeroSkillLev, id), 1, "skill levels");
    // Has to follow the loop over qualities, which works out lastHeroLevel.
    CheckSkillLevelsReachTheirCeilings(tables, lastHeroLevel);
    NoGaps(tables, r.dictRechargeVip->GetFileName(), Numbers(r.dictRechargeVip, id), 0, "VIP levels");
    NoGaps(tables, r.dictRechargeBuyCoin->GetFileName(), Numbers(r.dictRechargeBuyCoin, id), 0, "coin purchases");
    CheckCoinPurchases(tables);
    NoGaps(tables, r.dictPlayerSelectHeroAttribute->GetFileName(), Numbers(r.dictPlayerSelectHeroAttribute, id), 0,
           "attribute presets");
    NoGaps(tables, r.dictPlayerSelectHeroJiyuan->GetFileName(), Numbers(r.dictPlayerSelectHeroJiyuan, id), 0,
           "affinities");
    NoGaps(tables, r.dictPlayerSelectHeroImage->GetFileName(), Numbers(r.dictPlayerSelectHeroImage, id), 0,
           "appearances");
    NoGaps(tables, r.dictMenpaiMenpaiDiweiData->GetFileName(),
           Numbers(r.dictMenpaiMenpaiDiweiData, [](const auto& row) { return row.lv; }), 1, "sect ranks");
    std::set<int> browsable;
    for (const auto* s : RowsOf(r.dictShopType)) {
        // Shops with a default_show of 0 are left out before the gap check. If shops 1 to 4 exist
        // and 3 is hidden, the set is {1, 2, 4} and a gap at 3 is reported.
        if (s->default_show != 0) browsable.insert(s->classId);
    }
    NoGaps(tables, r.dictShopType->GetFileName(), browsable, 1, "browsable shops");
    for (const auto& [group, rows] : r.dictRewardTask->TaskDict()) {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // The index starts at 0 and the order at 1, so the first task must have order 1.
            // Orders 1, 2, 2 fail at the third task, which also catches duplicates. Only the first
            // wrong task of a chain is reported, and the next chain is still checked.
            if (rows[i]->order != static_cast<int>(i) + 1) {
                tables.Fault(r.dictRewardTask->GetFileName(), rows[i]->id,
                             fmt::format("the tasks of the chain {} go 1..n in order", group));
                break;
            }
        }
    }
}

}  // namespace PELQ
