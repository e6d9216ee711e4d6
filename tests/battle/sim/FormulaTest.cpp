/*
 * Evaluates damage formulas that are stored as table rows, each row being one step with a left
 * operand, an operator and a right operand. Every test adds its steps to the tables and calls
 * Evaluate, which runs BattleUtil::Calculate for the first attacker's skill against the first
 * defender. Results of named formulas collect in the skill's results_gongshi, and random operands
 * draw from the fight's generator. The twin generator starts from the same seed as the fight, so a
 * test can predict those draws if it takes them in the same order.
 */
#include <gtest/gtest.h>

#include "battle/sim/BattleLogicHero.h"
#include "battle/sim/BattleLogicSkill.h"
#include "battle/sim/BattleUtil.h"
#include "tests/battle/sim/FightFixture.h"
#include "tests/support/LogCapture.h"

namespace PELQ {
namespace {

using test::Fighter;

// A user with attack 1000 and a skill of factor 1.2, and a target with defence 400, in a fight seeded with 7.
class Formula : public testing::Test {
protected:
    Formula() {
        DictHeroSkill::Model& row = tables.AddSkill("fire");
        // At skill level 1 the factor becomes 0.2 + 1 * 1 = 1.2.
        row.dmg_factor = 0.2;
        row.dmg_factor_lev = 1;
        row.buff_radio = 0.35;
        twin.SetSeed(7);
    }

    double Evaluate(const std::string& formula) {
        // The fight is built once, on the first call, so its random sequence runs on through later
        // calls. Steps may still be added between calls.
        if (!logic) {
            logic = std::make_unique<BattleLogic>(tables);
            BattleInput input;
            input.seed = 7;
            input.attacks.push_back(Fighter("A", 0, 100, 1000, {"fire"}));
            InputHero target = Fighter("B", 4, 100, 0, {});
            target.inputAttribute.pyh_def = 400;
            input.defences.push_back(target);
            logic->Init(input);
        }
        BattleLogicSkill& skill = *logic->attacks[0]->skills[0];
        // Results left from the previous call would otherwise stand in for a fresh computation,
        // including its random draws.
        skill.results_gongshi.Clear();
        return BattleUtil::Calculate(formula, skill, *logic->defences[0], skill.results_gongshi);
    }

    test::FightTables tables;
    std::unique_ptr<BattleLogic> logic;
    RandomUtil twin;
};

// Steps are numbered from 1, and gongshi_order names an earlier one: 1000 * 1.2 = 1200, then 400 *
// 0.5 = 200, and the last step gives 1200 - 200 = 1000.
TEST_F(Formula, StepsReadEarlierStepsAndTheLastGivesTheValue) {
    tables.AddStep("dmg", "attack", "attackVal", "*", "skill", "dmgFactor");
    tables.AddStep("dmg", "defence", "defenceVal", "*", "val", "0.5");
    tables.AddStep("dmg", "gongshi_order", "1", "-", "gongshi_order", "2");
    EXPECT_DOUBLE_EQ(Evaluate("dmg"), 1000);
}

TEST_F(Formula, EachOperatorAndAnyOtherTextThatGivesZero) {
    struct Case {
        const char* op;
        double expected;
    };
    for (const Case& c : {Case{"+", 9}, Case{"-", 3}, Case{"*", 18}, Case{"/", 2}, Case{"min", 3}, Case{"max", 6},
                          Case{"%", 0}, Case{"", 0}}) {
        SCOPED_TRACE(c.op);
        // Each operator gets a formula name of its own, since steps added under one name would
        // form a single longer formula.
        const std::string formula = std::string("op") + c.op;
        tables.AddStep(formula, "val", "6", c.op, "val", "3");
        EXPECT_EQ(Evaluate(formula), c.expected);
    }
    tables.AddStep("by zero", "val", "1", "/", "val", "0");
    // Division follows floating-point rules, so 1 / 0 yields infinity and not an error.
    EXPECT_EQ(Evaluate("by zero"), std::numeric_limits<double>::infinity());
}

TEST_F(Formula, OperandsReadTheUserTheTargetTheSkillAndItsRow) {
    struct Case {
        const char* target;
        const char* name;
        double expected;
    };
    // Flags read as 1 or 0. An unknown name, a text column of the skill row and a step that has no
    // result yet, such as step 1 referring to itself, all count as 0. Adding 0 on the right leaves
    // the operand unchanged.
    for (const Case& c :
         {Case{"attack", "attackVal", 1000}, Case{"defence", "defenceVal", 400}, Case{"defence", "pos", 4},
          Case{"defence", "row", 1}, Case{"defence", "isPlayer", 0}, Case{"attack", "isPlayer", 1},
          Case{"attack", "IsDead", 0}, Case{"attack", "hpPercent", 1}, Case{"attack", "shuxingAttackVal", 0},
          Case{"attack", "nothing", 0}, Case{"skill", "skillLev", 1}, Case{"skill", "dmgFactor", 1.2},
          Case{"skill", "isReady", 1}, Case{"skill_model_data", "buff_radio", 0.35}, Case{"skill_model_data", "cd", 0},
          Case{"skill_model_data", "skill_calculate", 0}, Case{"val", "-2.5", -2.5}, Case{"gongshi_order", "1", 0}}) {
        SCOPED_TRACE(std::string(c.target) + " " + c.name);
        const std::string formula = std::string(c.target) + "." + c.name;
        tables.AddStep(formula, c.target, c.name, "+", "val", "0");
        EXPECT_DOUBLE_EQ(Evaluate(formula), c.expected);
    }
}

// Unlike the errors that throw a BattleError, a wrong operand kind lets the evaluation go on: 0 +
// 5 = 5, with one line in the log.
TEST_F(Formula, AnUnknownOperandKindCountsZeroWithAnErrorLine) {
    test::LogCapture log;
    tables.AddStep("odd", "enemy", "attackVal", "+", "val", "5");
    EXPECT_EQ(Evaluate("odd"), 5);
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("对象错误:enemy"), std::string::npos);
}

TEST_F(Formula, RandomOperandsDrawLeftBeforeRight) {
    tables.AddStep("diff", "random_val", "", "-", "random_val", "");
    // The left draw is taken in its own statement because C++ does not fix the order of two calls
    // within one subtraction.
    const double left = twin.value();
    EXPECT_EQ(Evaluate("diff"), left - twin.value());
}

TEST_F(Formula, AStepWithAnUnknownOperatorStillDrawsItsOperands) {
    tables.AddStep("dice", "random_val", "", "%", "random_val", "");
    EXPECT_EQ(Evaluate("dice"), 0);
    // Both operands were drawn although the result is 0, so the twin has to skip two values before
    // the sequences match again.
    twin.value();
    twin.value();
    EXPECT_EQ(logic->randomUtil.value(), twin.value());
}

// The second mention of "roll" reuses the stored result, giving twice the first draw instead of
// the sum of two draws. The next Evaluate takes the twin's second value, which shows that only one
// was used before.
TEST_F(Formula, AFormulaNamedTwiceIsComputedOnceAndItsDrawShared) {
    tables.AddStep("roll", "random_val", "", "*", "val", "10");
    tables.AddStep("twice", "gongshi", "roll", "+", "gongshi", "roll");
    const double roll = twin.value() * 10;
    EXPECT_DOUBLE_EQ(Evaluate("twice"), roll + roll);
    EXPECT_DOUBLE_EQ(Evaluate("roll"), twin.value() * 10);
    BattleLogicSkill& skill = *logic->attacks[0]->skills[0];
    EXPECT_TRUE(skill.results_gongshi.Find("roll"));
}

// The cases are a cycle of two formulas, a formula that names itself, a step number past the end,
// a val that is no number, two members that are not numeric, and a formula without steps.
TEST_F(Formula, FormulaErrorsStopTheEvaluation) {
    tables.AddStep("loop", "gongshi", "loop2", "+", "val", "1");
    tables.AddStep("loop2", "val", "1", "+", "gongshi", "loop");
    tables.AddStep("self", "gongshi", "self", "+", "val", "1");
    tables.AddStep("beyond", "gongshi_order", "2", "+", "val", "1");
    tables.AddStep("text", "val", "lots", "+", "val", "1");
    tables.AddStep("object", "attack", "skills", "+", "val", "1");
    tables.AddStep("name", "attack", "Name", "+", "val", "1");
    for (const char* formula : {"loop", "self", "beyond", "text", "object", "name", "absent"}) {
        SCOPED_TRACE(formula);
        EXPECT_THROW(Evaluate(formula), BattleError);
    }
    // The loop above has already shown that this formula throws, so only the message is checked
    // here: the formula's name, then the skill's id.
    try {
        Evaluate("absent");
    } catch (const BattleError& error) {
        EXPECT_STREQ(error.what(), "公式出错:absent skillfire");
    }
}

TEST_F(Formula, NamedValuesOfEachObjectCanBeReadDirectly) {
    tables.AddConstant("one", 1);
    // Called for its side effect: it builds the fight that the lines below read.
    Evaluate("one");
    const BattleLogicSkill& skill = *logic->attacks[0]->skills[0];
    EXPECT_EQ(BattleUtil::GetRefVal(*logic->attacks[0], "attackVal"), 1000);
    EXPECT_DOUBLE_EQ(BattleUtil::GetRefVal(skill, "dmgFactor"), 1.2);
    EXPECT_EQ(BattleUtil::GetRefVal(skill.row(), "buff_radio"), 0.35);
    EXPECT_EQ(BattleUtil::GetRefVal(skill.row(), "no such column"), 0);
}

}  // namespace
}  // namespace PELQ
