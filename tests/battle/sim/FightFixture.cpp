/*
 * Builds the tables, fighters and readable records that battle tests work with. A test fills a
 * FightTables through its Add methods, and a fight reads the rows back by id through the
 * overridden lookups, which hand out pointers into the same containers. The rows therefore must
 * not move while a fight uses them, which the maps and the deque of steps ensure. Afterwards
 * RecordText turns the exported rounds into text that a test can compare as a whole, and HeroNamed
 * gives access to one fighter's final state.
 */
#include "tests/battle/sim/FightFixture.h"

#include <fmt/format.h>

#include "base/Numbers.h"
#include "battle/sim/BattleLogicBuff.h"
#include "battle/sim/BattleLogicHero.h"
#include "battle/sim/BattleLogicSkill.h"

namespace test {
namespace {

using namespace PELQ;

// An unknown id gives null. The maps compare with std::less<>, so the string_view is looked up
// without building a string, and a found row keeps its address while later rows are added.
template <class Row, class Map>
base::Checked<const Row> Find(const Map& map, std::string_view id) {
    const auto found = map.find(id);
    return found == map.end() ? nullptr : &found->second;
}

const char* KindName(DictHeroExportPropEnum kind) {
    // Indexed by the number of the enum value, so the names must follow the enum's order from 0
    // without a gap: None is 0, HpMax is 9. A new kind needs its name at the matching place, or
    // the names after it shift.
    static const char* const names[] = {
        "None",
        "DMG",
        "ADDHP",
        "DEF",
        "ATK",
        "SHEN_FA",
        "NEI_LI",
        "SHAN_BI",
        "JING_ZHI",
        "HpMax",
        "HpMaxPercent",
        "CritRadio",
        "CritDamagePercent",
        "Xuanyun",
        "HunShui",
        "Fengyin",
        "Meihuo",
        "JinFa",
        "XuRuo",
        "JinguKangxing",
        "XunyunKangxing",
        "HunshuiKangxing",
        "XuruoKangxing",
        "MeihuoKangxing",
        "JinfaKangxing",
        "FengyinKangxing",
        "XIXUE",
        "MISS",
        "CLOAKING",
        "RENSHUBIAOJI",
        "ATK_SPEED",
        "XIXUE_Factor",
    };
    return names[static_cast<int>(kind)];
}

}  // namespace

FightTables::FightTables() {
    for (const char* key : {"battle_shuxin2attack", "battle_shuxin2hp", "battle_shuxin2fangyu", "battle_shuxin2mp"}) {
        SetConfig(key, "0");
    }
    // Fighter uses this id by default, so a test needs a hero row of its own only for a different
    // id.
    AddHero("hero");
}

base::Checked<const DictHeroHero::Model> FightTables::Hero(std::string_view id) const {
    return Find<DictHeroHero::Model>(heroes_, id);
}

base::Checked<const DictHeroSkill::Model> FightTables::Skill(std::string_view id) const {
    return Find<DictHeroSkill::Model>(skills_, id);
}

base::Checked<const DictHeroBuff::Model> FightTables::Buff(std::string_view id) const {
    return Find<DictHeroBuff::Model>(buffs_, id);
}

base::Checked<const DictHeroBuffProp::Model> FightTables::BuffProp(std::string_view id) const {
    return Find<DictHeroBuffProp::Model>(buffProps_, id);
}

// The span views the formula's vector, so adding a step to that formula can invalidate a span
// taken earlier. An unknown formula gives an empty span.
std::span<const DictHeroSkillCalculate::Model* const> FightTables::Formula(std::string_view gongshi) const {
    const auto found = formulas_.find(gongshi);
    if (found == formulas_.end()) return {};
    return found->second;
}

base::Checked<const DictSystemConfig::Model> FightTables::Config(std::string_view key) const {
    return Find<DictSystemConfig::Model>(config_, key);
}

// Adding an id again returns the existing row with id, name and type set anew; its other fields
// keep what a test put there.
DictHeroHero::Model& FightTables::AddHero(const std::string& id, int heroType) {
    DictHeroHero::Model& row = heroes_[id];
    row.id = id;
    row.name = id;
    row.hero_type = heroType;
    return row;
}

// A repeated id reuses its row, so a test can call this again for a known skill just to reach its
// fields, and a buff_id set before survives. Without a formula the damage factor is 0.
DictHeroSkill::Model& FightTables::AddSkill(const std::string& id, const std::string& formula) {
    DictHeroSkill::Model& row = skills_[id];
    row.id = id;
    row.name = id;
    row.dmg_factor = formula.empty() ? 0 : 1;
    row.skill_calculate = formula;
    row.SelectStrategy = 1;
    row.target = 0;
    return row;
}

void FightTables::AddStep(const std::string& formula, const std::string& leftTarget, const std::string& left,
                          const std::string& op, const std::string& rightTarget, const std::string& right) {
    auto& group = formulas_[formula];
    // A deque leaves its elements in place when it grows at the end, so the pointers kept in
    // formulas_ stay valid. In a vector they would dangle after a reallocation.
    DictHeroSkillCalculate::Model& step = steps_.emplace_back();
    // The group does not hold the new step yet, so its size plus one is the step's number: the
    // second step of "roll" gets id "roll.2" and order 2.
    step.id = formula + "." + std::to_string(group.size() + 1);
    step.gongshi = formula;
    step.order = static_cast<int>(group.size()) + 1;
    step.left_target = leftTarget;
    step.left = left;
    step.cal_operator = op;
    step.right_target = rightTarget;
    step.right = right;
    group.push_back(&step);
}

void FightTables::AddConstant(const std::string& formula, double value) {
    AddStep(formula, "val", base::ToString(value), "+", "val", "0");
}

DictHeroBuff::Model& FightTables::AddBuff(const std::string& id, int round, int spaceRound,
                                          const std::vector<std::string>& keys, double value, double perLevel) {
    DictHeroBuff::Model& row = buffs_[id];
    row.id = id;
    row.name = id;
    row.round = round;
    row.space_round = spaceRound;
    // Adding the same buff again would otherwise list its properties twice. Property rows of
    // dropped keys stay in buffProps_, but the buff no longer names them.
    row.buff_props.clear();
    for (const std::string& key : keys) {
        // The buff's id keeps equal keys of different buffs apart: "bleed" with the keys hp and
        // def makes the rows "bleed.hp" and "bleed.def", both with the same value.
        const std::string propId = id + "." + key;
        DictHeroBuffProp::Model& prop = buffProps_[propId];
        prop.id = propId;
        prop.base_val = value;
        prop.lev_add_val = perLevel;
        prop.buff_prop = key;
        row.buff_props.push_back(propId);
    }
    return row;
}

void FightTables::SetConfig(const std::string& key, const std::string& value) {
    config_[key] = {key, value};
}

InputHero Fighter(const std::string& name, int pos, double hp, double attack, const std::vector<std::string>& skills,
                  const std::string& heroId) {
    InputHero hero;
    hero.heroId = heroId;
    hero.Name = name;
    hero.pos = pos;
    hero.level = 1;
    hero.inputAttribute.add_maxhp = hp;
    hero.inputAttribute.phy_attack = attack;
    for (std::size_t i = 0; i < skills.size(); ++i) {
        // Each skill gets level 1 and its place in the list as its order, so the first one named
        // has order 0.
        hero.skillInfos.push_back({skills[i], 1, static_cast<int>(i)});
    }
    return hero;
}

InputHero Fighter(const std::string& name, int pos, double hp, double attack, const std::vector<std::string>& skills,
                  double speed) {
    InputHero hero = Fighter(name, pos, hp, attack, skills);
    hero.inputAttribute.attack_speed = speed;
    return hero;
}

std::string RecordText(const BattleLogicExport& record) {
    const BattleLogic& logic = record.logic();
    // Actions hold only guids, so the names of both sides are collected before the rounds are
    // walked.
    std::map<std::int64_t, std::string> names;
    for (const auto* side : {&logic.attacks, &logic.defences}) {
        for (const auto& hero : *side) names[hero->guid] = hero->Name;
    }
    std::map<std::int64_t, std::string> buffNames;
    std::map<std::string, int> buffCounts;
    // Numbers a buff when its guid is first mentioned, counting per id: two guids of "poison"
    // become poison#1 and poison#2, and later mentions repeat the name. Guids differ from fight to
    // fight, but these numbers start at 1 in each text, so records of equal fights compare equal.
    const auto buffName = [&](std::int64_t guid, const std::string& id) {
        auto& name = buffNames[guid];
        if (name.empty()) name = id + "#" + std::to_string(++buffCounts[id]);
        return name;
    };
    std::string text;
    for (const BattleLogicOneRoundExport& round : record.roundExports) {
        text += fmt::format("round {}\n", round.roundNum);
        for (const BattleLogicOneSkillExport& action : round.skillExports) {
            text += "  " + names[action.attackGUID] + ":";
            if (action.skill) {
                text += action.skill->heroSkillID;
            } else {
                // An action without a skill belongs to a buff. It is the buff's end if it unloads
                // something, otherwise a tick.
                const bool ends = !action.unloadBuffs.empty();
                text += (ends ? "-" : "~") + buffName(action.buff->guid, action.buff->buffId);
            }
            if (!action.skillHitTargets.empty()) {
                std::vector<std::string> hit;
                for (const auto guid : action.skillHitTargets) hit.push_back(names[guid]);
                text += " [" + fmt::format("{}", fmt::join(hit, ",")) + "]";
            }
            for (const BattleLogicExportBuff& load : action.loadBuffs) {
                text += " +" + buffName(load.buffGUID, load.buffId) + "@" + names[load.targetGUID];
            }
            for (const BattleLogicExportProp& prop : action.props) {
                text += " " + names[prop.defenceGUID] + "." + KindName(prop.propID) + " " + base::ToString(prop.value);
                if (prop.isCrit) text += "!";
                if (prop.propID == DictHeroExportPropEnum::XIXUE) {
                    std::vector<std::string> fed;
                    for (const auto guid : prop.totalDefenceGUIDs) fed.push_back(names[guid]);
                    text += "(" + fmt::format("{}", fmt::join(fed, ",")) + ")";
                }
            }
            // A buff's end names the buff at its start already.
            if (action.skill) {
                // Unloaded buffs come as bare guids without an id, so the name must have been
                // given by an earlier mention.
                for (const auto guid : action.unloadBuffs) text += " -" + buffNames[guid];
            }
            text += "\n";
        }
    }
    return text;
}

// Attackers are searched first, so they win if both sides use the name. The fighter belongs to the
// record, so the reference must not outlive it.
BattleLogicHero& HeroNamed(const BattleLogicExport& record, const std::string& name) {
    for (const auto* side : {&record.logic().attacks, &record.logic().defences}) {
        for (const auto& hero : *side) {
            if (hero->Name == name) return *hero;
        }
    }
    throw std::invalid_argument("no fighter " + name);
}

}  // namespace test
