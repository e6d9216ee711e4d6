/*
 * Compares the companion page's template with the star bonus table, and checks the price of pieces
 * built from essence. The two checks share no state: the first counts text lines in a built
 * template, while the second reads only the equipment table.
 */
#include <fmt/format.h>

#include "engine/scene/GameObject.h"
#include "engine/widgets/Text.h"
#include "tools/lint/Checks.h"

namespace PELQ {

namespace {

// Searches depth first, starting with the root itself, and returns the first object whose name
// matches exactly, case included; null when there is none.
const engine::GameObject* Descendant(const engine::GameObject& root, std::string_view name) {
    if (root.Name() == name) return &root;
    for (const engine::GameObject* child : root.Children()) {
        if (const engine::GameObject* found = Descendant(*child, name)) return found;
    }
    return nullptr;
}

/// The companion detail has one line for each star bonus of the companion shown; a bonus beyond them would not show.
void CheckStarLines(const ContentTables& tables, ContentTemplates& templates) {
    const DictDataManager& r = tables.Registry();
    const engine::GameObject* page = templates.Named("MainGirlSubPage");
    const engine::GameObject* lines = page ? Descendant(*page, "starAdvances") : nullptr;
    // Without the page or that object there is no line count to compare with.
    if (!lines) return;
    // Texts that are inactive in the template count as lines too; leaving them out would make the
    // count too low.
    const std::size_t count = lines->GetAllInChildren<engine::Text>(engine::Inactive::Include).size();
    for (const auto* girl : RowsOf(r.dictHeroHero)) {
        if (girl->hero_class != 1) continue;
        const std::size_t bonuses = r.dictHeroStarAbility->GetModelByHero(girl->id).size();
        // Equal numbers pass: with 5 lines, 5 bonuses fit and a sixth is a fault.
        if (bonuses > count) {
            tables.Fault(
                r.dictHeroStarAbility->GetFileName(), girl->id,
                fmt::format("{} has {} star bonuses, but the companion page shows {} lines", girl->id, bonuses, count));
        }
    }
}

/// A piece sold for essence needs a price, or building it would cost nothing.
void CheckBuildPrices(const ContentTables& tables) {
    const DictDataManager& r = tables.Registry();
    for (const auto* equip : r.dictEquipEquip->GetModelsByFrom(DictEquipEquipFromEnum::equip_val)) {
        if (equip->build_cost_equip_val <= 0) {
            tables.Fault(r.dictEquipEquip->GetFileName(), equip->id,
                         "a piece built from essence needs a build_cost_equip_val above 0");
        }
    }
}

}  // namespace

void CheckCompanionsAndBuilding(const ContentTables& tables, ContentTemplates& templates) {
    CheckStarLines(tables, templates);
    CheckBuildPrices(tables);
}

}  // namespace PELQ
