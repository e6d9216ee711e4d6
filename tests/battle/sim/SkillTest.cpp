/*
 * Checks how a fighter picks a skill, what using it does and how the result appears in the fight's
 * record. Tests fill the tables and the input, then either run a complete fight and compare the
 * first rounds as text, or set up a BattleLogic and call GetReadySkill or StartSkill themselves.
 * Skills are tried in the order in which the fighter lists them, and a used skill is unavailable
 * until its cooldown ends. In the record text, "!" marks a critical hit.
 */
#include <gtest/gtest.h>

#include "battle/sim/BattleLogicHero.h"
#include "battle/sim/BattleLogicSkill.h"
#include "tests/battle/sim/FightFixture.h"

namespace PELQ {
namespace {

using test::Fighter;
using test::RecordText;

// The first lines of a record, up to and including the given round.
std::string Rounds(const BattleLogicExport& record, int last) {
    const std::string text = RecordText(record);
    // The newline keeps "round 2" from matching "round 20". If there is no later round, find gives
    // npos and substr returns the whole text.
    const auto end = text.find("round " + std::to_string(last + 1) + "\n");
    return text.substr(0, end);
}

class Skill : public testing::Test {
protected:
    Skill() {
        tables.AddConstant("ten", 10);
        // This reads the target's current hit points, so the damage depends on whom the skill
        // hits.
        tables.AddStep("half hp", "defence", "hp", "*", "val", "0.5");
    }

    std::unique_ptr<BattleLogicExport> Run() { return BattleLogic::Fight(tables, input); }

    test::FightTables tables;
    BattleInput input;
};

// "big" is listed first and wins whenever it is ready: used in round 1 with a cooldown of 3, it
// returns in round 4. "small" has no cooldown and fills the rounds between.
TEST_F(Skill, AUsedSkillWaitsOutItsCooldownWhileTheNextReadyOneIsUsed) {
    tables.AddSkill("big", "ten").cd = 3;
    tables.AddSkill("small", "ten").cd = 0;
    input.attacks.push_back(Fighter("A", 0, 100, 0, {"big", "small"}));
    input.defences.push_back(Fighter("B", 0, 10000, 0, {}));
    const auto record = Run();
    EXPECT_EQ(Rounds(*record, 5),
              "round 1\n  A:big [B] B.DMG 10\n"
              "round 2\n  A:small [B] B.DMG 10\n"
              "round 3\n  A:small [B] B.DMG 10\n"
              "round 4\n  A:big [B] B.DMG 10\n"
              "round 5\n  A:small [B] B.DMG 10\n");
    // The fight stops at round 20, whose entry holds no actions. With the defender still alive,
    // that counts as a loss for the attackers.
    EXPECT_EQ(record->roundExports.size(), 20u);
    EXPECT_TRUE(record->roundExports.back().skillExports.empty());
    EXPECT_FALSE(record->isWin);
}

TEST_F(Skill, TriggerSilenceAndPassiveDecideWhetherASkillIsReady) {
    tables.AddSkill("desperate", "ten").skill_trigger = "hp_trigger";
    tables.AddSkill("spell", "ten").fashu = 1;
    tables.AddSkill("passive", "ten").skill_trigger = "passtive_attr";
    tables.AddSkill("plain", "ten").skill_trigger = "anything";
    input.attacks.push_back(Fighter("A", 0, 100, 0, {"passive", "desperate", "spell", "plain"}));
    input.defences.push_back(Fighter("B", 0, 100, 0, {}));
    BattleLogic logic(tables);
    logic.Init(input);
    BattleLogicHero& a = *logic.attacks[0];
    const auto ready = [&a] { return a.GetReadySkill()->heroSkillID; };
    // "passive" is never picked and "desperate" is not ready at full hit points, so the third
    // skill is the first choice.
    EXPECT_EQ(ready(), "spell");
    a.jinfa = 1;
    EXPECT_EQ(ready(), "plain");
    a.hp = 50;
    EXPECT_EQ(ready(), "desperate");
    // "spell" is still silenced and "passive" cannot be picked, so nothing remains. The lambda
    // dereferences its result, which is why the null check calls GetReadySkill directly.
    a.skills[1]->isReady = false;
    a.skills[3]->isReady = false;
    EXPECT_EQ(a.GetReadySkill(), nullptr);
}

TEST_F(Skill, ASkillWithoutTargetsIsStillUsed) {
    tables.AddSkill("miss", "ten").cd = 2;
    input.attacks.push_back(Fighter("A", 0, 100, 0, {"miss"}));
    InputHero hidden = Fighter("B", 0, 100, 0, {});
    input.defences.push_back(hidden);
    BattleLogic logic(tables);
    logic.Init(input);
    // The only possible target is hidden, so the action comes back empty, yet the cooldown still
    // starts.
    logic.defences[0]->cloaking = 1;
    BattleLogicSkill& skill = *logic.attacks[0]->skills[0];
    const BattleLogicOneSkillExport action = skill.StartSkill();
    EXPECT_EQ(action.skill, &skill);
    EXPECT_TRUE(action.skillHitTargets.empty() && action.props.empty() && action.loadBuffs.empty());
    EXPECT_FALSE(skill.isReady);
    EXPECT_NE(skill.cdHandler, nullptr);
}

TEST_F(Skill, DamageIsAtLeastOneAndNotANumberCountsAsOne) {
    tables.AddConstant("negative", -50);
    // 0 / 0 gives not-a-number, which fails ordinary comparisons, so a simple lower limit might
    // let it through.
    tables.AddStep("nan", "val", "0", "/", "val", "0");
    tables.AddSkill("weak", "negative");
    tables.AddSkill("broken", "nan").cd = 5;
    InputHero a = Fighter("A", 0, 100, 0, {"broken", "weak"});
    a.inputAttribute.crit_radio = 1;
    a.inputAttribute.crit_dmg_percent = 0.5;
    input.attacks.push_back(a);
    input.defences.push_back(Fighter("B", 0, 100, 0, {}));
    const auto record = Run();
    // The minimum of 1 applies before the critical factor: 1 * 1.5 = 1.5 is taken from the hit
    // points, and the record shows 1.
    EXPECT_EQ(Rounds(*record, 2),
              "round 1\n  A:broken [B] B.DMG 1!\n"
              "round 2\n  A:weak [B] B.DMG 1!\n");
    // Nineteen acting rounds of the least damage, each a critical hit.
    EXPECT_DOUBLE_EQ(test::HeroNamed(*record, "B").hp, 100 - 19 * 1.5);
}

// Half of the hit points gives 100 + 250 + 250 = 600 before the doubling, and a tenth of that
// heals A from 500 to 560. The heal is a single entry after the first hit, naming the three
// targets, not one entry per hit.
TEST_F(Skill, LifestealHealsByTheDamageBeforeTheCriticalFactorInOneEntry) {
    DictHeroSkill::Model& row = tables.AddSkill("drain", "half hp");
    row.SelectStrategy = 2;
    row.cd = 99;
    InputHero a = Fighter("A", 0, 1000, 0, {"drain"});
    a.inputAttribute.xixue_factor = 0.1;
    a.inputAttribute.crit_radio = 1;
    a.inputAttribute.crit_dmg_percent = 1;
    a.hpPercent = 0.5;
    input.attacks.push_back(a);
    input.defences.push_back(Fighter("B", 0, 200, 0, {}));
    input.defences.push_back(Fighter("C", 1, 500, 0, {}));
    input.defences.push_back(Fighter("D", 2, 500, 0, {}));
    const auto record = Run();
    EXPECT_EQ(Rounds(*record, 1), "round 1\n  A:drain [B,C,D] B.DMG 200! B.XIXUE 60(B,C,D) C.DMG 500! D.DMG 500!\n");
    EXPECT_EQ(test::HeroNamed(*record, "A").hp, 560);
}

TEST_F(Skill, DodgedHitsAreRecordedAndFeedNoLifesteal) {
    DictHeroSkill::Model& row = tables.AddSkill("sweep", "ten");
    row.SelectStrategy = 2;
    row.cd = 99;
    InputHero a = Fighter("A", 0, 100, 0, {"sweep"});
    a.inputAttribute.xixue_factor = 0.5;
    input.attacks.push_back(a);
    for (const char* name : {"B", "C"}) {
        // The names B and C give the positions 0 and 1, so the two defenders do not share a place.
        InputHero dodger = Fighter(name, name[0] - 'B', 100, 0, {});
        dodger.inputAttribute.miss_radio = 1;
        input.defences.push_back(dodger);
    }
    const auto record = Run();
    EXPECT_EQ(Rounds(*record, 1), "round 1\n  A:sweep [B,C] B.MISS 0 C.MISS 0\n");
}

// The factor is the base plus the growth times the level: 0.5 + 0.25 * 4 = 1.5, and -0.5 + 0.5 * 1
// = 0 for the second skill at its default level.
TEST_F(Skill, TheDamageFactorGrowsWithTheLevelAndZeroMeansNoDamage) {
    DictHeroSkill::Model& row = tables.AddSkill("scaled", "ten");
    row.dmg_factor = 0.5;
    row.dmg_factor_lev = 0.25;
    DictHeroSkill::Model& harmless = tables.AddSkill("harmless", "ten");
    harmless.dmg_factor = -0.5;
    harmless.dmg_factor_lev = 0.5;
    InputHero a = Fighter("A", 0, 100, 0, {"scaled", "harmless"});
    a.skillInfos[0].skillLev = 4;
    input.attacks.push_back(a);
    input.defences.push_back(Fighter("B", 0, 100, 0, {}));
    BattleLogic logic(tables);
    logic.Init(input);
    EXPECT_EQ(logic.attacks[0]->skills[0]->dmgFactor, 1.5);
    BattleLogicSkill& none = *logic.attacks[0]->skills[1];
    EXPECT_EQ(none.dmgFactor, 0);
    RandomUtil twin;
    // The input sets no seed, which amounts to 0 here. Equal first values show that a skill with
    // factor 0 takes no random draw at all.
    twin.SetSeed(0);
    EXPECT_TRUE(none.StartSkill().skillHitTargets.empty());
    EXPECT_EQ(logic.randomUtil.value(), twin.value());
}

}  // namespace
}  // namespace PELQ
