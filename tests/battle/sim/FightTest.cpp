#include <gtest/gtest.h>

#include "battle/sim/BattleLogicBuff.h"
#include "battle/sim/BattleLogicHero.h"
#include "battle/sim/BattleLogicSkill.h"
#include "tests/battle/sim/FightFixture.h"

namespace PELQ {
namespace {

using test::Fighter;
using test::RecordText;

class Fight : public testing::Test {
protected:
    Fight() {
        tables.AddStep("atk", "attack", "attackVal", "*", "skill", "dmgFactor");
        tables.AddSkill("slash", "atk");
    }

    static InputHero Fast(const std::string& name, int pos, double hp, double attack, double speed,
                          const std::vector<std::string>& skills = {"slash"}) {
        InputHero hero = Fighter(name, pos, hp, attack, skills);
        hero.inputAttribute.attack_speed = speed;
        return hero;
    }

    std::unique_ptr<BattleLogicExport> Run() { return BattleLogic::Fight(tables, input); }

    test::FightTables tables;
    BattleInput input;
};

TEST_F(Fight, OneAgainstOneIsRecordedRoundByRoundUntilTheLastDefenderFalls) {
    input.attacks.push_back(Fast("A", 0, 100, 30, 10));
    input.defences.push_back(Fast("B", 0, 50, 20, 5));
    const auto record = Run();
    EXPECT_EQ(RecordText(*record),
              "round 1\n"
              "  A:slash [B] B.DMG 30\n"
              "  B:slash [A] A.DMG 20\n"
              "round 2\n"
              "  A:slash [B] B.DMG 30\n");
    EXPECT_TRUE(record->isWin);
    EXPECT_EQ(test::HeroNamed(*record, "A").hp, 80);
    EXPECT_EQ(test::HeroNamed(*record, "B").hp, -10);
}

}  // namespace
}  // namespace PELQ
