/*
 * Checks what the player model computes from table rows and server answers: the yield of clearing
 * copies, recharge grants, companion order, sect checks, the sect boss, guide progress and late
 * answers. The constructor loads small tables into the shared DictDataManager, and a test then
 * calls Start, with extra props where needed, to build the model that the code under test reads.
 * Table values are chosen so that a wrong filter, order or sum gives a different number.
 */
#include <gmock/gmock.h>

#include "data/ChapterTables.h"
#include "data/PlayerTables.h"
#include "model/CopyUpdateData.h"
#include "model/GrowFullPlayer.h"
#include "model/RechargeSuccessItem.h"
#include "tests/model/ModelFixture.h"

namespace PELQ::test {
namespace {

using ::testing::ElementsAre;

/// The fixture's world with a normal chapter and its drops, recharge items, companions and sects.
class RewardsAndSectTest : public ModelFixture {
protected:
    RewardsAndSectTest() {
        DictDataManager& dict = DictDataManager::Instance();
        Load(*dict.dictReward, {{{"id", "r-1"}, {"class_id", "good"}, {"obj_id", "potion"}, {"obj_num", "2"}}});
        Load(*dict.dictChapterChapter, {{{"id", "c1"}, {"chapter_type", "normal"}, {"order", "1"}},
                                        {{"id", "solo"}, {"chapter_type", "normal"}, {"order", "2"}}});
        // The rows are listed out of order on purpose: the boss comes first but has order 100, so
        // finding the last copy of a chapter must go by `order` and not by position in the table.
        Load(*dict.dictChapterCopy, {{{"id", "c1-boss"}, {"chapter_id", "c1"}, {"order", "100"}, {"coin", "99"}},
                                     {{"id", "c1-2"}, {"chapter_id", "c1"}, {"order", "2"}, {"coin", "20"}},
                                     {{"id", "c1-1"},
                                      {"chapter_id", "c1"},
                                      {"order", "1"},
                                      {"coin", "10"},
                                      {"exp", "5"},
                                      {"hero_exp", "7"},
                                      {"rewards", "r-1"},
                                      {"guaji_rewards", "g1"}},
                                     {{"id", "solo-1"}, {"chapter_id", "solo"}, {"order", "1"}, {"coin", "1"}}});
        // Rows are grouped by `copy_id`, which may be a group named in `guaji_rewards`, here g1,
        // or the id of the copy itself. The chances are 1 or 0, so the results do not depend on
        // the random draw.
        Load(*dict.dictChapterCopyDrop,
             {{{"id", "1"}, {"copy_id", "g1"}, {"equip_id", "hat"}, {"drop_equip_radio", "1"}},
              {{"id", "2"}, {"copy_id", "g1"}, {"good_id", "flower"}, {"good_num", "3"}, {"drop_good_radio", "0"}},
              {{"id", "3"}, {"copy_id", "c1-1"}, {"good_id", "potion"}, {"good_num", "2"}, {"drop_good_radio", "1"}}});
        // Item 1 carries a reward row and item 7 has none, which keeps the goods and the card's
        // day apart in the purchase test.
        Load(*dict.dictRecharge, {{{"id", "1"}, {"ruby", "60"}, {"huiyuan_val", "10"}, {"send_rewards", "r-1"}},
                                  {{"id", "7"}, {"ruby", "300"}, {"huiyuan_val", "30"}}});
        Load(*dict.dictPlayerSelectHeroAttribute, {{{"id", "0"}}, {{"id", "1"}}});
        Load(*dict.dictPlayerSelectHeroJiyuan, {{{"id", "0"}}});
        Load(*dict.dictPlayerSelectHeroImage, {{{"id", "0"}}});
        const Row matching{{"born_attri", "0"}, {"born_image", "0"}, {"born_jiyuan", "0"}};
        // Each call copies the matching row and overrides three fields, so a sect differs from a
        // full match just by its rate and its attribute list.
        auto sect = [&matching](const char* id, const char* rate, const char* attribute) {
            Row row = matching;
            row["id"] = id;
            row["rate"] = rate;
            row["born_attri"] = attribute;
            return row;
        };
        // Sect 4 accepts attributes 1 and 0, so it passes for 0 through the second entry of its
        // list. Sect 3 matches all three choices and is held back by its rate of 0 alone.
        Load(*dict.dictMenpaiMenpaiData,
             {sect("1", "10000", "0"), sect("2", "10000", "1"), sect("3", "0", "0"), sect("4", "10000", "1&&0")});
        Load(*dict.dictMenpaiMenpaiCheckData, {{{"id", "101"}, {"idArray", "1&&2&&3&&4"}}});
    }

    // Adds one prop to the fixture's standard opening answer, so the rest of the player stays as
    // in a plain Start.
    pb::SCBeginGame WithProp(pb::PBInstPlayerProp prop) {
        pb::SCBeginGame answer = BeginGame();
        *answer.add_instplayerprops() = std::move(prop);
        return answer;
    }
};

TEST_F(RewardsAndSectTest, OneClearGivesAmountsRewardsHeroExperienceRolledDropsAndTheNormalCount) {
    Start();
    const UpdateData clear = GetCopyUpdateData("c1-1", {"hero-1", "hero-2"});
    EXPECT_EQ(clear.playerPropVals.ValueOr("coin"), 10);
    EXPECT_TRUE(clear.playerPropVals.Contains("ruby") && clear.playerPropVals.Contains("girl_val"))
        << "every clear names the three amounts, 0 where the copy gives none";
    EXPECT_EQ(clear.playerAddExp, 5);
    // Hero experience is given in full to each hero that took part: 7 and 7, not 7 split between
    // two.
    EXPECT_EQ(clear.heroExps.ValueOr("hero-1"), 7);
    EXPECT_EQ(clear.heroExps.ValueOr("hero-2"), 7);
    EXPECT_EQ(clear.dropAddEquips.ValueOr("hat"), 1) << "the on-hook group rolls first, a chance of 1 always drops";
    EXPECT_FALSE(clear.dropAddGoods.Contains("flower")) << "a chance of 0 never drops";
    // Two sources add into the same entry: 2 potions from reward row r-1 and 2 from the drop row
    // whose group is c1-1.
    EXPECT_EQ(clear.dropAddGoods.ValueOr("potion"), 4) << "the reward row and the copy's own group";
    EXPECT_EQ(clear.playerPropCounts.ValueOr("normal_copy_count"), 1);

    const UpdateData boss = GetCopyUpdateData("c1-boss", {});
    EXPECT_EQ(boss.playerPropVals.ValueOr("coin"), 99);
    EXPECT_FALSE(boss.playerPropCounts.Contains("normal_copy_count")) << "the boss copy is not an ordinary one";

    // An unknown copy id yields an empty update, not an error.
    const UpdateData missing = GetCopyUpdateData("no-such-copy", {});
    EXPECT_TRUE(missing.playerPropVals.empty());
}

TEST_F(RewardsAndSectTest, RandomClearsNeverDrawTheLastCopyOfAChapter) {
    Start();
    // The third argument is the number of clears, and the first then names a chapter instead of a
    // copy.
    const UpdateData sweep = GetCopyUpdateData(std::string_view("c1"), {}, 60);
    EXPECT_EQ(sweep.playerPropCounts.ValueOr("normal_copy_count"), 60)
        << "the boss copy, last in order, is never drawn";
    const std::int64_t coin = sweep.playerPropVals.ValueOr("coin");
    // 60 clears of c1-1 alone would give 600 coins and 60 of c1-2 alone 1200. With the boss ruled
    // out by the count above, a sum strictly between them needs at least one of each.
    EXPECT_GT(coin, 60 * 10) << "both ordinary copies are drawn";
    EXPECT_LT(coin, 60 * 20);
    // The single copy is also the last one of its chapter, so leaving out the last must not empty
    // the choice. Three draws of 1 coin give 3.
    EXPECT_EQ(GetCopyUpdateData(std::string_view("solo"), {}, 3).playerPropVals.ValueOr("coin"), 3)
        << "a chapter of one copy draws it every time";
    EXPECT_TRUE(GetCopyUpdateData(std::string_view("c1"), {}, 0).playerPropVals.empty());
}

TEST_F(RewardsAndSectTest, AFirstPurchaseGrantsAndShowsDoubleAmountsWithItsRewards) {
    Start();
    const RechargeSuccessItem first("1");
    const UpdateData shown = first.GetUpdateData();
    // The first purchase doubles the amounts, 60 to 120, but not the reward row, which stays at 2
    // potions.
    EXPECT_EQ(shown.ruby(), 120) << "the box shows what is granted";
    EXPECT_EQ(shown.dropAddGoods.ValueOr("potion"), 2);
    // The request is built twice with no answer in between. Both must be equal, because building
    // one leaves the model as it is; a change made early would double the grant again or add to
    // 170.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const auto request = first.OnPaySuccess();
        // Requests carry the new total and not the gain: the player starts with 50 ruby, so 50 +
        // 120 = 170 is sent.
        EXPECT_EQ(PropIn(*request, "ruby")->totalcount(), 50 + 120);
        EXPECT_EQ(PropIn(*request, "huiyuan_val")->totalcount(), 20);
        EXPECT_EQ(PropIn(*request, "recharged_item_list")->propval(), "#1");
        EXPECT_EQ(PropIn(*request, "yueka_dead_day"), nullptr);
        // The potions may travel as a new good or as an update of an owned one, so the sum of both
        // lists is checked.
        ASSERT_EQ(request->addgoods_size() + request->updateinstgoods_size(), 1);
    }

    // The model is restarted with item 1 already recorded, so the same purchase now gives the
    // plain 60 ruby, no reward goods and no new record.
    Start(WithProp(Prop("recharged_item_list", 0, "#1")));
    const RechargeSuccessItem again("1");
    EXPECT_EQ(again.GetUpdateData().ruby(), 60);
    const auto request = again.OnPaySuccess();
    EXPECT_EQ(PropIn(*request, "ruby")->totalcount(), 50 + 60);
    EXPECT_EQ(PropIn(*request, "huiyuan_val")->totalcount(), 10);
    EXPECT_EQ(PropIn(*request, "recharged_item_list"), nullptr);
    EXPECT_EQ(request->addgoods_size() + request->updateinstgoods_size(), 0);

    // The old day of 123 is replaced and not added to: the request holds 3650000 exactly.
    Start(WithProp(Prop("yueka_dead_day", 123, "")));
    const auto card = RechargeSuccessItem("7").OnPaySuccess();
    EXPECT_EQ(PropIn(*card, "yueka_dead_day")->totalcount(), 3650000);
    EXPECT_EQ(PropIn(*card, "recharged_item_list")->propval(), "#7");
}

TEST_F(RewardsAndSectTest, CompanionsListOwnedFirstThenSummonableEachByQuality) {
    DictDataManager& dict = DictDataManager::Instance();
    // The hero_class 2 rows and girl-6, whose `can_has` is 0, must be missing from the list. Their
    // qualities of 12, 13 and 16 would place them visibly if they slipped in.
    Load(*dict.dictHeroHero, {{{"id", "hero-1"}, {"hero_class", "2"}, {"qulity", "12"}},
                              {{"id", "hero-2"}, {"hero_class", "2"}, {"qulity", "13"}, {"star_up_good_id", "shard-2"}},
                              {{"id", "girl-1"}, {"hero_class", "1"}, {"can_has", "1"}, {"qulity", "11"}},
                              {{"id", "girl-2"},
                               {"hero_class", "1"},
                               {"can_has", "1"},
                               {"qulity", "13"},
                               {"star_up_good_id", "shard-g"},
                               {"summon_cost_good_num", "5"}},
                              {{"id", "girl-3"}, {"hero_class", "1"}, {"can_has", "1"}, {"qulity", "12"}},
                              {{"id", "girl-4"}, {"hero_class", "1"}, {"can_has", "1"}, {"qulity", "14"}},
                              {{"id", "girl-5"},
                               {"hero_class", "1"},
                               {"can_has", "1"},
                               {"qulity", "15"},
                               {"star_up_good_id", "shard-g"},
                               {"summon_cost_good_num", "50"}},
                              {{"id", "girl-6"}, {"hero_class", "1"}, {"can_has", "0"}, {"qulity", "16"}}});
    // Two companions are owned. The 5 shards exactly cover the cost of girl-2 and fall short of
    // the 50 for girl-5, so the limit is inclusive.
    pb::SCBeginGame answer = BeginGame();
    *answer.add_instheros() = Hero(41, "girl-3", 5);
    *answer.add_instheros() = Hero(42, "girl-4", 1);
    *answer.add_instgoods() = Good(43, "shard-g", 5);
    Start(answer);
    auto ids = [](const std::vector<const DictHeroHeroModel*>& rows) {
        std::vector<std::string> out;
        for (const auto* row : rows) out.push_back(row->id);
        return out;
    };
    const auto first = GetPlayerSortGirls();
    // Owned come first by falling quality, 14 then 12. Then comes girl-2, who can be summoned, and
    // behind her the two who cannot, with quality 11 ahead of 15.
    EXPECT_THAT(ids(first), ElementsAre("girl-4", "girl-3", "girl-2", "girl-1", "girl-5"));
    // A second call must give the same order, so sorting may not depend on what an earlier call
    // left behind.
    const auto second = GetPlayerSortGirls();
    EXPECT_EQ(ids(second), ids(first));
}

TEST_F(RewardsAndSectTest, EachSectOfTheCheckTakesOneDrawAndPassesOnChanceAndAllThreeChoices) {
    Start();
    const std::int64_t seed = 4242;
    GrowFun::Ins().randomUtil.SetSeed(seed);
    EXPECT_THAT(GrowMenPai::CheckJiyuanList(101, 0, 0, 0), ElementsAre("1", "4"))
        << "sect 2 wants another attribute; sect 3 has no chance";
    // A second generator with the same seed is moved on by four draws. If the next values agree,
    // the check used exactly four, including those for sects that fail on their attribute or rate.
    // Skipping a draw for a failed sect would shift every later result.
    RandomUtil reference;
    reference.SetSeed(seed);
    for (int draw = 0; draw < 4; ++draw) (void)reference.value();
    EXPECT_EQ(GrowFun::Ins().randomUtil.value(), reference.value()) << "four sects, four draws";
    EXPECT_TRUE(GrowMenPai::CheckJiyuanList(999, 0, 0, 0).empty());

    Start(WithProp(Prop("menpai_jiyuan_id_list", 0, "3##5")));
    const GrowMenPai& sect = *GrowFun::Ins().growFullPlayer().growMenPai;
    // The empty part between the two separators is dropped when the list is read.
    EXPECT_THAT(sect.menpaijiyuanIdList(), ElementsAre("3", "5"));
    // An id already in the list returns the stored text untouched, doubled separator included. A
    // new id rebuilds the text from the entries, each followed by a separator.
    EXPECT_EQ(sect.AddMenpaiJiyuanIdList("5"), "3##5");
    EXPECT_EQ(sect.AddMenpaiJiyuanIdList("6"), "3#5#6#");
    // Ids already present and repeats within the argument are added once: 5 is known, the second 6
    // is ignored, and 7 is new.
    EXPECT_EQ(sect.AddMenpaiJiyuanIdList(std::vector<std::string>{"5", "6", "6", "7"}), "3#5#6#7#");
}

TEST_F(RewardsAndSectTest, TheSectBossModelReadsItsAnswers) {
    Start();
    // Before any answer the boss holds neither a record nor a standing, and the accessors must
    // give zero or empty values instead of reading them.
    GrowMenpaiBoss boss;
    EXPECT_EQ(boss.battleNum() + boss.buyCount(), 0);
    EXPECT_EQ(boss.coolDownSecond(), 0);
    EXPECT_TRUE(boss.damageRewardGetInfo().empty());
    EXPECT_EQ(boss.dmgPercent(), 0);

    boss.bossRecordData.emplace();
    boss.bossRecordData->set_totalhp(1000);
    boss.bossRecordData->set_remaindhp(400);
    boss.selfData.emplace();
    boss.selfData->set_damage(250);
    boss.selfData->set_damagerewardgetinfo("1&&3&x&");
    // Shares are fractions of the boss's total and not percentages: 250 of 1000 damage is 0.25,
    // and 400 of 1000 left is 0.4.
    EXPECT_EQ(boss.dmgPercent(), 0.25);
    EXPECT_EQ(boss.bossHpPercent(), 0.4);
    EXPECT_TRUE(boss.bossAlive());
    EXPECT_THAT(boss.damageRewardGetInfo(), ElementsAre(1, 3)) << "an entry that is not a number is left out";
    boss.bossRecordData->set_remaindhp(0);
    EXPECT_FALSE(boss.bossAlive());
    EXPECT_EQ(boss.bossHpPercent(), 0);

    // A last fight that the server dates after the client's time counts as one fought just now.
    const std::vector<std::pair<std::int64_t, std::int64_t>> sinceAndLeft{
        {100000, 200}, {300000, 0}, {301000, 0}, {99600, 201}, {0, 300}, {-60000, 300}, {-400LL * 86400000, 300}};
    // The cooldown is 300 seconds. After 100 seconds 200 are left, while after 99.6 seconds the
    // 200.4 left are reported as 201. The result stays within 0 and 300: 301 seconds give 0 and
    // not -1, and a fight dated a minute or 400 days ahead gives the full 300.
    for (const auto& [millis, left] : sinceAndLeft) {
        boss.selfData->set_lastattacktime((clock.now - std::chrono::milliseconds(millis)).UnixMillis());
        EXPECT_EQ(boss.coolDownSecond(), left) << millis << " ms since the last fight";
    }
}

TEST_F(RewardsAndSectTest, GuideProgressReadsOneDigitPerUnit) {
    GrowGuideData guide;
    // The position of a character is the unit's id, so "1011" marks 0, 2 and 3. The list has 128
    // units however short the text is.
    guide.SetDataBySetverData("1011");
    ASSERT_EQ(guide.units.size(), 128U);
    std::vector<int> done;
    for (const GuideUnitData& unit : guide.units) {
        if (unit.isDone) done.push_back(unit.unitID);
    }
    EXPECT_THAT(done, ElementsAre(0, 2, 3));
    EXPECT_EQ(guide.currentUnitID, -1);
    // Valid ids run from 0 to 127. The calls with 128 and -1 sit just outside and must change
    // nothing.
    guide.SetIsShowed(1);
    guide.SetIsShowed(128);
    guide.SetIsShowed(-1);
    EXPECT_TRUE(guide.units[1].isDone);

    // Reading an empty text resets the units, so the marks set above are gone.
    guide.SetDataBySetverData("");
    ASSERT_EQ(guide.units.size(), 128U);
    EXPECT_TRUE(std::ranges::none_of(guide.units, [](const GuideUnitData& unit) { return unit.isDone; }));
    // The text has 203 characters, of which the first 128 are used. The 2 at position 2 counts as
    // done just as a 1 does.
    guide.SetDataBySetverData("0x2" + std::string(200, '1'));
    EXPECT_FALSE(guide.units[1].isDone) << "a character that is not a digit counts as not done";
    EXPECT_TRUE(guide.units[2].isDone);
    EXPECT_EQ(guide.units.size(), 128U);
}

TEST_F(RewardsAndSectTest, AnAnswerHandedOutAfterTheModelWasReleasedIsDropped) {
    Start();
    GrowDataTickUtil& gains = GrowFun::Ins().growDataTickUtil;
    gains.tickCheck = true;
    gains.autoGetProp = "xiuwei_val";
    gains.autoAddXiuwei_val = 5;
    gains.Tick(10);
    ASSERT_EQ(channel.sent.size(), 1U) << "the timed gains push their whole units";
    // The model is released while its request is still unanswered. `gains` refers into that model,
    // so it is not used from here on.
    GrowFun::Release();
    auto answer = std::make_shared<pb::SCSyncInstData>();
    *answer->add_updateinstplayerprops() = Prop("xiuwei_val", 505);
    channel.Answer(answer);
    EXPECT_FALSE(GrowFun::Ins().HasSelf()) << "the answer reaches no later model";
    EXPECT_THAT(log.Messages(base::LogKind::Warning),
                ::testing::Contains("an answer for a released player model is dropped"));
}

}  // namespace
}  // namespace PELQ::test
