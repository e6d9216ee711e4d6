/*
 * Checks what buffs do to a fighter, first applied by hand and then inside whole fights. BuffOnB
 * loads, ticks and unloads single buffs on a defender and compares its values with the entries
 * written to the skill record. Buffs gives skills a buff to carry, runs a complete fight and
 * compares its first rounds as text. In that text + loads a buff, ~ is a tick and - takes it off,
 * and the number after # tells apart several uses of the same buff.
 */
#include <functional>

#include <gtest/gtest.h>

#include "battle/sim/BattleLogicBuff.h"
#include "battle/sim/BattleLogicHero.h"
#include "battle/sim/BattleLogicSkill.h"
#include "tests/battle/sim/FightFixture.h"
#include "tests/support/LogCapture.h"

namespace PELQ {
namespace {

using Kind = DictHeroExportPropEnum;
using test::Fighter;
using test::RecordText;

std::string Rounds(const BattleLogicExport& record, int last) {
    // Cuts the text before the heading of the next round, so later rounds may hold anything. The
    // line end in the search keeps round 1 from matching round 10. When that heading is missing,
    // the whole text is returned.
    const std::string text = RecordText(record);
    return text.substr(0, text.find("round " + std::to_string(last + 1) + "\n"));
}

// Puts buffs on B by hand, outside a running fight.
class BuffOnB : public testing::Test {
protected:
    BuffOnB() : logic(tables) {}

    void Build() {
        BattleInput input;
        input.attacks.push_back(Fighter("A", 0, 100, 0, {}));
        // Buff values grow with the level of the hero who puts them on; the burn test counts on
        // this 5.
        input.attacks.back().level = 5;
        input.defences.push_back(Fighter("B", 0, 100, 0, {}));
        logic.Init(input);
    }

    BattleLogicHero& a() { return *logic.attacks[0]; }
    BattleLogicHero& b() { return *logic.defences[0]; }

    test::FightTables tables;
    BattleLogic logic;
};

TEST_F(BuffOnB, EveryKeyChangesItsValueAndTakesItBackWithItsOwnRecord) {
    using Read = std::function<double(const BattleLogicHero&)>;
    // on is the value read while the buff is loaded; endValue is the number recorded when it is
    // taken off, which for some keys is not the negative.
    struct Case {
        const char* key;
        Kind kind;
        Read read;
        double on;
        double endValue;
    };
    const auto counter = [](int BattleLogicHero::*field) {
        return [field](const BattleLogicHero& h) { return double(h.*field); };
    };
    const auto ratio = [](double BattleLogicHero::*field) {
        return [field](const BattleLogicHero& h) { return h.*field; };
    };
    using H = BattleLogicHero;
    // Every buff has strength 2. Plain values read 2, the maximum goes from 100 to 102, and the
    // percent form gives 100 * (1 + 2) = 300. Status counters rise by 1 per application, although
    // the record still says 2. At the end xuruo, cloaking and renshubiaoji record 2 where the
    // others record -2.
    const Case cases[] = {
        {"def", Kind::DEF, [](const H& h) { return h.defenceVal(); }, 2, -2},
        {"atk", Kind::ATK, [](const H& h) { return h.attackVal(); }, 2, -2},
        {"atk_speed", Kind::ATK_SPEED, [](const H& h) { return h.attackSpeedVal(); }, 2, -2},
        {"shenfa", Kind::SHEN_FA, [](const H& h) { return h.shenfaVal(); }, 2, -2},
        {"neili", Kind::NEI_LI, [](const H& h) { return h.neiliVal(); }, 2, -2},
        {"hp_max", Kind::HpMax, [](const H& h) { return h.maxHpVal(); }, 102, -2},
        {"hp_max_percent", Kind::HpMaxPercent, [](const H& h) { return h.maxHpVal(); }, 300, -2},
        {"shanbi", Kind::SHAN_BI, ratio(&H::miss_radio), 2, -2},
        {"crit_radio", Kind::CritRadio, ratio(&H::critRadio), 2, -2},
        {"crit_damage_percent", Kind::CritDamagePercent, ratio(&H::critDamagePercentAdd), 2, -2},
        {"unjingu", Kind::JinguKangxing, ratio(&H::unjingu), 2, -2},
        {"unXuanyun", Kind::XunyunKangxing, ratio(&H::unXuanyun), 2, -2},
        {"unHunshui", Kind::HunshuiKangxing, ratio(&H::unHunshui), 2, -2},
        {"unXuruo", Kind::XuruoKangxing, ratio(&H::unXuruo), 2, -2},
        {"unMeihuo", Kind::MeihuoKangxing, ratio(&H::unMeihuo), 2, -2},
        {"unJinfa", Kind::JinfaKangxing, ratio(&H::unJinfa), 2, -2},
        {"unFengyin", Kind::FengyinKangxing, ratio(&H::unFengyin), 2, -2},
        {"xixue_factor", Kind::XIXUE_Factor, ratio(&H::xixue_factor), 2, -2},
        {"jingzhi", Kind::JING_ZHI, counter(&H::jingzhi), 1, -2},
        {"xuanyun", Kind::Xuanyun, counter(&H::xuanyun), 1, -2},
        {"hunshui", Kind::HunShui, counter(&H::hunshui), 1, -2},
        {"fengyin", Kind::Fengyin, counter(&H::fengyin), 1, -2},
        {"meihuo", Kind::Meihuo, counter(&H::meihuo), 1, -2},
        {"jinfa", Kind::JinFa, counter(&H::jinfa), 1, -2},
        {"xuruo", Kind::XuRuo, counter(&H::xuruo), 1, 2},
        {"cloaking", Kind::CLOAKING, counter(&H::cloaking), 1, 2},
        {"renshubiaoji", Kind::RENSHUBIAOJI, counter(&H::renshubiaoji), 1, 2},
    };
    for (const Case& c : cases) tables.AddBuff(c.key, 3, 0, {c.key}, 2);
    Build();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const double before = c.read(b());
        BattleLogicBuff& buff = logic.CreateBuff(c.key);
        BattleLogicOneSkillExport on;
        buff.LoadBuff(a(), b(), on);
        EXPECT_EQ(c.read(b()), c.on);
        ASSERT_EQ(on.props.size(), 1u);
        EXPECT_EQ(on.props[0].propID, c.kind);
        EXPECT_EQ(on.props[0].value, 2);
        EXPECT_EQ(on.props[0].sourceBuff, &buff);
        EXPECT_EQ(on.props[0].attackGUID, a().guid);
        EXPECT_EQ(on.props[0].defenceGUID, b().guid);
        EXPECT_TRUE(buff.IsOn());

        BattleLogicOneSkillExport off;
        buff.UnLoadBuff(off);
        EXPECT_EQ(c.read(b()), before);
        ASSERT_EQ(off.props.size(), 1u);
        EXPECT_EQ(off.props[0].propID, c.kind);
        EXPECT_EQ(off.props[0].value, c.endValue);
        EXPECT_EQ(off.unloadBuffs, RecordList<std::int64_t>{buff.guid});
        EXPECT_FALSE(buff.IsOn());
    }
    EXPECT_TRUE(b().enemyIsPlayer);
}

TEST_F(BuffOnB, HitPointsHealOrHurtUnlessSealedAndEndWithoutAnEntry) {
    tables.AddBuff("mend", 3, 0, {"hp"}, 30);
    tables.AddBuff("burn", 3, 0, {"hp"}, -3, -2);
    tables.AddBuff("seal", 3, 0, {"fengyin"}, 1);
    Build();
    b().hp = 50;
    BattleLogicOneSkillExport data;
    // Strength -3 plus 5 levels of -2 is -13, recorded as 13 points of damage.
    BattleLogicBuff& burn = logic.CreateBuff("burn");
    burn.LoadBuff(a(), b(), data);
    logic.CreateBuff("mend").LoadBuff(a(), b(), data);
    logic.CreateBuff("seal").LoadBuff(a(), b(), data);
    logic.CreateBuff("burn").LoadBuff(a(), b(), data);
    // Four buffs were loaded but only three wrote an entry: the last burn meets the seal and
    // leaves the hit points alone, 50 - 13 + 30 = 67.
    ASSERT_EQ(data.props.size(), 3u);
    EXPECT_EQ(data.props[0].propID, Kind::DMG);
    EXPECT_EQ(data.props[0].value, 13);
    EXPECT_EQ(data.props[1].propID, Kind::ADDHP);
    EXPECT_EQ(data.props[1].value, 30);
    EXPECT_EQ(data.props[2].propID, Kind::Fengyin);
    EXPECT_EQ(b().hp, 50 - 13 + 30);
    EXPECT_EQ(data.loadBuffs.size(), 4u);
    EXPECT_EQ(data.loadBuffs[3].buffId, "burn");
    BattleLogicOneSkillExport off;
    burn.UnLoadBuff(off);
    EXPECT_TRUE(off.props.empty());
    EXPECT_EQ(off.unloadBuffs, RecordList<std::int64_t>{burn.guid});
}

TEST_F(BuffOnB, HitPointsAboveALoweredMaximumStayUntilTheNextHeal) {
    tables.AddBuff("vigour", 3, 0, {"hp_max"}, 50);
    tables.AddBuff("mend", 3, 0, {"hp"}, 1);
    Build();
    BattleLogicOneSkillExport data;
    BattleLogicBuff& vigour = logic.CreateBuff("vigour");
    vigour.LoadBuff(a(), b(), data);
    b().hp = 140;
    vigour.UnLoadBuff(data);
    // The maximum is back at 100, but unloading does not cut hit points. The next heal takes them
    // to 141 and limits them to 100.
    EXPECT_EQ(b().hp, 140);
    logic.CreateBuff("mend").LoadBuff(a(), b(), data);
    EXPECT_EQ(b().hp, 100);
}

TEST_F(BuffOnB, AnUnsupportedKeyChangesNothingAndSaysSoAtEachApplication) {
    // The key differs from the supported unXuanyun only in the case of one letter. The def beside
    // it shows that an unsupported key does not stop the other keys of the buff.
    tables.AddBuff("odd", 3, 1, {"unxuanyun", "def"}, 4);
    Build();
    test::LogCapture log;
    BattleLogicBuff& buff = logic.CreateBuff("odd");
    BattleLogicOneSkillExport on;
    buff.LoadBuff(a(), b(), on);
    buff.EffectOnce(on);
    BattleLogicOneSkillExport off;
    buff.UnLoadBuff(off);
    // One message for the load and one for the tick. def adds 4 both times, so the end takes back
    // 8.
    EXPECT_EQ(log.Errors().size(), 2u);
    EXPECT_NE(log.Errors()[0].find("不支持buff prop:unxuanyun"), std::string::npos);
    EXPECT_EQ(on.props.size(), 2u);
    ASSERT_EQ(off.props.size(), 1u);
    EXPECT_EQ(off.props[0].value, -8);
    EXPECT_EQ(b().defenceVal(), 0);
}

TEST_F(BuffOnB, MissingRowsStopTheFight) {
    tables.AddBuff("hollow", 1, 0, {"def"}, 1).buff_props.push_back("gone");
    Build();
    BattleLogicOneSkillExport data;
    EXPECT_THROW(logic.CreateBuff("absent").LoadBuff(a(), b(), data), BattleError);
    EXPECT_THROW(logic.CreateBuff("hollow").LoadBuff(a(), b(), data), BattleError);
}

// Fights in which A puts buffs on B with skills that deal no damage.
class Buffs : public testing::Test {
protected:
    Buffs() {
        tables.AddConstant("ten", 10);
        tables.AddSkill("hit", "ten");
    }

    // The long cooldown of 99 keeps a skill to a single use within the rounds compared. The row is
    // returned so that a test can adjust further columns.
    DictHeroSkill::Model& Caster(const std::string& skill, const std::string& buff, int cd = 99) {
        DictHeroSkill::Model& row = tables.AddSkill(skill);
        row.buff_id = buff;
        row.cd = cd;
        return row;
    }

    std::unique_ptr<BattleLogicExport> Run() { return BattleLogic::Fight(tables, input); }

    test::FightTables tables;
    BattleInput input;
};

TEST_F(Buffs, ABuffWithoutDurationIsPutOnAndTakenOffInOneAction) {
    // With a duration of 0 the buff ends within the action that loads it, so both sets of entries
    // stand in one line and cancel out.
    tables.AddBuff("flash", 0, 0, {"atk", "def"}, 5);
    Caster("flash", "flash");
    input.attacks.push_back(Fighter("A", 0, 100, 0, {"flash"}));
    input.defences.push_back(Fighter("B", 0, 100, 0, {}));
    EXPECT_EQ(Rounds(*Run(), 2),
              "round 1\n  A:flash +flash#1@B B.ATK 5 B.DEF 5 B.ATK -5 B.DEF -5 -flash#1\n"
              "round 2\n");
}

TEST_F(Buffs, ATickingBuffAppliesAtLoadAndAtEachTickAndTakesBackTheSum) {
    // Duration 3 and interval 1: loaded in round 1, ticking in 2 and 3, ended in 4 without a third
    // tick. Three applications of 30 are taken back as 90.
    tables.AddBuff("rage", 3, 1, {"atk"}, 30);
    Caster("rage", "rage");
    input.attacks.push_back(Fighter("A", 0, 100, 0, {"rage"}));
    input.defences.push_back(Fighter("B", 0, 100, 0, {}));
    const auto record = Run();
    EXPECT_EQ(Rounds(*record, 5),
              "round 1\n  A:rage +rage#1@B B.ATK 30\n"
              "round 2\n  A:~rage#1 B.ATK 30\n"
              "round 3\n  A:~rage#1 B.ATK 30\n"
              "round 4\n  A:-rage#1 B.ATK -90\n"
              "round 5\n");
    EXPECT_EQ(test::HeroNamed(*record, "B").attackVal(), 0);
}

TEST_F(Buffs, TicksEndWithTheBuffButATickInTheRoundOfTheEndComesFirst) {
    // Both tick in round 3. late ends a round later, in 4, while even ends in round 3 itself,
    // after its tick; each has applied 1 twice and takes back 2.
    tables.AddBuff("late", 3, 2, {"def"}, 1);
    tables.AddBuff("even", 2, 2, {"def"}, 1);
    Caster("late", "late");
    Caster("even", "even");
    input.attacks.push_back(Fighter("A", 0, 100, 0, {"late"}, 30.0));
    input.attacks.push_back(Fighter("C", 1, 100, 0, {"even"}, 20.0));
    input.defences.push_back(Fighter("B", 0, 100, 0, {}));
    const auto record = Run();
    EXPECT_EQ(Rounds(*record, 5),
              "round 1\n  A:late +late#1@B B.DEF 1\n  C:even +even#1@B B.DEF 1\n"
              "round 2\n"
              "round 3\n  A:~late#1 B.DEF 1\n  C:~even#1 B.DEF 1\n  C:-even#1 B.DEF -2\n"
              "round 4\n  A:-late#1 B.DEF -2\n"
              "round 5\n");
}

TEST_F(Buffs, AStatusRaisedAtEveryTickIsLoweredAsOftenAtTheEnd) {
    // The counter climbs to 3 by round 3. It must fall by 3 in one go, or B would stay stunned; B
    // acts in round 4 itself, right after the end.
    tables.AddBuff("daze", 3, 1, {"xuanyun"}, 1);
    Caster("daze", "daze");
    input.attacks.push_back(Fighter("A", 0, 100, 0, {"daze"}, 10.0));
    input.defences.push_back(Fighter("B", 0, 100, 0, {"hit"}));
    const auto record = Run();
    EXPECT_EQ(Rounds(*record, 5),
              "round 1\n  A:daze +daze#1@B B.Xuanyun 1\n"
              "round 2\n  A:~daze#1 B.Xuanyun 1\n"
              "round 3\n  A:~daze#1 B.Xuanyun 1\n"
              "round 4\n  A:-daze#1 B.Xuanyun -3\n  B:hit [A] A.DMG 10\n"
              "round 5\n  B:hit [A] A.DMG 10\n");
    EXPECT_EQ(test::HeroNamed(*record, "B").xuanyun, 0);
}

TEST_F(Buffs, TwoStunsEndOnTheirOwnAndTheTargetActsOnceBothHaveEnded) {
    tables.AddBuff("stun", 2, 0, {"xuanyun"}, 1);
    Caster("stun", "stun");
    // The second skill loads the same buff one round later, as stun#2. The counter goes 1, 2, 1,
    // 0, so B is held through round 3, when only the first stun is gone, and strikes in round 4.
    Caster("stun later", "stun", 99).SelectStrategy = 1;
    tables.AddBuff("nap", 1, 0, {"hunshui"}, 1);
    Caster("nap", "nap");
    InputHero slow = Fighter("C", 1, 100, 0, {"nap", "stun later"});
    slow.inputAttribute.attack_speed = 20;
    input.attacks.push_back(Fighter("A", 0, 100, 0, {"stun"}, 30.0));
    input.attacks.push_back(slow);
    input.defences.push_back(Fighter("B", 0, 100, 0, {"hit"}));
    const auto record = Run();
    EXPECT_EQ(Rounds(*record, 4),
              "round 1\n  A:stun +stun#1@B B.Xuanyun 1\n  C:nap +nap#1@B B.HunShui 1\n"
              "round 2\n  C:-nap#1 B.HunShui -1\n  C:stun later +stun#2@B B.Xuanyun 1\n"
              "round 3\n  A:-stun#1 B.Xuanyun -1\n"
              "round 4\n  C:-stun#2 B.Xuanyun -1\n  B:hit [A] A.DMG 10\n");
}

TEST_F(Buffs, ADamageOverTimeOnASealedTargetStillTicksWithoutEntries) {
    tables.AddBuff("poison", 3, 1, {"hp"}, -7);
    // The seal comes on after poison has done its first 7 points. The ticks of rounds 2 and 3 are
    // still recorded but carry no damage entry.
    tables.AddBuff("seal", 10, 0, {"fengyin"}, 1);
    Caster("poison", "poison");
    Caster("seal", "seal");
    input.attacks.push_back(Fighter("A", 0, 100, 0, {"poison"}, 30.0));
    input.attacks.push_back(Fighter("C", 1, 100, 0, {"seal"}, 20.0));
    input.defences.push_back(Fighter("B", 0, 100, 0, {}));
    EXPECT_EQ(Rounds(*Run(), 3),
              "round 1\n  A:poison +poison#1@B B.DMG 7\n  C:seal +seal#1@B B.Fengyin 1\n"
              "round 2\n  A:~poison#1\n"
              "round 3\n  A:~poison#1\n");
}

TEST_F(Buffs, ACharmedTargetStrikesItsOwnSideUntilTheCharmEnds) {
    tables.AddBuff("charm", 2, 0, {"meihuo"}, 1);
    Caster("charm", "charm");
    input.attacks.push_back(Fighter("A", 0, 100, 0, {"charm"}, 10.0));
    input.defences.push_back(Fighter("B", 0, 100, 0, {"hit"}));
    // D gives the charmed B another possible target on its own side, yet B strikes itself. Once
    // the charm ends in round 3, the same skill goes for A.
    input.defences.push_back(Fighter("D", 1, 100, 0, {}));
    EXPECT_EQ(Rounds(*Run(), 3),
              "round 1\n  A:charm +charm#1@B B.Meihuo 1\n  B:hit [B] B.DMG 10\n"
              "round 2\n  B:hit [B] B.DMG 10\n"
              "round 3\n  A:-charm#1 B.Meihuo -1\n  B:hit [A] A.DMG 10\n");
}

TEST_F(Buffs, TheBuffLandsOnADodgedHitAndItsChanceIsDrawnEvenWhenItCannotFail) {
    tables.AddBuff("mark", 5, 0, {"renshubiaoji"}, 1, 0.5);
    tables.AddConstant("never", 0);
    DictHeroSkill::Model& row = tables.AddSkill("mark", "ten");
    row.buff_id = "mark";
    row.cd = 99;
    DictHeroSkill::Model& never = tables.AddSkill("never");
    never.buff_id = "mark";
    never.buff_radio_gongshi = "never";
    never.cd = 99;
    InputHero a = Fighter("A", 0, 100, 0, {"mark"});
    a.level = 4;
    a.inputAttribute.attack_speed = 10;
    input.attacks.push_back(a);
    input.attacks.push_back(Fighter("C", 1, 100, 0, {"never"}));
    InputHero b = Fighter("B", 0, 100, 0, {});
    // A miss chance of 1 makes the hit miss, recorded as MISS 0, yet the buff is loaded.
    b.inputAttribute.miss_radio = 1;
    input.defences.push_back(b);
    const auto record = Run();
    EXPECT_EQ(Rounds(*record, 1), "round 1\n  A:mark [B] +mark#1@B B.RENSHUBIAOJI 3 B.MISS 0\n  C:never\n");
    RandomUtil twin;
    twin.SetSeed(0);
    // A twin generator with the same seed is moved on by three draws. The next values agree only
    // if the fight has drawn as often, so leaving out the draw for a chance that cannot fail would
    // shift the sequence.
    for (int i = 0; i < 3; ++i) twin.value();
    EXPECT_EQ(record->logic().randomUtil.value(), twin.value());
}

}  // namespace
}  // namespace PELQ
