/*
 * Times whole simulated battles on tables built in memory. BenchTables fills its rows once, in its
 * constructor, and then only answers lookups; the benchmark function hands it to
 * BattleLogic::Fight with a new input from SixAgainstSix for each iteration. Rows are joined by
 * plain string ids, fighter to hero and skills, skill to formula and buff, buff to properties, so
 * a renamed row must be renamed wherever it is used.
 */
#include <deque>
#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "battle/sim/BattleLogic.h"

namespace PELQ {
namespace {

// Tables for a six-against-six fight that lasts all nineteen acting rounds: every fighter hits a random enemy or
// a row each round, puts on a buff that ticks, and nobody falls.
class BenchTables : public BattleTables {
public:
    BenchTables() {
        for (const char* key :
             {"battle_shuxin2attack", "battle_shuxin2hp", "battle_shuxin2fangyu", "battle_shuxin2mp"}) {
            config_[key].id = key;
            config_[key].val = "1.5";
        }
        DictHeroHero::Model& hero = heroes_["hero"];
        hero.id = "hero";
        hero.hero_type = 4;
        // Step numbers a formula's steps from 1, and the gongshi_order operands "1", "2" and "3"
        // fit those numbers, so a step put in between shifts the later ones. Read that way, a
        // strike at 120 attack and 60 defence gives 120 * 1.2 - 60 * 0.5 = 114 before spread and
        // level.
        Step("dmg", "attack", "attackVal", "*", "skill", "dmgFactor");
        Step("dmg", "defence", "defenceVal", "*", "val", "0.5");
        Step("dmg", "gongshi_order", "1", "-", "gongshi_order", "2");
        Step("dmg", "gongshi_order", "3", "*", "gongshi", "spread");
        // For a random value between 0 and 1 the factor runs from 0.9 to 1.1.
        Step("spread", "random_val", "", "*", "val", "0.2");
        Step("spread", "gongshi_order", "1", "+", "val", "0.9");
        Step("chance", "val", "0.8", "-", "defence", "unXuanyun");
        Prop("bleed.hp", "hp", -3);
        Prop("bleed.def", "def", -2);
        Prop("daze.xuanyun", "xuanyun", 1);
        Prop("guard.def", "def", 5);
        Prop("guard.crit", "crit_radio", 0.05);
        Buff("bleed", 1, 3, {"bleed.hp", "bleed.def"});
        Buff("daze", 0, 1, {"daze.xuanyun"});
        Buff("guard", 2, 4, {"guard.def", "guard.crit"});
        Skill("strike", 9, 0, 1, "bleed");
        Skill("sweep", 3, 0, 2, "daze");
        Skill("shield", 2, 1, 3, "guard");
        Skill("stab", 8, 0, 0, "");
    }

    base::Checked<const DictHeroHero::Model> Hero(std::string_view id) const override { return Find(heroes_, id); }
    base::Checked<const DictHeroSkill::Model> Skill(std::string_view id) const override { return Find(skills_, id); }
    base::Checked<const DictHeroBuff::Model> Buff(std::string_view id) const override { return Find(buffs_, id); }
    base::Checked<const DictHeroBuffProp::Model> BuffProp(std::string_view id) const override {
        return Find(props_, id);
    }
    // The span looks into a vector of formulas_, which nothing changes after the constructor, so
    // it holds as long as the tables do. An unknown formula gives an empty span.
    std::span<const DictHeroSkillCalculate::Model* const> Formula(std::string_view gongshi) const override {
        const auto found = formulas_.find(gongshi);
        return found == formulas_.end() ? std::span<const DictHeroSkillCalculate::Model* const>{} : found->second;
    }
    base::Checked<const DictSystemConfig::Model> Config(std::string_view key) const override {
        return Find(config_, key);
    }

private:
    // The maps' std::less<> lets find take the string_view without building a std::string. The
    // result points at the row inside the map; an unknown id gives a null pointer in the Checked.
    template <class Map>
    static auto Find(const Map& map, std::string_view id) -> base::Checked<const typename Map::mapped_type> {
        const auto found = map.find(id);
        return found == map.end() ? nullptr : &found->second;
    }

    // The group's size before the new step gives its id and order: the first dmg step becomes dmg0
    // with order 1, the fourth dmg3 with order 4. The order of the calls is therefore the order of
    // the steps.
    void Step(const std::string& formula, const char* leftTarget, const char* left, const char* op,
              const char* rightTarget, const char* right) {
        auto& group = formulas_[formula];
        DictHeroSkillCalculate::Model& step = steps_.emplace_back();
        step.id = formula + std::to_string(group.size());
        step.gongshi = formula;
        step.order = static_cast<int>(group.size()) + 1;
        step.left_target = leftTarget;
        step.left = left;
        step.cal_operator = op;
        step.right_target = rightTarget;
        step.right = right;
        group.push_back(&step);
    }

    void Prop(const std::string& id, const char* key, double value) {
        DictHeroBuffProp::Model& prop = props_[id];
        prop.id = id;
        prop.base_val = value;
        prop.lev_add_val = 0.1;
        prop.buff_prop = key;
    }

    void Buff(const std::string& id, int spaceRound, int round, StringList props) {
        DictHeroBuff::Model& buff = buffs_[id];
        buff.id = id;
        buff.space_round = spaceRound;
        buff.round = round;
        buff.buff_props = std::move(props);
    }

    void Skill(const std::string& id, int strategy, int target, int cd, const std::string& buff) {
        DictHeroSkill::Model& row = skills_[id];
        row.id = id;
        row.name = id;
        // Only skills with target 0 get a base damage factor; shield has target 1 and gets 0,
        // though it names the dmg formula too.
        row.dmg_factor = target == 0 ? 1.2 : 0;
        row.dmg_factor_lev = 0.01;
        row.cd = cd;
        row.skill_calculate = "dmg";
        row.SelectStrategy = strategy;
        row.target = target;
        row.buff_id = buff;
        row.buff_radio_gongshi = buff.empty() ? "" : "chance";
    }

    std::map<std::string, DictHeroHero::Model, std::less<>> heroes_;
    std::map<std::string, DictHeroSkill::Model, std::less<>> skills_;
    std::map<std::string, DictHeroBuff::Model, std::less<>> buffs_;
    std::map<std::string, DictHeroBuffProp::Model, std::less<>> props_;
    std::map<std::string, DictSystemConfig::Model, std::less<>> config_;
    // A deque, because formulas_ keeps pointers to these rows and emplace_back on a deque leaves
    // existing elements where they are; a growing vector would move them.
    std::deque<DictHeroSkillCalculate::Model> steps_;
    std::map<std::string, std::vector<const DictHeroSkillCalculate::Model*>, std::less<>> formulas_;
};

BattleInput SixAgainstSix(std::int64_t seed) {
    BattleInput input;
    input.seed = seed;
    input.attacks.reserve(6);
    input.defences.reserve(6);
    for (int side = 0; side < 2; ++side) {
        for (int pos = 0; pos < 6; ++pos) {
            InputHero hero;
            hero.heroId = "hero";
            hero.Name = (side == 0 ? "A" : "D") + std::to_string(pos);
            hero.pos = pos;
            hero.level = 30;
            hero.inputAttribute.phy_attack = 120 + pos;
            hero.inputAttribute.pyh_def = 60;
            // Far more health than hits of a hundred or so can take off in nineteen rounds.
            hero.inputAttribute.add_maxhp = 1e7;
            hero.inputAttribute.jinggu = 20;
            hero.inputAttribute.shenfa = 15;
            hero.inputAttribute.neili = 10;
            // No two fighters tie: the attackers get 100, 103 and so on to 115, the defenders 101,
            // 104 and so on to 116.
            hero.inputAttribute.attack_speed = 100 + 3 * pos + side;
            hero.inputAttribute.crit_radio = 0.15;
            hero.inputAttribute.miss_radio = 0.1;
            hero.inputAttribute.xixue_factor = 0.02;
            hero.inputAttribute.unxuanyun = 0.3;
            hero.skillInfos = {{"shield", 5, 1}, {"sweep", 5, 2}, {"strike", 5, 3}, {"stab", 5, 4}};
            (side == 0 ? input.attacks : input.defences).push_back(std::move(hero));
        }
    }
    return input;
}

void SixAgainstSixForNineteenRounds(benchmark::State& state) {
    const BenchTables tables;
    // Begins at 1 whenever the function is called, so each run repeats the same series of fights,
    // while no two iterations of a run share a seed.
    std::int64_t seed = 1;
    std::size_t actions = 0;
    for (auto _ : state) {
        const auto record = BattleLogic::Fight(tables, SixAgainstSix(seed++));
        // A fight that ended early would be less work and give a flattering time, so it is
        // reported as an error. The record holds one entry more than the nineteen acting rounds.
        if (record->roundExports.size() != 20) state.SkipWithError("the fight did not last");
        for (const auto& round : record->roundExports) actions += round.skillExports.size();
        benchmark::DoNotOptimize(record.get());
    }
    state.counters["actions/fight"] = benchmark::Counter(static_cast<double>(actions) / state.iterations());
}
BENCHMARK(SixAgainstSixForNineteenRounds)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace PELQ
