/*
 * Checks the battle simulation by running small fights and comparing their records as text, and
 * checks separately how the input of a fight is put together. The Fight fixture holds the tables
 * and the input; a test fills both, calls Run and reads the result through RecordText, HeroNamed
 * or the record's own fields. Some tests stop after BattleLogic::Init, because the acting order
 * and the guids exist by then. The guid counter is shared by all fights of a process, so tests
 * compare guids relative to one another, or start a new process.
 */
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
        // The damage is attack times the skill's factor, which AddSkill sets to 1, so a slash
        // deals exactly the attack value: 30 attack gives DMG 30.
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
    // A is hit once, 100 - 20 = 80. B goes 50, 20, -10: hit points are not cut off at 0, and B
    // falls before its turn in round 2.
    EXPECT_EQ(test::HeroNamed(*record, "A").hp, 80);
    EXPECT_EQ(test::HeroNamed(*record, "B").hp, -10);
}

// Joins the names in acting order. It works on a logic that was only initialised as well as on
// that of a finished record.
std::string Order(const BattleLogic& logic) {
    std::string names;
    for (const BattleLogicHero* hero : logic.orderHeros) names += hero->Name;
    return names;
}

// Pins how ties come out, which is neither input order nor its plain reverse: in the last case B
// stays before E at 120, but C comes before A at 100. A stable sort would give "BEACD" there and
// "AB" in the first case, so changing the sort changes who strikes first.
TEST_F(Fight, TheActingOrderFollowsTheGivenSortForEqualSpeeds) {
    struct Case {
        std::vector<double> attackers;
        std::vector<double> defenders;
        std::string order;
    };
    for (const Case& c : {Case{{1, 1}, {}, "BA"}, Case{{1, 1, 1}, {}, "CBA"}, Case{{1, 1, 1}, {1, 1, 1}, "DEFABC"},
                          Case{{100, 120, 100, 90, 120}, {}, "BECAD"}}) {
        BattleInput battle;
        char name = 'A';
        // The letters run on from attackers to defenders, so three against three are ABC and DEF.
        for (const double speed : c.attackers) battle.attacks.push_back(Fast(std::string(1, name++), 0, 1, 0, speed));
        for (const double speed : c.defenders) battle.defences.push_back(Fast(std::string(1, name++), 0, 1, 0, speed));
        BattleLogic logic(tables);
        logic.Init(battle);
        EXPECT_EQ(Order(logic), c.order);
    }
}

TEST_F(Fight, ASpeedBuffLeavesTheActingOrder) {
    tables.AddBuff("haste", 5, 0, {"atk_speed"}, 100);
    DictHeroSkill::Model& haste = tables.AddSkill("haste");
    haste.buff_id = "haste";
    haste.target = 2;
    // The long cooldown keeps B from casting haste again, so round 2 shows its slash. There are no
    // defenders, so the slashes list no targets.
    haste.cd = 99;
    input.attacks.push_back(Fast("A", 0, 1000, 1, 20));
    input.attacks.push_back(Fast("B", 1, 1000, 1, 10, {"haste", "slash"}));
    const auto record = Run();
    // The buff's 100 alone exceeds A's speed of 20, yet B still acts second: the order is not
    // sorted again when a speed changes.
    EXPECT_EQ(Order(record->logic()), "AB");
    const std::string text = RecordText(*record);
    EXPECT_EQ(text.substr(0, text.find("round 3")),
              "round 1\n  A:slash\n  B:haste +haste#1@B B.ATK_SPEED 100\nround 2\n  A:slash\n  B:slash\n");
}

TEST_F(Fight, NoLaterFighterActsInTheRoundOfTheLastDefendersFall) {
    input.attacks.push_back(Fast("A", 0, 100, 50, 30));
    input.defences.push_back(Fast("B", 0, 50, 20, 20));
    input.attacks.push_back(Fast("C", 1, 100, 20, 10));
    const auto record = Run();
    // 50 damage against 50 hit points leaves exactly 0, which counts as fallen. Neither B nor the
    // attacker C gets a turn after that.
    EXPECT_EQ(RecordText(*record), "round 1\n  A:slash [B] B.DMG 50\n");
    EXPECT_TRUE(record->isWin);
    EXPECT_EQ(record->logic().RoundNum, 1);
}

TEST_F(Fight, AFightThatNobodyDecidesIsLostAfterNineteenActingRounds) {
    input.attacks.push_back(Fast("A", 0, 1000, 1, 10));
    input.defences.push_back(Fast("B", 0, 1000, 1, 5));
    const auto record = Run();
    // The twentieth round is recorded but nobody uses a skill in it; index 18 is round 19, the
    // last with both fighters acting. At 1 damage a hit nobody comes near losing 1000.
    EXPECT_EQ(record->roundExports.size(), 20u);
    EXPECT_EQ(record->roundExports[18].skillExports.size(), 2u);
    EXPECT_TRUE(record->roundExports[19].skillExports.empty());
    EXPECT_FALSE(record->isWin);
    EXPECT_EQ(record->logic().RoundNum, 20);
    EXPECT_EQ(record->logic().MaxRound, 20);
}

// An empty defending side does not count as beaten, so the fight is not won at the start.
TEST_F(Fight, WithoutDefendersTheFightRunsToItsLimitAndIsLost) {
    input.attacks.push_back(Fast("A", 0, 1000, 1, 10));
    const auto record = Run();
    EXPECT_EQ(record->roundExports.size(), 20u);
    EXPECT_FALSE(record->isWin);
}

TEST_F(Fight, APoisonTickAfterTheTimeLimitCanStillWin) {
    // B's 150 hit points take two losses of 100 (150, 50, -50). The spacing of 19 rounds puts the
    // second into round 20, where skills are no longer used but buffs still tick, and the win is
    // still counted.
    tables.AddBuff("poison", 30, 19, {"hp"}, -100);
    DictHeroSkill::Model& poison = tables.AddSkill("poison");
    poison.buff_id = "poison";
    poison.cd = 99;
    input.attacks.push_back(Fast("A", 0, 1000, 0, 10, {"poison"}));
    input.defences.push_back(Fast("B", 0, 150, 0, 5, {}));
    const auto record = Run();
    ASSERT_EQ(record->roundExports.size(), 20u);
    EXPECT_EQ(RecordText(*record).substr(RecordText(*record).find("round 20")), "round 20\n  A:~poison#1 B.DMG 100\n");
    EXPECT_TRUE(record->isWin);
}

TEST_F(Fight, FightersWhoEnterWithoutHitPointsLiveUntilHit) {
    InputHero spent = Fast("A", 0, 100, 30, 10);
    spent.hpPercent = 0;
    input.attacks.push_back(spent);
    input.defences.push_back(Fast("B", 0, 50, 20, 5));
    const auto record = Run();
    // The expected text is 54 characters long, so cutting at 60 also proves that the record ends
    // with round 1. A strikes first despite having no hit points and falls only to B's blow.
    EXPECT_EQ(RecordText(*record).substr(0, 60), "round 1\n  A:slash [B] B.DMG 30\n  B:slash [A] A.DMG 20\n");
    EXPECT_FALSE(record->isWin);
    // The share carried on is 0, not negative, even after a hit of 20.
    EXPECT_EQ(test::HeroNamed(*record, "A").CarriedHpPercent(), 0);
}

TEST_F(Fight, IdentifiersFollowOnFromFightToFight) {
    tables.AddBuff("mark", 1, 0, {"renshubiaoji"}, 1);
    // Fetches the row the fixture already made and gives it a buff.
    tables.AddSkill("slash", "atk").buff_id = "mark";
    input.attacks.push_back(Fast("A", 0, 100, 30, 10));
    input.defences.push_back(Fast("B", 0, 30, 20, 5));
    const auto first = Run();
    const auto second = Run();
    // Each fight draws three numbers: A, B and the mark, since B falls to the first blow of 30.
    // The second fight therefore starts at a + 3, and the next free number is a + 6.
    const std::int64_t a = test::HeroNamed(*first, "A").guid;
    EXPECT_EQ(test::HeroNamed(*first, "B").guid, a + 1);
    EXPECT_EQ(first->roundExports[0].skillExports[0].loadBuffs[0].buffGUID, a + 2);
    EXPECT_EQ(test::HeroNamed(*second, "A").guid, a + 3);
    EXPECT_EQ(BattleLogic::GET_GUID(), a + 6);
}

TEST(FightIdentifiers, TheFirstFighterOfAProcessIs9527) {
    // The threadsafe style runs the test binary anew for the child, so the counter is untouched by
    // fights of other tests. The fast style would fork with whatever count was reached. The exit
    // code carries the result back.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            test::FightTables tables;
            BattleInput input;
            input.attacks.push_back(Fighter("A", 0, 1, 0, {}));
            BattleLogic logic(tables);
            logic.Init(input);
            std::exit(logic.attacks[0]->guid == 9527 ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

TEST_F(Fight, TheSameInputGivesTheSameRecordDrawForDraw) {
    // Both formulas draw random numbers, "roll" for the damage and "chance" for whether a buff
    // takes hold, so one draw more or less would shift what follows.
    tables.AddStep("roll", "attack", "attackVal", "*", "random_val", "");
    tables.AddStep("roll", "gongshi_order", "1", "max", "defence", "defenceVal");
    tables.AddStep("chance", "random_val", "", "-", "defence", "unXuanyun");
    tables.AddBuff("stun", 1, 0, {"xuanyun"}, 1);
    tables.AddBuff("bleed", 3, 1, {"hp", "def"}, -5);
    const struct {
        const char* id;
        int strategy;
        const char* buff;
    } skills[] = {{"r1", 8, ""},      {"r2", 9, "bleed"}, {"r3", 10, ""},
                  {"r2f", 6, "stun"}, {"r3f", 7, ""},     {"nfr", 17, "bleed"}};
    for (const auto& skill : skills) {
        DictHeroSkill::Model& row = tables.AddSkill(skill.id, "roll");
        row.SelectStrategy = skill.strategy;
        row.buff_id = skill.buff;
        row.buff_radio_gongshi = "chance";
        row.cd = 2;
    }
    for (int i = 0; i < 6; ++i) {
        // The skills are dealt out in a ring, so A5 gets "nfr" and then "r1". Speeds overlap
        // between the sides, with A1 and D0 both at 11, so ties in the acting order are repeated
        // too.
        InputHero a = Fast("A" + std::to_string(i), i, 400, 40 + i, 10 + i, {skills[i].id, skills[(i + 1) % 6].id});
        a.inputAttribute.crit_radio = 0.2;
        a.inputAttribute.miss_radio = 0.1;
        a.inputAttribute.xixue_factor = 0.05;
        input.attacks.push_back(a);
        InputHero d = Fast("D" + std::to_string(i), i, 400, 42 + i, 11 + i, {skills[(i + 2) % 6].id, "slash"});
        d.inputAttribute.unxuanyun = 0.3;
        input.defences.push_back(d);
    }
    input.seed = 20240601;
    const auto first = Run();
    const std::string text = RecordText(*first);
    // The guids of the second run are higher, but RecordText replaces them with names and numbers,
    // so equal text means an equal fight.
    EXPECT_EQ(RecordText(*Run()), text);
    input.seed = 20240602;
    EXPECT_NE(RecordText(*Run()), text);
    // The later records took the memory of those gone before them, never of one still held.
    EXPECT_EQ(RecordText(*first), text);
}

TEST_F(Fight, TheRecordKeepsItsFightReadable) {
    tables.AddBuff("mark", 1, 0, {"renshubiaoji"}, 1);
    tables.AddSkill("slash", "atk").buff_id = "mark";
    input.attacks.push_back(Fast("A", 0, 100, 30, 10));
    input.defences.push_back(Fast("B", 0, 30, 20, 5));
    auto logic = std::make_unique<BattleLogic>(tables);
    logic->Init(input);
    // Process takes over the logic, so from here on the fight is reached through the record.
    const auto record = BattleLogic::Process(std::move(logic));
    const BattleLogicOneSkillExport& action = record->roundExports[0].skillExports[0];
    EXPECT_EQ(action.skill->modelData().name, "slash");
    EXPECT_EQ(action.props[0].sourceBuff->modelData().id, "mark");
    EXPECT_EQ(record->logic().GetHeroByGUID(action.attackGUID)->modelData().id, "hero");
    // False asks for a defender, and B fell to the single blow of 30; true finds the attacker A
    // still standing.
    EXPECT_EQ(record->logic().GetTargetHero(false), nullptr);
    EXPECT_EQ(record->logic().GetTargetHero(true)->Name, "A");
    EXPECT_EQ(record->logic().battleInput.attackHeroIds(), std::vector<std::string>{"hero"});
}

TEST_F(Fight, RecordingOutsideARunningFightIsRefused) {
    input.attacks.push_back(Fast("A", 0, 100, 30, 10));
    BattleLogic logic(tables);
    logic.Init(input);
    // Init prepares the fighters but starts no fight, so there is nothing yet to add a round or an
    // action to.
    EXPECT_THROW(logic.AddRoundExport(), BattleError);
    EXPECT_THROW(logic.AddSkillExport({}), BattleError);
}

TEST(BattleInput, AFormationLeavesOutEmptySlotsAndHeroesNoLongerOwned) {
    const std::vector<std::string> slots{"h1", "", "h3", "sold", "", "h6"};
    std::vector<InputHero> side;
    // The callback would build a fighter even for an empty id, so it is AddSlots that drops the
    // empty slots. Those left keep their slot number, not their place in the result: h3 stays at 2
    // and h6 at 5.
    BattleInput::AddSlots(side, slots, [](const std::string& id, int pos) -> std::optional<InputHero> {
        if (id == "sold") return std::nullopt;
        return Fighter(id, pos, 1, 0, {}, id);
    });
    ASSERT_EQ(side.size(), 3u);
    EXPECT_EQ(side[1].heroId, "h3");
    EXPECT_EQ(side[1].pos, 2);
    EXPECT_EQ(side[2].pos, 5);
}

TEST(BattleInput, AnEnemyTakesItsRowsValuesAndTheSkillsItsStarsReach) {
    DictChapterEnemy::Model enemy;
    enemy.name = "山贼";
    enemy.hero_id = "bandit";
    enemy.level = 7;
    enemy.skill_lev = 99;
    enemy.attack = 30;
    enemy.defence = 12;
    enemy.hp = 500;
    enemy.mp = 40;
    enemy.jingu = 5;
    enemy.weapon_factor = 3;
    enemy.star_lev = 2;
    enemy.attack_speed = 1.5;
    enemy.unxuruo = 0.25;
    DictHeroSkill::Model late, early, starred;
    late.id = "late";
    late.weigth = 9;
    early.id = "early";
    early.weigth = 1;
    // The enemy has 2 stars: a skill that needs 2 is included, one that needs 3 is not.
    early.hero_star = 2;
    starred.id = "starred";
    starred.hero_star = 3;
    const std::vector<const DictHeroSkill::Model*> skills{&late, &starred, &early};
    BattleInput input;
    const InputHero& hero = input.AddDefence(enemy, 4, skills);
    EXPECT_EQ(&hero, &input.defences.back());
    EXPECT_EQ(hero.heroId, "bandit");
    EXPECT_EQ(hero.Name, "山贼");
    EXPECT_EQ(hero.pos, 4);
    EXPECT_EQ(hero.starLev, 2);
    EXPECT_EQ(hero.hpPercent, 1);
    NormalAttributeData expected;
    expected.phy_attack = 30;
    expected.pyh_def = 12;
    expected.add_maxhp = 500;
    expected.add_maxmp = 40;
    expected.jinggu = 5;
    expected.weaponFactor = 3;
    expected.attack_speed = 1.5;
    expected.unxuruo = 0.25;
    // Compares the whole set of attributes, so a value copied into the wrong field fails as well
    // as a missing one.
    EXPECT_EQ(hero.inputAttribute, expected);
    ASSERT_EQ(hero.skillInfos.size(), 2u);
    EXPECT_EQ(hero.skillInfos[0].skillId, "early");
    // The skill level comes from the enemy's level 7, not from its skill_lev of 99. The order
    // comes from weigth, which puts "early" (1) before "late" (9) although the list names them the
    // other way round.
    EXPECT_EQ(hero.skillInfos[0].skillLev, 7);
    EXPECT_EQ(hero.skillInfos[1].skillId, "late");
    EXPECT_EQ(hero.skillInfos[1].skillOrder, 9);
}

TEST(BattleInput, SkillsAreTriedByOrderAndEqualOrdersKeepTheirPlace) {
    InputHero hero;
    // b1 and b2 share order 2 and must stay in this sequence, so the sort has to be stable.
    hero.skillInfos = {{"c", 1, 3}, {"a", 1, 1}, {"b1", 1, 2}, {"b2", 1, 2}};
    hero.SortSkills();
    std::string ids;
    for (const InputSkill& skill : hero.skillInfos) ids += skill.skillId + " ";
    EXPECT_EQ(ids, "a b1 b2 c ");
}

}  // namespace
}  // namespace PELQ
