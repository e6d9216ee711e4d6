/*
 * Checks that fighters have a usable fallback attack, that the skill rows hold values the fight
 * can use, and that the damage formulas can be computed. CheckFighters first picks out the heroes
 * that matter and hands their skill lists to CheckSkillList, then checks the skill rows. For
 * formulas it reads the steps once, checking operands and operators and noting which formula calls
 * which; it then searches those calls for loops, and last compiles each formula through
 * FormulaBook.
 */
#include <functional>
#include <map>
#include <optional>
#include <set>

#include <fmt/format.h>

#include "battle/sim/BattleTables.h"
#include "battle/sim/NamedValues.h"
#include "battle/sim/RegistryBattleTables.h"
#include "battle/sim/SkillFormula.h"
#include "data/ChapterTables.h"
#include "data/HeroTables.h"
#include "data/SkillTables.h"
#include "tools/lint/Checks.h"

namespace PELQ {
namespace {

// A skill that can always be used: no cooldown to wait for, no trigger, no spell that silence blocks, no star needed.
bool IsPlainAttack(const DictHeroSkillModel& s) {
    // A cd of 1 still counts as no cooldown; 2 does not.
    return s.cd <= 1 && s.skill_trigger.empty() && s.fashu <= 0 && s.hero_star <= 0;
}

// Looks for the skill tried last, the one with the highest order, or the highest weigth for an
// enemy, and demands that it can always be used. Otherwise a fighter could reach the end of its
// list with nothing to cast.
void CheckSkillList(const ContentTables& tables, const std::string& heroId, const DictHeroHero::SkillList& skills,
                    bool enemy) {
    const std::string file = tables.Registry().dictHeroHero->GetFileName();
    if (skills.empty()) {
        tables.Fault(file, heroId, "the fighter has no skills");
        return;
    }
    std::set<std::string> seen;
    const DictHeroSkillModel* last = nullptr;
    for (const auto* s : skills) {
        if (!seen.insert(s->id).second) tables.Fault(file, heroId, "the fighter has the skill " + s->id + " twice");
        // Passive skills are never cast, so they cannot be the last resort. They are skipped only
        // after the check for repeated ids, which covers them too.
        if (s->skill_trigger == "passtive_attr") continue;
        const int order = enemy ? s->weigth : s->order;
        // On a tie the later skill in the list wins: with values 1, 3 and 3, the third skill is
        // kept.
        if (!last || order >= (enemy ? last->weigth : last->order)) last = s;
    }
    // No skill is kept when the list holds passive ones only, and that is faulted like an
    // unsuitable last skill.
    if (!last || !IsPlainAttack(*last)) {
        tables.Fault(file, heroId,
                     "the fighter's skill tried last must be an attack without cooldown, trigger or star");
    }
}

// The fight resolves a formula's names through its own readers, and one it does not know reads 0 without a word. A
// known name resolves to the reader kept in the fight's table of names, every unknown one to the same stand-in that
// reads 0, which the empty name, that nothing has, also gives. A name of something that is no number throws;
// compiling the formula reports it.
template <class Resolve>
bool Known(Resolve resolve, std::string_view name) {
    try {
        return resolve(name) != resolve("");
    } catch (const BattleError&) {
        return true;
    }
}

bool SkillRowHas(std::string_view name) {
    bool found = false;
    // The visitor cannot stop the walk early, so a match is carried on through the remaining
    // columns. Names must match exactly, letter case included.
    DictHeroSkill::Model::VisitColumns([&](std::string_view column, auto) { found = found || column == name; });
    return found;
}

/// Why the fight reads no value for a named operand, or nothing when it does.
std::optional<std::string> UnknownName(const std::string& kind, const std::string& name) {
    if ((kind == "attack" || kind == "defence") && !Known(ResolveHeroValue, name)) {
        return "reads " + name + " of the " + (kind == "attack" ? "caster" : "target") + ", which no fighter has";
    }
    if (kind == "skill" && !Known(ResolveSkillValue, name)) {
        return "reads " + name + " of the cast skill, which no skill has";
    }
    if (kind == "skill_model_data" && !SkillRowHas(name)) {
        return "reads the column " + name + ", which the skill table lacks";
    }
    // Other kinds reach this point: plain values need no lookup, a called formula is checked by
    // the walk over the calls, and an unknown kind gets its own fault from the caller.
    return std::nullopt;
}

}  // namespace

void CheckFighters(const ContentTables& tables) {
    const DictDataManager& r = tables.Registry();
    const std::string skills = r.dictHeroSkill->GetFileName();
    std::set<std::string> enemyHeroes;
    for (const auto* e : RowsOf(r.dictChapterEnemy)) enemyHeroes.insert(e->hero_id);
    for (const auto* h : RowsOf(r.dictHeroHero)) {
        const bool enemy = enemyHeroes.contains(h->id);
        // A hero of class 0 matters only when an enemy row uses it, and its skills are then ranked
        // by weigth. Heroes of other classes are ranked by order, even when an enemy uses them
        // too.
        if (h->hero_class == 0 && !enemy) continue;
        CheckSkillList(tables, h->id, r.dictHeroHero->GerHeroSKillModels(h->id), enemy && h->hero_class == 0);
    }
    for (const auto* s : RowsOf(r.dictHeroSkill)) {
        if (s->SelectStrategy == 13)
            tables.Fault(skills, s->id, "strategy 13 repeats the previous targets: no skill uses it");
        // Exactly 0.2 is faulted as well. Moves and passive skills are exempt.
        if (s->skill_type != "move" && s->skill_trigger != "passtive_attr" && s->skill_time <= 0.2) {
            tables.Fault(skills, s->id, "a skill cast from its place lasts over 0.2 s after the hit (skill_time)");
        }
        if (s->before_time < 0 || s->skill_time < 0) tables.Fault(skills, s->id, "a skill's times are not negative");
        if (s->target < 0 || s->target > 2) tables.Fault(skills, s->id, "target is 0, 1 or 2");
    }
    // Formulas: each compiles, and none leads back to itself.
    const RegistryBattleTables battleTables;
    // The tables are declared before the book that is made from them, so they are destroyed after
    // it.
    FormulaBook book(battleTables);
    const std::string formulas = r.dictHeroSkillCalculate->GetFileName();
    std::map<std::string, std::vector<std::string>> calls;
    for (const auto* step : RowsOf(r.dictHeroSkillCalculate)) {
        for (const auto& [kind, value] :
             {std::pair(step->left_target, step->left), std::pair(step->right_target, step->right)}) {
            // Records an edge of the call graph: a step of formula "f" with an operand of kind
            // gongshi and value "g" adds "g" to the calls of "f".
            if (kind == "gongshi") calls[step->gongshi].push_back(value);
            if (const auto unknown = UnknownName(kind, value))
                tables.Fault(formulas, step->id, "the formula " + step->gongshi + " " + *unknown);
            static const std::set<std::string> kinds{
                "val", "attack", "defence", "skill", "skill_model_data", "gongshi_order", "random_val", "gongshi"};
            if (!kinds.contains(kind)) tables.Fault(formulas, step->id, "unknown operand kind \"" + kind + "\"");
        }
        static const std::set<std::string> operators{"+", "-", "*", "/", "min", "max"};
        if (!operators.contains(step->cal_operator))
            tables.Fault(formulas, step->id, "unknown operator \"" + step->cal_operator + "\"");
    }
    std::set<std::string> done;
    std::set<std::string> open;
    // Walks the calls depth first and returns true when it meets a formula that is still open,
    // which means the path has come back to it. A finished formula returns false at once, so each
    // is expanded only once. It is a std::function because the lambda has to call itself.
    std::function<bool(const std::string&)> visit = [&](const std::string& id) {
        if (done.contains(id)) return false;
        if (!open.insert(id).second) return true;
        bool cycle = false;
        // Indexing adds an empty entry for a formula that calls nothing. This happens while the
        // loop further down iterates over the same map, which std::map allows: insertion leaves
        // its iterators and references valid.
        for (const std::string& next : calls[id]) {
            if (r.dictHeroSkillCalculate->GetModels(next).empty()) {
                const auto steps = r.dictHeroSkillCalculate->GetModels(id);
                tables.Fault(formulas, steps.empty() ? id : steps[0]->id,
                             "the formula " + id + " calls " + next + ", which has no steps");
            }
            // The visit stands first so that the remaining calls are still walked after a loop has
            // been found.
            cycle = visit(next) || cycle;
        }
        open.erase(id);
        done.insert(id);
        return cycle;
    };
    for (const auto& [id, _] : calls) {
        // A loop is reported once: for a calling b and b calling a, the visit of a finds it, and b
        // is already done when its turn comes. Only a formula with calls can return true, and
        // calls come from steps, so there is a first step to name.
        if (visit(id))
            tables.Fault(formulas, r.dictHeroSkillCalculate->GetModels(id)[0]->id,
                         "the formula " + id + " leads back to itself");
    }
    std::set<std::string> compiled;
    for (const auto* step : RowsOf(r.dictHeroSkillCalculate)) {
        // A formula has one row for each step but is compiled once; a failure is reported at the
        // first of its rows.
        if (!compiled.insert(step->gongshi).second) continue;
        try {
            book.Get(step->gongshi);
        } catch (const BattleError& error) {
            tables.Fault(formulas, step->id, error.what());
        }
    }
}

}  // namespace PELQ
