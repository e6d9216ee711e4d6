/*
 * Checks the tables behind the sect boss and the ladder: first the boss's slots and what their
 * copies point to, then the damage shares and rank ranges of the reward tables, then that the
 * slots' copies pay nothing. The helpers share no state and leave their findings in the report
 * behind the tables. A bad row is reported and the walk goes on.
 */
#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "tools/lint/Checks.h"

// The rows that the sect boss, the ladder and their rewards rely on.

namespace PELQ {
namespace {

// 24 hours of 60 minutes. A slot may end exactly here, as 1380 to 1440 does, but may not run past
// midnight.
constexpr int kMinutesOfADay = 1440;

/// Each slot fights a copy whose chapter, first enemy and hero exist, within one day, and no two slots of a parity
/// overlap: the server would only ever run the first.
void CheckSchedule(const ContentTables& tables) {
    const DictDataManager& r = tables.Registry();
    const std::string file = r.dictMenpaiboss->GetFileName();
    std::vector<const DictMenpaibossModel*> seen;
    for (const auto* row : RowsOf(r.dictMenpaiboss)) {
        const std::string key = std::to_string(row->id);
        if (row->beginTime < 0 || row->beginTime >= row->endTime || row->endTime > kMinutesOfADay) {
            tables.Fault(file, key, "a slot runs within its day: 0 <= beginTime < endTime <= 1440");
        }
        // Null stands for a missing copy, so the row is fetched only after HasRow has found it.
        const auto* copy =
            HasRow(r.dictChapterCopy, row->copyId) ? r.dictChapterCopy->GetModel(row->copyId).Get() : nullptr;
        // The order matters: each test guards the next, so front() is never taken of an empty list
        // and the enemy is fetched only once its row is known.
        if (!copy || !HasRow(r.dictChapterChapter, copy->chapter_id) || copy->enemy_id.empty() ||
            !HasRow(r.dictChapterEnemy, copy->enemy_id.front()) ||
            !HasRow(r.dictHeroHero, r.dictChapterEnemy->GetModel(copy->enemy_id.front())->hero_id)) {
            tables.Fault(file, key, "the slot's copy needs its chapter, a first enemy and that enemy's hero");
        }
        for (const auto* other : seen) {
            // Ends are exclusive: 600 to 660 and 660 to 720 do not overlap, since 660 < 660 is
            // false.
            if (other->open_day == row->open_day && row->beginTime < other->endTime &&
                other->beginTime < row->endTime) {
                tables.Fault(file, key, fmt::format("the slot overlaps slot {} of the same days", other->id));
            }
        }
        seen.push_back(row);
    }
}

template <class TablePtr>
void CheckRanges(const ContentTables& tables, const TablePtr& table) {
    const std::string file = table->GetFileName();
    // Starting from 0 makes the first minRank at least 1. Gaps pass: 1 to 3 may be followed by 5
    // to 10.
    int last = 0;
    for (const auto* row : RowsOf(table)) {
        if (row->minRank <= last || row->maxRank < row->minRank) {
            tables.Fault(file, std::to_string(row->id),
                         "rank ranges ascend without overlap: minRank above the last maxRank, maxRank from minRank");
        }
        // The maximum keeps the bound from falling back after a faulty row with a low maxRank.
        last = std::max(last, row->maxRank);
    }
}

/// A watched win pays its copy's rewards; the sect boss's are the server's alone.
void CheckBossCopies(const ContentTables& tables) {
    const DictDataManager& r = tables.Registry();
    for (const auto* row : RowsOf(r.dictMenpaiboss)) {
        // CheckSchedule has already reported a slot whose copy is missing.
        if (!HasRow(r.dictChapterCopy, row->copyId)) continue;
        if (CopyPays(r, *r.dictChapterCopy->GetModel(row->copyId))) {
            tables.Fault(r.dictChapterCopy->GetFileName(), row->copyId, "the sect boss's fights give no rewards");
        }
    }
}

}  // namespace

void CheckOtherPlayers(const ContentTables& tables) {
    const DictDataManager& r = tables.Registry();
    CheckSchedule(tables);
    for (const auto* row : RowsOf(r.dictMenpaibossDamageReward)) {
        if (!(row->dmgPercent > 0 && row->dmgPercent <= 1)) {
            tables.Fault(r.dictMenpaibossDamageReward->GetFileName(), std::to_string(row->id),
                         "dmgPercent is a share of the boss's hit points, above 0 and at most 1");
        }
    }
    CheckRanges(tables, r.dictMenpaibossRankReward);
    CheckRanges(tables, r.dictRewardPvp);
    CheckBossCopies(tables);
}

}  // namespace PELQ
