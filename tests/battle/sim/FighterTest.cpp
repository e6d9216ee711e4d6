/*
 * Checks how a fighter's numbers are formed and changed: the attribute cell with its cached
 * single-precision value, the attributes a fighter gets when a fight is set up, and the operations
 * that hurt, heal or charm it. The cell tests stand alone, while the others fill the test tables
 * and a BattleInput, call Init on a BattleLogic and read the fighters from its attacks and
 * defences. Init has to come first, because those lists are filled by it. The fighters share that
 * BattleLogic, which supplies the random draws and holds isOver and isWin.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "battle/sim/BattleLogicHero.h"
#include "battle/sim/DataAttribute.h"
#include "tests/battle/sim/FightFixture.h"

namespace PELQ {
namespace {

using test::Fighter;

// The floor of 0 applies to the result, not to the stored sum: 100 - 150 reads as 0, yet adding
// 100 gives 50 and not 100, which the ratio raises to 60.
TEST(DataAttribute, NeverFallsBelowZeroBeforeItsRatioAndKeepsSinglePrecision) {
    DataAttribute cell;
    cell.Init(100);
    cell.AddNormalVal(-150);
    EXPECT_EQ(cell.value(), 0);
    cell.AddNormalVal(100);
    cell.AddCurrentRadio(0.2);
    EXPECT_DOUBLE_EQ(cell.value(), 50 * 1.2);

    DataAttribute big;
    // 16777216 is 2^24, above which floats lie 2 apart, so the added 1 is lost in rounding.
    big.Init(16777216.0);
    big.AddNormalVal(1);
    EXPECT_EQ(big.value(), 16777216.0);
    DataAttribute small;
    small.Init(0.1);
    EXPECT_EQ(small.value(), static_cast<double>(0.1f));
    EXPECT_EQ(small.ToString(), " baseHeroValue:0.1");
}

// Setting the base leaves the cache as it was. Even an addition of 0 renews it, so code that
// writes the base directly sees the old value until then.
TEST(DataAttribute, WritingTheBaseDirectlyKeepsTheCachedValue) {
    DataAttribute cell;
    cell.Init(10);
    EXPECT_EQ(cell.value(), 10);
    cell.baseHeroValue(20);
    EXPECT_EQ(cell.value(), 10);
    cell.AddNormalVal(0);
    EXPECT_EQ(cell.value(), 20);
}

TEST(DataAttribute, HugeSumsRoundToTheLargestFloatOrAnInfinity) {
    EXPECT_EQ(ToSingle(1e300), std::numeric_limits<float>::infinity());
    EXPECT_EQ(ToSingle(-1e300), -std::numeric_limits<float>::infinity());
    // This number lies slightly above the largest float but close enough to round down to it
    // instead of overflowing.
    EXPECT_EQ(ToSingle(3.4028235e38), std::numeric_limits<float>::max());
    EXPECT_TRUE(std::isnan(ToSingle(std::nan(""))));
}

// Builds a one-fighter fight with the given quality factors and reads the fighter back.
class Qualities : public testing::Test {
protected:
    Qualities() {
        tables.SetConfig("battle_shuxin2attack", "2");
        tables.SetConfig("battle_shuxin2hp", "10");
        tables.SetConfig("battle_shuxin2fangyu", "1");
        tables.SetConfig("battle_shuxin2mp", "5");
    }

    // Each call replaces the fight, so a hero returned earlier must not be used after the next
    // call. The fighter's own hit points and attack are 0, which leaves the qualities and factors
    // as the only source of the results.
    BattleLogicHero& Build(int heroType) {
        tables.AddHero("typed", heroType);
        InputHero hero = Fighter("H", 0, 0, 0, {}, "typed");
        hero.inputAttribute.jinggu = 100;
        hero.inputAttribute.shenfa = 50;
        hero.inputAttribute.neili = 20;
        logic = std::make_unique<BattleLogic>(tables);
        BattleInput input;
        input.attacks.push_back(hero);
        logic->Init(input);
        return *logic->attacks[0];
    }

    test::FightTables tables;
    std::unique_ptr<BattleLogic> logic;
};

TEST_F(Qualities, TheHeroTypeDecidesWhatTheQualitiesGive) {
    struct Case {
        int heroType;
        double attack, defence, hp, mp;
    };
    // With jinggu 100, shenfa 50 and neili 20, types 1 to 3 take attack from one quality each: 100
    // * 2, 50 * 2 and 20 * 2. Type 4 takes it from the sum, 170 * 2 = 340, and gets half of the
    // other values. Types 5 and 0 get nothing.
    for (const Case& c : {Case{1, 200, 50, 1000, 100}, Case{2, 100, 50, 1000, 100}, Case{3, 40, 50, 1000, 100},
                          Case{4, 340, 25, 500, 50}, Case{5, 0, 0, 0, 0}, Case{0, 0, 0, 0, 0}}) {
        SCOPED_TRACE(c.heroType);
        const BattleLogicHero& hero = Build(c.heroType);
        EXPECT_EQ(hero.attackVal(), c.attack);
        EXPECT_EQ(hero.defenceVal(), c.defence);
        EXPECT_EQ(hero.maxHpVal(), c.hp);
        EXPECT_EQ(hero.maxMpVal(), c.mp);
        EXPECT_EQ(hero.hp, c.hp);
        EXPECT_EQ(hero.initHp, c.hp);
    }
}

// The factor is rounded to a float but the product stays a double: 100 * 0.1f is about
// 10.00000015, which the exact comparison tells from 10.
TEST_F(Qualities, FactorsAreSinglePrecision) {
    tables.SetConfig("battle_shuxin2attack", "0.1");
    const BattleLogicHero& hero = Build(1);
    EXPECT_EQ(hero.attackVal(), 100 * static_cast<double>(0.1f));
}

TEST_F(Qualities, AFactorThatIsNoNumberStopsTheFight) {
    tables.SetConfig("battle_shuxin2mp", "viel");
    EXPECT_THROW(Build(1), BattleError);
}

// initHp follows the share as well, 200 * 0.25 = 50, and is not the maximum. Attack adds
// mag_attack and phy_attack, 7 + 8 = 15. Position 4 is row 1 and column 1, both counted from 0.
TEST(Fighter, StartsAtItsShareOfHitPointsAndMana) {
    test::FightTables tables;
    InputHero input = Fighter("H", 4, 200, 0, {});
    input.hpPercent = 0.25;
    input.mpPercent = 0.5;
    input.inputAttribute.add_maxmp = 30;
    input.inputAttribute.mag_attack = 7;
    input.inputAttribute.phy_attack = 8;
    input.inputAttribute.crit_radio = 0.3;
    input.inputAttribute.unjinggu = 0.4;
    input.starLev = 3;
    BattleLogic logic(tables);
    BattleInput battle;
    battle.defences.push_back(input);
    logic.Init(battle);
    const BattleLogicHero& hero = *logic.defences[0];
    EXPECT_EQ(hero.hp, 50);
    EXPECT_EQ(hero.initHp, 50);
    EXPECT_EQ(hero.mp, 15);
    EXPECT_EQ(hero.attackVal(), 15);
    EXPECT_EQ(hero.critRadio, 0.3);
    EXPECT_EQ(hero.unjingu, 0.4);
    EXPECT_EQ(hero.statLev, 3);
    EXPECT_EQ(hero.row(), 1);
    EXPECT_EQ(hero.col(), 1);
    EXPECT_FALSE(hero.isPlayer);
    EXPECT_TRUE(hero.enemyIsPlayer);
}

TEST(Fighter, AMissingHeroOrSkillRowOrARepeatedSkillIsAnInputError) {
    test::FightTables tables;
    // With "s" present, the third input can fail only for naming it twice, not for a missing row.
    tables.AddSkill("s");
    for (const InputHero& input :
         {Fighter("H", 0, 1, 0, {}, "nobody"), Fighter("H", 0, 1, 0, {"unknown"}), Fighter("H", 0, 1, 0, {"s", "s"})}) {
        BattleLogic logic(tables);
        BattleInput battle;
        battle.attacks.push_back(input);
        EXPECT_THROW(logic.Init(battle), BattleError);
    }
}

// One attacker and one defender, for calling the fighters' operations directly.
class Duel : public testing::Test {
protected:
    Duel() : logic(tables) {
        BattleInput input;
        input.seed = 42;
        input.attacks.push_back(Fighter("A", 0, 100, 10, {}));
        input.defences.push_back(Fighter("B", 0, 100, 10, {}));
        logic.Init(input);
    }

    BattleLogicHero& a() { return *logic.attacks[0]; }
    BattleLogicHero& b() { return *logic.defences[0]; }

    // logic is constructed from tables, so tables has to stay declared before it.
    test::FightTables tables;
    BattleLogic logic;
};

TEST_F(Duel, CriticalHitsMultiplyAndTheRecordTruncates) {
    a().critRadio = 1;
    a().critDamagePercentAdd = 0.5;
    BattleLogicExportProp entry;
    b().OnDMG(a(), 33.3, entry);
    EXPECT_TRUE(entry.isCrit);
    // 33.3 * 1.5 = 49.95; the record drops the fraction, while the hit points lose the full
    // amount.
    EXPECT_EQ(entry.value, 49);
    EXPECT_EQ(entry.propID, DictHeroExportPropEnum::DMG);
    EXPECT_DOUBLE_EQ(b().hp, 100 - 33.3 * 1.5);
}

// twin repeats the fight's random sequence from the same seed, so the two stay equal only if each
// hit takes exactly one draw, even at chance 0. Skipping that draw would shift the later results
// of a seeded fight.
TEST_F(Duel, TheCriticalDrawIsMadeAtChanceZeroAndAChanceEqualToTheDrawHits) {
    RandomUtil twin;
    twin.SetSeed(42);
    const double first = twin.value();
    a().critRadio = first;
    BattleLogicExportProp entry;
    b().OnDMG(a(), 10, entry);
    EXPECT_TRUE(entry.isCrit);
    a().critRadio = 0;
    b().OnDMG(a(), 10, entry);
    twin.value();  // the second hit's draw
    EXPECT_EQ(logic.randomUtil.value(), twin.value());
}

TEST_F(Duel, DamageSaturatesInTheRecord) {
    BattleLogicExportProp entry;
    b().OnDMG(a(), 1e30, entry);
    // Converting 1e30 straight to int would be undefined in C++, so the record has to be limited
    // to the largest int first.
    EXPECT_EQ(entry.value, 2147483647);
    EXPECT_TRUE(b().IsDead);
}

TEST_F(Duel, HealsStopAtTheMaximumButTheRecordShowsTheWholeHeal) {
    b().hp = 80;
    BattleLogicExportProp entry;
    b().OnTreat(a(), 50.7, entry);
    EXPECT_EQ(b().hp, 100);
    EXPECT_EQ(entry.value, 50);
    EXPECT_EQ(entry.propID, DictHeroExportPropEnum::ADDHP);
    b().hp = 90;
    b().OnAttackXixue(30);
    EXPECT_EQ(b().hp, 100);
}

TEST_F(Duel, TheDeadStayDeadAndCarryNothing) {
    BattleLogicExportProp entry;
    b().OnDMG(a(), 150, entry);
    EXPECT_TRUE(b().IsDead);
    EXPECT_TRUE(logic.isOver);
    EXPECT_TRUE(logic.isWin);
    b().OnTreat(a(), 500, entry);
    // Healing still raises the hit points of a dead fighter, so hp above 0 does not mean alive;
    // IsDead decides, and it also makes the carried share 0.
    EXPECT_EQ(b().hp, 100);
    EXPECT_TRUE(b().IsDead);
    EXPECT_EQ(b().CarriedHpPercent(), 0);

    a().hp = 130;
    EXPECT_EQ(a().CarriedHpPercent(), 1);
    a().hp = 25;
    EXPECT_EQ(a().CarriedHpPercent(), 0.25);
    // A maximum of 0 must give a share of 0, where a plain 0 / 0 would give not-a-number.
    a().maxHP.Init(0);
    a().hp = 0;
    EXPECT_EQ(a().CarriedHpPercent(), 0);
}

// isWin is not frozen once the fight is over. B's death sets it, A's death clears it, and one more
// hit on the dead B sets it again.
TEST_F(Duel, TheLastWipeDecides) {
    BattleLogicExportProp entry;
    b().OnDMG(a(), 150, entry);
    a().OnDMG(b(), 150, entry);
    EXPECT_TRUE(logic.isOver);
    EXPECT_FALSE(logic.isWin);
    b().OnDMG(a(), 1, entry);
    EXPECT_TRUE(logic.isWin);
}

// Charms are counted, not switched: after two AddMeihuo calls the first DesMeihuo changes nothing
// and the second restores the normal enemy side.
TEST_F(Duel, CharmTurnsAFighterOnItsOwnSideUntilEveryCharmHasEnded) {
    a().AddMeihuo();
    a().AddMeihuo();
    EXPECT_TRUE(a().enemyIsPlayer);
    a().DesMeihuo();
    EXPECT_TRUE(a().enemyIsPlayer);
    a().DesMeihuo();
    EXPECT_FALSE(a().enemyIsPlayer);
}

}  // namespace
}  // namespace PELQ
