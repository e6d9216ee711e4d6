/*
 * Checks the chapter tables against rules that mostly span several rows: the numbering of normal
 * chapters and their copies, maps, chapter types, enemies, the tower, page prices and the sect
 * boss. CheckChapters first walks the chapters, collecting the maps and types that can be judged
 * only after the last row, and then goes over copies, tower groups and prices. It ends with
 * CheckBossCopySources, which compares the sources that items name with the chapters' drop texts.
 * A finding goes to ContentTables::Fault with its table and row key and does not stop the checks
 * that follow.
 */
#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include <fmt/format.h>

#include "base/Numbers.h"
#include "data/ChapterTables.h"
#include "data/EquipTables.h"
#include "data/GoodTables.h"
#include "data/HeroTables.h"
#include "data/SectTables.h"
#include "data/SkillTables.h"
#include "data/SystemTables.h"
#include "tools/lint/Checks.h"

namespace PELQ {

namespace {

/// The where-to-get page of boss copies lists the normal chapters whose drop text names an item, so every item that
/// offers that page must be named in some normal chapter's drop text.
void CheckBossCopySources(const ContentTables& tables) {
    const DictDataManager& r = tables.Registry();
    std::set<std::string> sources;
    for (const auto* row : RowsOf(r.dictSystemGetItemFrom)) {
        // The test for empty parameters has to come first, since front() on an empty list is
        // undefined.
        if (!row->action_params.empty() && row->action_params.front() == "GetFromBossCopyPage") sources.insert(row->id);
    }
    std::vector<std::string> dropTexts;
    for (const auto* c : RowsOf(r.dictChapterChapter)) {
        if (c->chapter_type == "normal") dropTexts.push_back(c->drop);
    }
    // Equipment and goods share this test. The fault lands on the item's row, once for each boss
    // copy source that it names.
    auto check = [&](const std::string& file, const std::string& id, const StringList& fromIds,
                     const std::string& name) {
        for (const std::string& source : fromIds) {
            if (!sources.contains(source)) continue;
            // The name may stand anywhere in a drop text, and one normal chapter that has it is
            // enough.
            const bool named = std::ranges::any_of(
                dropTexts, [&name](const std::string& text) { return text.find(name) != std::string::npos; });
            if (!named) {
                tables.Fault(file, id,
                             fmt::format("fromIds names {}, but no normal chapter's drop text names {}", source, name));
            }
        }
    };
    for (const auto* e : RowsOf(r.dictEquipEquip)) check(r.dictEquipEquip->GetFileName(), e->id, e->fromIds, e->name);
    for (const auto* g : RowsOf(r.dictGood)) check(r.dictGood->GetFileName(), g->id, g->fromIds, g->good_name);
}

}  // namespace

// Rows are read in file order, so the id and order rules of normal chapters also govern where
// their rows stand in the file.
void CheckChapters(const ContentTables& tables) {
    const DictDataManager& r = tables.Registry();
    const std::string chapters = r.dictChapterChapter->GetFileName();
    const std::string copies = r.dictChapterCopy->GetFileName();
    std::set<std::string> normalMaps;
    std::map<std::string, std::string> otherMaps;
    long long lastId = 0;
    int nextOrder = 1;
    std::map<std::string, int> typeCount;
    for (const auto* c : RowsOf(r.dictChapterChapter)) {
        ++typeCount[c->chapter_type];
        if (c->time_scale <= 0) tables.Fault(chapters, c->id, "time_scale must be above 0");
        if (c->max_cout <= 0) tables.Fault(chapters, c->id, "max_cout must be above 0");
        if (c->chapter_type == "normal") {
            const auto id = base::TryParse<std::int64_t>(c->id);
            // lastId starts at 0, so the first id must be at least 1. An id that does not parse
            // leaves lastId as it was, and the next id is measured against the last one that did
            // parse.
            if (!id || *id <= lastId) tables.Fault(chapters, c->id, "normal chapters have rising decimal ids");
            if (id) lastId = *id;
            if (c->order != nextOrder)
                tables.Fault(chapters, c->id, fmt::format("the next normal order is {}", nextOrder));
            // Counting goes on from the row's own order, so one gap gives one fault: 1, 2, 4, 5 is
            // reported at 4, where 3 was due, and 5 then passes.
            nextOrder = c->order + 1;
            if (c->is_pata != 0) tables.Fault(chapters, c->id, "a normal chapter has is_pata 0");
            normalMaps.insert(c->map);
        } else if (!c->map.empty()) {
            // Kept until every chapter is read, because a normal chapter with the same map may
            // come later in the file. When several other chapters share a map, the last of them is
            // the one named.
            otherMaps[c->map] = c->id;
        }
        const auto list = r.dictChapterCopy->GetModels(c->id);
        if (list.empty()) tables.Fault(chapters, c->id, "the chapter has no copies");
        if (c->chapter_type == "normal") {
            for (std::size_t i = 0; i < list.size(); ++i) {
                const bool last = i + 1 == list.size();
                // With four copies the wanted orders are 1, 2, 3 and 100; a single copy is the
                // boss itself and needs 100.
                const int want = last ? 100 : static_cast<int>(i) + 1;
                if (list[i]->order != want) {
                    tables.Fault(
                        copies, list[i]->id,
                        fmt::format(
                            "a normal chapter's copies go 1..k and then the boss of order 100; this one should be {}",
                            want));
                }
            }
        }
    }
    for (const auto& [map, chapter] : otherMaps) {
        if (normalMaps.contains(map))
            tables.Fault(chapters, chapter, "the map " + map + " belongs to the normal chapters");
    }
    // One chapter of each type is enough. A missing type has no row to point at, so the key is
    // empty.
    for (const char* type : {"normal", "tianyuan", "coin_feiqi", "exp_feiqi", "ruby_feiqi", "flower_feiqi",
                             "hero_collection", "school_harry", "ride_harry", "girl_collection", "normal_pata",
                             "normal_battle", "world_boss", "tianji_boss", "shilian", "qiecuo", "pvp", "menpai_boss"}) {
        if (!typeCount.contains(type)) tables.Fault(chapters, "", fmt::format("no chapter of the type {}", type));
    }
    const auto collection = r.dictChapterChapter->GetSortChaptersByType(DictChapterTypeEnum::hero_collection);
    // Only the first chapter of the type is measured.
    if (!collection.empty() && r.dictChapterCopy->GetModels(collection[0]->id).size() < 6) {
        tables.Fault(chapters, collection[0]->id,
                     "the hero collection offers six copies a day, so it needs at least six");
    }
    for (const auto* c : RowsOf(r.dictChapterCopy)) {
        if (c->enemy_id.empty() || c->enemy_id.size() > 6) {
            tables.Fault(copies, c->id, "a copy has one to six enemies");
            // The rest of the loop reads enemy_id[0], which an empty list does not have.
            continue;
        }
        const std::string& first = c->enemy_id[0];
        // When the enemy table did not load, Dict() is null and the enemy counts as not found. The
        // id "null" is refused below even if a row had that name.
        const auto* enemy = r.dictChapterEnemy->Dict() ? r.dictChapterEnemy->Dict()->Find(first).Get() : nullptr;
        if (first == "null" || !enemy) {
            tables.Fault(copies, c->id, "the first enemy must be a real one");
        } else if (HasRow(r.dictHeroHero, (*enemy)->hero_id) &&
                   r.dictHeroHero->GerHeroSKillModels((*enemy)->hero_id).empty()) {
            tables.Fault(copies, c->id, "the first enemy's hero has no skill");
        }
    }
    // The tower: three difficulties a group, and some group every weekday.
    std::set<int> days;
    for (const auto* g : RowsOf(r.dictChapterPataGroup)) {
        if (r.dictChapterPataDiff->GetListByGroup(g->id).size() < 3) {
            tables.Fault(r.dictChapterPataGroup->GetFileName(), std::to_string(g->id),
                         "a tower group has three difficulties");
        }
        days.insert(g->open_days.begin(), g->open_days.end());
    }
    // The open days of all groups are pooled as numbers from 0 to 6: groups may overlap, but each
    // day that none of them covers is a fault of its own.
    for (int day = 0; day < 7; ++day) {
        if (!days.contains(day))
            tables.Fault(r.dictChapterPataGroup->GetFileName(), "",
                         fmt::format("no tower group opens on weekday {}", day));
    }
    // Prices of the copy pages: a chapter whose page sells paid resets, and a copy that a page sweeps for 灵石,
    // must cost something, or the page gives them away.
    for (const auto* c : RowsOf(r.dictChapterChapter)) {
        const bool sellsResets = c->chapter_type == "normal" || c->chapter_type == "shilian" ||
                                 c->chapter_type == "normal_pata" || c->chapter_type == "tianyuan";
        if (sellsResets && c->reset_cost_ruby <= 0) {
            tables.Fault(chapters, c->id, "the page sells paid resets of this chapter, so reset_cost_ruby is above 0");
        }
        const auto list = r.dictChapterCopy->GetModels(c->id);
        std::vector<const DictChapterCopyModel*> swept;
        // For a normal chapter only the last copy counts, the one that the order rule above makes
        // the boss. The two types below count with all their copies, while a shilian chapter sells
        // resets but adds no copy here.
        if (c->chapter_type == "normal" && !list.empty()) swept.push_back(list.back());
        if (c->chapter_type == "normal_pata" || c->chapter_type == "tianyuan") swept.assign(list.begin(), list.end());
        for (const auto* copy : swept) {
            if (copy->cost_ruby <= 0) {
                tables.Fault(copies, copy->id, "a page sweeps this copy for 灵石, so cost_ruby is above 0");
            }
        }
    }
    // Rows with open_day 0 and 1 together satisfy this; two rows that both have 0 do not.
    std::set<int> parities;
    for (const auto* b : RowsOf(r.dictMenpaiboss)) parities.insert(b->open_day);
    if (!parities.contains(0) || !parities.contains(1)) {
        tables.Fault(r.dictMenpaiboss->GetFileName(), "", "the sect boss needs rows for both day parities 0 and 1");
    }
    CheckBossCopySources(tables);
}

}  // namespace PELQ
