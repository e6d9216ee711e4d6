/*
 * These tests check which fighters a target strategy picks, and how many random numbers it uses up
 * on the way. Build sets up a fight without running it, Pick asks the source for its targets and
 * joins their names in the order returned, and each test compares that string. The twin generator
 * starts from the fight's seed, so a test can make the same draws on it and then compare the two
 * states. Picks and twin draws therefore have to be kept in step within a test.
 */
#include <gtest/gtest.h>

#include "battle/sim/BattleLogicHero.h"
#include "battle/sim/BattleLogicSkill.h"
#include "tests/battle/sim/FightFixture.h"

namespace PELQ {
namespace {

using S = SelectTargetStrategy;
using test::Fighter;

// A source on the player's side at a chosen position, and enemies named after their positions.
class Targets : public testing::Test {
protected:
    // S is pushed first and F second, so attacks[0] is the source and attacks[1] its ally in every
    // test. F stands at position 1, or at 2 when the source already holds 1. Calling Build again
    // replaces the fight and restarts the twin, so nothing changed on the earlier fighters carries
    // over.
    void Build(const std::vector<int>& enemyPositions, int sourcePos = 0, std::int64_t seed = 3) {
        BattleInput input;
        input.seed = seed;
        input.attacks.push_back(Fighter("S", sourcePos, 100, 50, {}));
        input.attacks.push_back(Fighter("F", sourcePos == 1 ? 2 : 1, 40, 20, {}));
        for (const int pos : enemyPositions) {
            input.defences.push_back(Fighter("E" + std::to_string(pos), pos, 100, 10 + pos, {}));
        }
        logic = std::make_unique<BattleLogic>(tables);
        logic->Init(input);
        twin.SetSeed(seed);
    }

    // Dereferences the lookup directly, so pos has to be one of the positions given to Build.
    BattleLogicHero& Enemy(int pos) { return *logic->GetActorByFpid(pos, false); }
    BattleLogicHero& Source() { return *logic->attacks[0]; }

    // No targets give an empty string. A random strategy advances the fight's generator here, so
    // an extra call shifts the picks after it.
    std::string Pick(S strategy, bool targetIsEnemy = true) {
        std::string names;
        for (const BattleLogicHero* hero : Source().GetTargets(strategy, targetIsEnemy)) {
            names += (names.empty() ? "" : ",") + hero->Name;
        }
        return names;
    }

    test::FightTables tables;
    std::unique_ptr<BattleLogic> logic;
    RandomUtil twin;
};

TEST_F(Targets, FixedStrategiesPickByFormation) {
    // Positions 0 to 2 are the front row and 3 to 5 the one behind, so the middle and the back row
    // come out the same. The source at 0 faces column 0, which holds positions 0 and 3.
    Build({0, 1, 2, 3, 4, 5});
    EXPECT_EQ(Pick(S::ALL), "E0,E1,E2,E3,E4,E5");
    EXPECT_EQ(Pick(S::FIRST), "E0");
    EXPECT_EQ(Pick(S::NONE), "E0");
    // Values without a rule of their own pick as FIRST does.
    EXPECT_EQ(Pick(static_cast<S>(12)), "E0");
    EXPECT_EQ(Pick(static_cast<S>(99)), "E0");
    EXPECT_EQ(Pick(S::FRONT_ROW), "E0,E1,E2");
    EXPECT_EQ(Pick(S::MIDDLE_ROW), "E3,E4,E5");
    EXPECT_EQ(Pick(S::BACK_ROW), "E3,E4,E5");
    EXPECT_EQ(Pick(S::LINE_COLLUM), "E0,E3");
    EXPECT_EQ(Pick(S::CENTER_FRONT_ROW), "E0,E1,E2,E3,E4,E5");
    EXPECT_EQ(Pick(S::ALL, false), "S,F");
}

TEST_F(Targets, RowsFallBackWhenTheyAreEmpty) {
    // The front row is empty here, so FRONT_ROW takes the row behind. Column 0 is empty too, yet
    // LINE_COLLUM still finds a target, E4.
    Build({4, 5});
    EXPECT_EQ(Pick(S::FRONT_ROW), "E4,E5");
    EXPECT_EQ(Pick(S::LINE_COLLUM), "E4");
    Build({1, 2});
    EXPECT_EQ(Pick(S::MIDDLE_ROW), "E1,E2");
    EXPECT_EQ(Pick(S::BACK_ROW), "E1,E2");
}

TEST_F(Targets, CenterFrontRowTakesTheSourcesOwnRowAndTheNext) {
    // From position 4 the source's row is 3 to 5 with none behind it, so E0 and E1 are left out.
    // From position 1 both rows count.
    Build({0, 1, 3, 4}, 4);
    EXPECT_EQ(Pick(S::CENTER_FRONT_ROW), "E3,E4");
    Build({0, 1, 3, 4}, 1);
    EXPECT_EQ(Pick(S::CENTER_FRONT_ROW), "E0,E1,E3,E4");
}

TEST_F(Targets, TheDeadAndTheCloakedAreNotChosenByTheirEnemies) {
    Build({0, 1, 2});
    Enemy(0).IsDead = true;
    Enemy(1).cloaking = 1;
    EXPECT_EQ(Pick(S::FIRST), "E2");
    EXPECT_EQ(Pick(S::ALL), "E2");
    EXPECT_EQ(Pick(S::LINE_COLLUM), "E2");
    // Now no enemy can be chosen. Each strategy has to return an empty list, and the random ones
    // must not draw, which the unchanged twin shows at the end.
    Enemy(2).cloaking = 1;
    for (const S strategy : {S::FIRST, S::ALL, S::FRONT_ROW, S::RANDOM1, S::RANDOM2_FIRST, S::RANDOM3_FIRST, S::RANDOM3,
                             S::NOT_FIRST_RANDOM, S::LINE_COLLUM, S::CENTER_FRONT_ROW}) {
        EXPECT_EQ(Pick(strategy), "") << static_cast<int>(strategy);
    }
    EXPECT_EQ(logic->randomUtil.value(), twin.value());
}

TEST_F(Targets, ACharmedFighterPicksAmongItsOwnSideButNotItsCloakedAllies) {
    Build({0});
    // Once charmed, the source gets its own side whichever side the caller asks for.
    Source().AddMeihuo();
    EXPECT_EQ(Pick(S::ALL), "S,F");
    EXPECT_EQ(Pick(S::ALL, false), "S,F");
    logic->attacks[1]->cloaking = 1;
    EXPECT_EQ(Pick(S::ALL), "S");
    EXPECT_EQ(Pick(S::ALL, false), "S");
}

TEST_F(Targets, TheLeastStrategiesPickTheOwnSideAndKeepTheEarlierOfEquals) {
    // The targetIsEnemy default of true makes no difference to these strategies.
    Build({0, 1});
    EXPECT_EQ(Pick(S::MIN_HP), "F");
    EXPECT_EQ(Pick(S::MIN_ATTACK), "F");
    // F now ties with S at 100 hit points, and the earlier fighter wins. By share S is lower as
    // well, with 100/100 = 1 against 100/40 = 2.5.
    logic->attacks[1]->hp = 100;
    EXPECT_EQ(Pick(S::MIN_HP), "S");
    EXPECT_EQ(Pick(S::MIN_HP_PERCENT), "S");
    // 30 of 40 is 0.75, below the full share of S.
    logic->attacks[1]->hp = 30;
    EXPECT_EQ(Pick(S::MIN_HP_PERCENT), "F");
    // A maximum of zero must not make F count as the lowest share.
    logic->attacks[1]->maxHP.Init(0);
    logic->attacks[1]->hp = 0;
    EXPECT_EQ(Pick(S::MIN_HP_PERCENT), "S");
}

TEST_F(Targets, RandomStrategiesDrawAsManyTimesAsTheyNeed) {
    Build({0, 1, 2, 3, 4}, 0, 11);
    const auto enemyAt = [](int index) { return "E" + std::to_string(index); };
    // The upper bound of Range is exclusive, so this yields index 0 to 4. The two sides of the
    // comparison use separate generators, so their order of evaluation does not matter.
    EXPECT_EQ(Pick(S::RANDOM1), enemyAt(twin.Range(0, 5)));
    const std::string random = enemyAt(twin.Range(0, 5));
    EXPECT_EQ(Pick(S::RANDOM2_FIRST), random == "E0" ? "E0" : random + ",E0");
    // One draw over four values, moved up by one, leaves out E0.
    EXPECT_EQ(Pick(S::NOT_FIRST_RANDOM), enemyAt(1 + twin.Range(0, 4)));

    // A repeated index is thrown away but still costs a draw: 2, 2, 4, 0 gives E2,E4,E0 after four
    // draws.
    std::vector<int> expected;
    while (expected.size() < 3) {
        const int index = twin.Range(0, 5);
        if (std::find(expected.begin(), expected.end(), index) == expected.end()) expected.push_back(index);
    }
    EXPECT_EQ(Pick(S::RANDOM3), enemyAt(expected[0]) + "," + enemyAt(expected[1]) + "," + enemyAt(expected[2]));
    EXPECT_EQ(logic->randomUtil.value(), twin.value());
}

TEST_F(Targets, RandomPicksOfNoFewerThanTheCandidatesTakeThemAllWithoutDrawing) {
    Build({2, 5});
    EXPECT_EQ(Pick(S::RANDOM3), "E2,E5");
    EXPECT_EQ(Pick(S::RANDOM2), "E2,E5");
    EXPECT_EQ(Pick(S::RANDOM3_FIRST), "E2,E5");
    EXPECT_EQ(logic->randomUtil.value(), twin.value());
    // A range of 3 with 5 wanted returns the whole range in order.
    EXPECT_EQ(SelectManager::MultiRandomFromRange(logic->randomUtil, 3, 5), (std::vector<int>{0, 1, 2}));
}

TEST_F(Targets, SkillsAimAtTheUserAloneOrRepeatTheirLastTargets) {
    DictHeroSkill::Model& self = tables.AddSkill("self");
    self.target = 2;
    self.SelectStrategy = 2;
    DictHeroSkill::Model& again = tables.AddSkill("again");
    again.SelectStrategy = 13;
    BattleInput input;
    input.attacks.push_back(Fighter("S", 0, 100, 50, {"self", "again"}));
    input.defences.push_back(Fighter("E", 0, 100, 50, {}));
    // The fight is built by hand because the source needs skills, whose rows have to be in the
    // tables before Init.
    logic = std::make_unique<BattleLogic>(tables);
    logic->Init(input);
    BattleLogicSkill& selfSkill = *Source().skills[0];
    BattleLogicSkill& againSkill = *Source().skills[1];
    EXPECT_EQ(selfSkill.GetTargets(S::ALL, SelectTargetType::SELF), std::vector<BattleLogicHero*>{&Source()});
    EXPECT_TRUE(againSkill.GetTargets(S::SAME_AS_LAST, SelectTargetType::ENMEY).empty());
    // Last targets are returned as stored: the dead enemy is still in the list.
    againSkill.targets = {logic->defences[0].get()};
    logic->defences[0]->IsDead = true;
    EXPECT_EQ(againSkill.GetTargets(S::SAME_AS_LAST, SelectTargetType::ENMEY).size(), 1u);
    // A target type outside the known ones falls back to the user itself.
    EXPECT_EQ(againSkill.GetTargets(S::FIRST, static_cast<SelectTargetType>(7)),
              std::vector<BattleLogicHero*>{&Source()});
}

}  // namespace
}  // namespace PELQ
