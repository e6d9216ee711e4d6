/*
 * Turns a name written in a formula into a function that reads that value from a fighter, a skill
 * or a skill row. Fighters and skills go through hand-written name maps and the shared Resolve,
 * while rows are matched against the columns that the row type lists itself. Resolving fails on a
 * name that stands for an object or a list. Text values pass through TextAsNumber when they are
 * read, so their errors come during evaluation.
 */
#include "battle/sim/NamedValues.h"

#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include "base/Numbers.h"
#include "battle/sim/BattleLogicHero.h"
#include "battle/sim/BattleLogicSkill.h"
#include "battle/sim/BattleTables.h"

namespace PELQ {
namespace {

// A plain function pointer, so the lambdas in the maps can capture nothing.
template <class Object>
using Reader = double (*)(const Object&);

// The two maps separate an unknown name, which is tolerated, from a known one that cannot be used
// in arithmetic. The keys are views and own no text, so they must point at literals or other text
// that outlives the map.
template <class Object>
struct Names {
    std::unordered_map<std::string_view, Reader<Object>> numbers;
    /// Names the object has whose values are no numbers.
    std::unordered_map<std::string_view, bool> objects;
};

// Built at the first call and shared from then on. A new numeric member has to be entered here, or
// formulas that name it read 0 without an error. Close names can differ in kind: attackVal reads a
// number, while attack is refused.
const Names<BattleLogicHero>& HeroNames() {
    using H = BattleLogicHero;
    static const Names<H> names{
        {
            {"hpPercent", [](const H& h) { return h.hpPercent(); }},
            {"initHp", [](const H& h) { return h.initHp; }},
            {"attackVal", [](const H& h) { return h.attackVal(); }},
            {"defenceVal", [](const H& h) { return h.defenceVal(); }},
            {"maxHpVal", [](const H& h) { return h.maxHpVal(); }},
            {"maxMpVal", [](const H& h) { return h.maxMpVal(); }},
            {"jinguVal", [](const H& h) { return h.jinguVal(); }},
            {"shenfaVal", [](const H& h) { return h.shenfaVal(); }},
            {"neiliVal", [](const H& h) { return h.neiliVal(); }},
            {"attackSpeedVal", [](const H& h) { return h.attackSpeedVal(); }},
            {"row", [](const H& h) { return double(h.row()); }},
            {"col", [](const H& h) { return double(h.col()); }},
            {"IsCloak", [](const H& h) { return h.IsCloak() ? 1.0 : 0.0; }},
            {"IsBeHeiyiBiaoji", [](const H& h) { return h.IsBeHeiyiBiaoji() ? 1.0 : 0.0; }},
            {"IsDead", [](const H& h) { return h.IsDead ? 1.0 : 0.0; }},
            {"guid", [](const H& h) { return double(h.guid); }},
            {"isPlayer", [](const H& h) { return h.isPlayer ? 1.0 : 0.0; }},
            {"enemyIsPlayer", [](const H& h) { return h.enemyIsPlayer ? 1.0 : 0.0; }},
            {"critRadio", [](const H& h) { return h.critRadio; }},
            {"critDamagePercentAdd", [](const H& h) { return h.critDamagePercentAdd; }},
            {"xixue_factor", [](const H& h) { return h.xixue_factor; }},
            {"hit_radio", [](const H& h) { return h.hit_radio; }},
            {"miss_radio", [](const H& h) { return h.miss_radio; }},
            {"pofang_radio", [](const H& h) { return h.pofang_radio; }},
            {"unjingu", [](const H& h) { return h.unjingu; }},
            {"unXuanyun", [](const H& h) { return h.unXuanyun; }},
            {"unHunshui", [](const H& h) { return h.unHunshui; }},
            {"unXuruo", [](const H& h) { return h.unXuruo; }},
            {"unMeihuo", [](const H& h) { return h.unMeihuo; }},
            {"unJinfa", [](const H& h) { return h.unJinfa; }},
            {"unFengyin", [](const H& h) { return h.unFengyin; }},
            {"weaponFactor", [](const H& h) { return h.weaponFactor; }},
            {"hp", [](const H& h) { return h.hp; }},
            {"mp", [](const H& h) { return h.mp; }},
            {"level", [](const H& h) { return double(h.level); }},
            {"statLev", [](const H& h) { return double(h.statLev); }},
            {"pos", [](const H& h) { return double(h.pos); }},
            {"jingzhi", [](const H& h) { return double(h.jingzhi); }},
            {"xuanyun", [](const H& h) { return double(h.xuanyun); }},
            {"hunshui", [](const H& h) { return double(h.hunshui); }},
            {"xuruo", [](const H& h) { return double(h.xuruo); }},
            {"jinfa", [](const H& h) { return double(h.jinfa); }},
            {"meihuo", [](const H& h) { return double(h.meihuo); }},
            {"fengyin", [](const H& h) { return double(h.fengyin); }},
            {"cloaking", [](const H& h) { return double(h.cloaking); }},
            {"renshubiaoji", [](const H& h) { return double(h.renshubiaoji); }},
            {"Name", [](const H& h) { return TextAsNumber(h.Name); }},
        },
        {{"logic", true},
         {"modelData", true},
         {"attack", true},
         {"defence", true},
         {"jingu", true},
         {"shenfa", true},
         {"neili", true},
         {"maxHP", true},
         {"maxMp", true},
         {"attack_speed", true},
         {"skills", true},
         {"dictSkills", true}},
    };
    return names;
}

// The id is text, so heroSkillID can be read only when the id is written as a number: "12" gives
// 12, while "a12" throws.
const Names<BattleLogicSkill>& SkillNames() {
    using S = BattleLogicSkill;
    static const Names<S> names{
        {
            {"skillLev", [](const S& s) { return double(s.skillLev); }},
            {"dmgFactor", [](const S& s) { return s.dmgFactor; }},
            {"isReady", [](const S& s) { return s.isReady ? 1.0 : 0.0; }},
            {"heroSkillID", [](const S& s) { return TextAsNumber(s.heroSkillID); }},
        },
        {{"source", true}, {"cdHandler", true}, {"targets", true}, {"results_gongshi", true}, {"modelData", true}},
    };
    return names;
}

template <class Object>
Reader<Object> Resolve(const Names<Object>& names, std::string_view name, const char* what) {
    if (const auto found = names.numbers.find(name); found != names.numbers.end()) return found->second;
    if (names.objects.contains(name)) {
        throw BattleError(std::string("公式出错: ") + what + " 的 " + std::string(name) + " 不是数值");
    }
    // The fallback ignores its object, so a formula with an unknown name still runs, with 0 in
    // that operand's place.
    return [](const Object&) { return 0.0; };
}

}  // namespace

double TextAsNumber(std::string_view text) {
    if (text.empty()) return 0;
    // Text that is present has to parse; only empty text falls back to 0.
    if (const auto number = base::TryParse<double>(text)) return *number;
    throw BattleError("公式出错: \"" + std::string(text) + "\" 不是数值");
}

HeroValue ResolveHeroValue(std::string_view name) {
    return Resolve(HeroNames(), name, "战斗角色");
}

SkillValue ResolveSkillValue(std::string_view name) {
    return Resolve(SkillNames(), name, "技能");
}

// The reader is a std::function because it has to carry the pointer to the matched column, which a
// plain function pointer cannot hold.
SkillRowValue ResolveSkillRowValue(std::string_view name) {
    using Row = DictHeroSkill::Model;
    SkillRowValue value;
    bool isList = false;
    Row::VisitColumns([&](std::string_view column, auto member) {
        using Field = std::remove_cvref_t<decltype(std::declval<const Row&>().*member)>;
        // The visitor cannot stop the visit after a match, so the first two tests keep a later
        // column from replacing the result.
        if (value || isList || column != name) return;
        // The choice is made at compile time, since the cast to double would not compile for a
        // column that holds text or a list.
        if constexpr (std::is_arithmetic_v<Field>) {
            value = [member](const Row& row) { return static_cast<double>(row.*member); };
        } else if constexpr (std::is_same_v<Field, std::string>) {
            value = [member](const Row& row) { return TextAsNumber(row.*member); };
        } else {
            isList = true;
        }
    });
    if (isList) throw BattleError("公式出错: 技能表行 的 " + std::string(name) + " 不是数值");
    // A std::function left empty would throw when called, so an unknown column gets a reader that
    // gives 0.
    if (!value) value = [](const Row&) { return 0.0; };
    return value;
}

}  // namespace PELQ
