/*
 * Checks that using a good leads somewhere: chests have contents, recipe goods have a recipe, gems
 * compose upwards, and recipes fit the forge page. The chest and recipe tables are first gathered
 * into sets and a map, so that the pass over the goods needs only lookups. The slot check comes
 * last because it needs a page template and returns early without one.
 */
#include <map>
#include <set>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "data/EquipTables.h"
#include "data/GoodTables.h"
#include "engine/scene/GameObject.h"
#include "tools/lint/Checks.h"

namespace PELQ {

void CheckItemUse(const ContentTables& tables, ContentTemplates& templates) {
    const DictDataManager& r = tables.Registry();
    const std::string goodFile = r.dictGood->GetFileName();
    std::set<std::string> chestsWithContents;
    for (const auto* row : RowsOf(r.dictGoodBaoxiang)) chestsWithContents.insert(row->good_id);
    std::set<std::string> recipeGoods;
    // By target: the recipe's rows and the key of its first.
    std::map<std::string, std::pair<int, std::string>> recipeRows;
    for (const auto* cost : RowsOf(r.dictEquipEquipCbaCost)) {
        // Only costs of class "good" name a good, but the count below takes in rows of all
        // classes, since each is one row of the recipe.
        if (cost->cost_classId == "good") recipeGoods.insert(cost->cost_objId);
        auto& [rows, first] = recipeRows[cost->equip_id];
        // A new entry starts as zero rows and an empty key, so the first row seen sets the key.
        // Rows 7, 8 and 9 of one target give 3 and "7".
        if (rows++ == 0) first = std::to_string(cost->id);
    }
    for (const auto* good : RowsOf(r.dictGood)) {
        // The side panel opens this chest as one of every piece of the table.
        if (good->id == "112") tables.Fault(goodFile, good->id, "the good 112 would open as every piece of equipment");
        if ((good->good_type == "baoxiang" || good->good_type == "baoxiang_select") &&
            !chestsWithContents.contains(good->id)) {
            tables.Fault(goodFile, good->id, "the chest has no contents in " + r.dictGoodBaoxiang->GetFileName());
        }
        if ((good->good_type == "equip_suipian" || good->good_type == "zhizuojuan") &&
            !recipeGoods.contains(good->id)) {
            tables.Fault(goodFile, good->id, "no recipe takes this good, so using it does nothing");
        }
        if (good->good_type == "baoshi" && !good->suit_hero_id.empty()) {
            // HasRow must come first: it stops the chain before Find's result is dereferenced for
            // a good that has no row. Quality must rise strictly, so 3 into 4 passes and 3 into 3
            // is a fault.
            const bool higher = HasRow(r.dictGood, good->suit_hero_id) &&
                                (*r.dictGood->Dict()->Find(good->suit_hero_id))->good_type == "baoshi" &&
                                (*r.dictGood->Dict()->Find(good->suit_hero_id))->qulity > good->qulity;
            if (!higher) {
                tables.Fault(goodFile, good->id,
                             "a gem composes into a gem of higher quality, not " + good->suit_hero_id);
            }
        }
    }
    const engine::GameObject* forge = templates.Named("EquipCBAPage");
    const engine::Ref<engine::GameObject> slots = forge ? forge->FindDeep("poss") : engine::Ref<engine::GameObject>();
    // Without the page or its "poss" node there is no slot count to compare with, and the recipes
    // are left unchecked.
    if (!slots) return;
    for (const auto& [target, recipe] : recipeRows) {
        const auto& [rows, first] = recipe;
        // As many rows as slots still fit: with 4 slots, 4 rows pass and 5 are a fault.
        if (rows > slots->ChildCount()) {
            tables.Fault(
                r.dictEquipEquipCbaCost->GetFileName(), first,
                fmt::format("the recipe has {} rows, the forge page {} cost slots", rows, slots->ChildCount()));
        }
    }
}

}  // namespace PELQ
