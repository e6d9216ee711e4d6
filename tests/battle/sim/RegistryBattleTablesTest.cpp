
/*
 * Runs a whole fight on rows loaded into the shared DictDataManager instead of the test tables
 * used elsewhere. The rows for hero, skill, formula, buff and configuration refer to each other by
 * id, and RegistryBattleTables hands them to BattleLogic::Fight. The resulting record is compared
 * as text, so a wrong link, order or conversion in one table shows up there. Loading has to come
 * before the fight, and releasing the shared instance after it.
 */
#include <gtest/gtest.h>

#include "battle/sim/BattleLogicHero.h"
#include "battle/sim/RegistryBattleTables.h"
#include "data/DictDataManager.h"
#include "tests/battle/sim/FightFixture.h"
#include "tests/support/TableRows.h"

namespace PELQ {
namespace {

using ::test::Load;

TEST(RegistryBattleTables, AFightRunsOnTheLoadedTables) {
    DictDataManager& tables = DictDataManager::Instance();
    Load(*tables.dictHeroHero, {{{"id", "h1"}, {"name", "甲"}, {"hero_type", "1"}}});
    Load(*tables.dictHeroSkill, {{{"id", "s1"},
                                  {"name", "劈"},
                                  {"dmg_factor", "1"},
                                  {"cd", "0"},
                                  {"skill_calculate", "g1"},
                                  {"SelectStrategy", "1"},
                                  {"target", "0"},
                                  {"buff_id", "b1"}}});
    // The second step is loaded first on purpose: the order column decides the sequence, not the
    // position or the id. Step 1 gives 40 * 1 and step 2 adds the cooldown of 0, so a hit deals
    // 40.
    Load(*tables.dictHeroSkillCalculate, {{{"id", "2"},
                                           {"gongshi", "g1"},
                                           {"order", "2"},
                                           {"left_target", "gongshi_order"},
                                           {"left", "1"},
                                           {"cal_operator", "+"},
                                           {"right_target", "skill_model_data"},
                                           {"right", "cd"}},
                                          {{"id", "1"},
                                           {"gongshi", "g1"},
                                           {"order", "1"},
                                           {"left_target", "attack"},
                                           {"left", "attackVal"},
                                           {"cal_operator", "*"},
                                           {"right_target", "skill"},
                                           {"right", "dmgFactor"}}});
    // "p1&&p2" lists two property ids, which take effect in that order; both are undone when the
    // buff ends.
    Load(*tables.dictHeroBuff, {{{"id", "b1"}, {"round", "1"}, {"space_round", "0"}, {"buff_props", "p1&&p2"}}});
    Load(*tables.dictHeroBuffProp, {{{"id", "p1"}, {"base_val", "-4"}, {"buff_prop", "def"}},
                                    {{"id", "p2"}, {"base_val", "1"}, {"buff_prop", "jingzhi"}}});
    Load(*tables.dictSystemConfig, {{{"id", "battle_shuxin2attack"}, {"val", "0.5"}},
                                    {{"id", "battle_shuxin2hp"}, {"val", "2"}},
                                    {{"id", "battle_shuxin2fangyu"}, {"val", "0"}},
                                    {{"id", "battle_shuxin2mp"}, {"val", "0"}}});

    BattleInput input;
    InputHero a = test::Fighter("A", 0, 100, 30, {"s1"}, "h1");
    // A's 20 jinggu add 20 * 0.5 = 10 to its attack of 30, and 20 * 2 = 40 to its 100 hit points.
    a.inputAttribute.jinggu = 20;
    a.inputAttribute.attack_speed = 2;
    input.attacks.push_back(a);
    input.defences.push_back(test::Fighter("B", 0, 65, 10, {"s1"}, "h1"));
    // It is given no tables, so it can reach the rows above only through the shared instance.
    const RegistryBattleTables registry;
    const auto record = BattleLogic::Fight(registry, input);
    // B falls from 65 to 25 and then below 0. It has the same skill but no action in the record:
    // in round 1 it already carries the jingzhi property, and in round 2 it dies. The buff from
    // round 1 ends before A acts again, and its successor gets the next number, b1#2.
    EXPECT_EQ(test::RecordText(*record),
              "round 1\n  A:s1 [B] +b1#1@B B.DEF -4 B.JING_ZHI 1 B.DMG 40\n"
              "round 2\n  A:-b1#1 B.DEF 4 B.JING_ZHI -1\n  A:s1 [B] +b1#2@B B.DEF -4 B.JING_ZHI 1 B.DMG 40\n");
    EXPECT_TRUE(record->isWin);
    EXPECT_EQ(test::HeroNamed(*record, "B").maxHpVal(), 65);
    EXPECT_EQ(test::HeroNamed(*record, "A").maxHpVal(), 140);
    // Drops the shared instance so that these rows do not reach other tests in the same process.
    // The EXPECT checks do not end the test on a mismatch, so this line is still reached after
    // one.
    DictDataManager::Release();
}

}  // namespace
}  // namespace PELQ
