/*
 * Checks how changes to the own player become a sync request, and how the answer finds its way
 * back into the model. The GrowNet helpers and UpdateData combine the changes with the totals in
 * GrowFun and write the new totals to the request, leaving the model alone until an answer is
 * accepted. UpdateData first gathers changes, then yields a request through ToNetData or a list of
 * drops through ToDropData. The remaining tests pin down the experience arithmetic and the cap on
 * equipment in a batch.
 */
#include <gmock/gmock.h>

#include "app/events/NotificationCenter.h"
#include "data/DictDataManager.h"
#include "data/PlayerTables.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowNet.h"
#include "model/GrowSimplePlayer.h"
#include "model/UpdateData.h"
#include "tests/model/ModelFixture.h"

namespace PELQ::test {
namespace {

using ::testing::ElementsAre;

class SyncTest : public ModelFixture {
protected:
    // Observers may capture a test's locals by reference, so the centre is released with the
    // fixture and cannot carry them into the next test.
    ~SyncTest() override { NotificationCenter::Release(); }
};

TEST_F(SyncTest, TwoChangesOfOnePropInOneRequestAddUp) {
    Start();
    pb::CSSyncInstData request;
    GrowNet::AddPlayerPropCount(request, "coin", -30);
    // The second change must continue from the entry already in the request: 1000 - 30 - 20 = 950.
    // Starting from the model again would give 980 or a second entry. The string value set next
    // joins the same entry too.
    GrowNet::AddPlayerPropCount(request, "coin", -20);
    GrowNet::SetPlayerStringPropVal(request, "coin", "note");
    ASSERT_EQ(request.updateinstplayerprops_size(), 1);
    EXPECT_EQ(request.updateinstplayerprops(0).totalcount(), 950);
    EXPECT_EQ(request.updateinstplayerprops(0).dailydescount(), -50);
    EXPECT_EQ(request.updateinstplayerprops(0).propval(), "note");
    GrowNet::AddPlayerPropCount(request, "unknown_prop", 4);
    EXPECT_EQ(PropIn(request, "unknown_prop")->totalcount(), 4) << "a missing prop starts from zero";
    EXPECT_EQ(GrowFun::Ins().growFullPlayer().coin(), 1000) << "the model is untouched";
}

// Of two copies of the new girl-1, the first is added as a hero and the second becomes 10 shard-g.
// The owned hero-2 becomes 10 shard-2, which join the 3 gathered and the 15 owned to make 28.
// Goods already owned are sent as updated totals, new ones as additions. Of the 350 experience, 50
// remain after the climb to level 3.
TEST_F(SyncTest, DeltaBuildsOneRequestWithShardsOnceAndLevelUps) {
    Start();
    UpdateData delta;
    delta.AddPlayerPropVal("coin", -100);
    delta.AddPlayerPropVal("ruby", 5);
    delta.AddHero("girl-1", 2);
    delta.AddHero("hero-2", 1);
    delta.AddEquip("hat", 2);
    delta.AddGood("shard-2", 3);
    delta.AddPlayerExp(350);
    delta.Add("skill", "", "skill-1", 1);
    EXPECT_THAT(log.Errors(), ::testing::Contains("add error classId:skill"));

    // The second round shows that building a request does not change the delta; shards converted
    // twice would give 38 instead of 28.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const auto request = delta.ToNetData();
        EXPECT_EQ(PropIn(*request, "coin")->totalcount(), 900);
        EXPECT_EQ(PropIn(*request, "ruby")->totalcount(), 55);
        EXPECT_THAT(request->addheros(), ElementsAre("girl-1"));
        EXPECT_THAT(request->addequips(), ElementsAre("hat", "hat"));
        ASSERT_EQ(request->addgoods_size(), 1);
        EXPECT_EQ(request->addgoods(0).goodid(), "shard-g");
        EXPECT_EQ(request->addgoods(0).num(), 10) << "one further copy of a new hero";
        ASSERT_EQ(request->updateinstgoods_size(), 1);
        EXPECT_EQ(request->updateinstgoods(0).goodnum(), 15 + 3 + 10) << "an owned hero becomes 10 shards";
        ASSERT_TRUE(request->has_updateinstplayer());
        EXPECT_EQ(request->updateinstplayer().level(), 3);
        EXPECT_EQ(request->updateinstplayer().saveexp(), 3);
        EXPECT_EQ(PropIn(*request, "exp")->totalcount(), 50);
    }
    // Drops list gains, not totals: shard-2 shows 3 + 10 = 13 without the 15 owned. The coin loss
    // and the experience are left out, and both heroes still appear with their full counts.
    const std::vector<Drop> drops = delta.ToDropData();
    EXPECT_THAT(drops, ElementsAre(Drop("player", "ruby", "", 5), Drop("good", "", "shard-2", 13),
                                   Drop("good", "", "shard-g", 10), Drop("equip", "", "hat", 2),
                                   Drop("hero", "", "girl-1", 2), Drop("hero", "", "hero-2", 1)));
}

TEST_F(SyncTest, ThePlayerLevelStopsAtTheLastRowAndKeepsTheExperience) {
    Start();
    const auto& rows = *DictDataManager::Instance().dictPlayerLevel->getList();
    ASSERT_GE(rows.size(), 2u);
    const int last = rows.back()->id;
    std::int32_t level = 0;
    std::int32_t exp = 0;
    // The amount is close to the top of a 32-bit signed integer, so the climb must reach the last
    // row without overflowing.
    GrowSimplePlayer::AddPlayerExp(0, 2'000'000'000, last - 1, level, exp);
    EXPECT_EQ(level, last);
    EXPECT_GT(exp, rows.back()->exp) << "the experience past the last level is kept";
    // Starts at the last level with more experience than its row asks for; the level must stay put
    // instead of stepping to a row that does not exist.
    GrowSimplePlayer::AddPlayerExp(exp, 5, level, level, exp);
    EXPECT_EQ(level, last);
    EXPECT_THAT(log.Errors(), ::testing::Not(::testing::Contains(::testing::HasSubstr("error id"))));
}

// Even an empty delta writes the experience prop, here 0, while the player record is sent just
// when there is something to change in it.
TEST_F(SyncTest, EveryRequestCarriesTheExperienceProp) {
    Start();
    UpdateData nothing;
    const auto request = nothing.ToNetData();
    ASSERT_NE(PropIn(*request, "exp"), nullptr);
    EXPECT_EQ(PropIn(*request, "exp")->totalcount(), 0);
    EXPECT_FALSE(request->has_updateinstplayer());
}

// Of 25 swords 10 stay, and the surplus of 15 becomes 15 * 7 = 105 equip_val and 15 * 100 = 1500
// coins. The hats are not capped and keep all 25. Start is not called, so EquipCost has to work
// without a started model.
TEST_F(SyncTest, BatchCapTurnsLowQualitySurplusIntoValueAndCoin) {
    UpdateData batch;
    batch.AddEquip("sword", 25);
    batch.AddEquip("hat", 25);
    batch.EquipCost();
    EXPECT_EQ(batch.dropAddEquips.ValueOr("sword"), 10);
    EXPECT_EQ(batch.dropAddEquips.ValueOr("hat"), 25);
    EXPECT_EQ(batch.playerPropVals.ValueOr("equip_val"), 15 * 7);
    EXPECT_EQ(batch.coin(), 15 * 100);
}

TEST_F(SyncTest, AnAcceptedAnswerIsAppliedAnnouncedAndReported) {
    Start();
    int updates = 0;
    // Its address serves as the key for adding and removing the observer; the value is never read.
    const int observer = 0;
    NotificationCenter::Default().AddObserver(
        &observer, [&updates](const Notification&) { ++updates; }, MessageID::UpdatePlayerData);
    std::vector<bool> outcomes;
    auto request = std::make_shared<pb::CSSyncInstData>();
    GrowNet::AddPlayerPropCount(*request, "coin", -200);
    // The returned bool says whether the channel took the request; the callback reports the
    // outcome later. The refused push below returns false and never runs its callback, which is
    // why three pushes leave two outcomes.
    EXPECT_TRUE(GrowNet::PushSyncInstData(
        request, CSMessageType::buy_shop_item, [&outcomes](bool ok) { outcomes.push_back(ok); }, true));
    EXPECT_EQ(channel.Last<pb::CSSyncInstData>().cstype(), 59);
    EXPECT_FALSE(GrowNet::PushSyncInstData(
        std::make_shared<pb::CSSyncInstData>(), CSMessageType::Normal, [&outcomes](bool ok) { outcomes.push_back(ok); },
        false))
        << "the channel takes one request at a time";

    auto answer = std::make_shared<pb::SCSyncInstData>();
    *answer->add_updateinstplayerprops() = Prop("coin", 800);
    channel.Answer(answer);
    EXPECT_EQ(GrowFun::Ins().growFullPlayer().coin(), 800);
    EXPECT_EQ(updates, 1);

    GrowNet::PushSyncInstData(
        std::make_shared<pb::CSSyncInstData>(), CSMessageType::Normal, [&outcomes](bool ok) { outcomes.push_back(ok); },
        false);
    // A failure reports false but announces nothing and leaves the 800 coins in place.
    channel.Fail();
    EXPECT_THAT(outcomes, ElementsAre(true, false));
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(GrowFun::Ins().growFullPlayer().coin(), 800);
    NotificationCenter::Default().RemoveObserver(&observer);
}

TEST_F(SyncTest, HeroExperienceClimbsTheLevelRowsAndEarnsPoints) {
    Start();
    pb::PBInstHero hero = Hero(12, "hero-2");
    // The record is changed in place. The 30 points end exactly on a level boundary, with level 3
    // reached and nothing left over, so meeting a row's need is enough to climb.
    GrowNet::AddHeroExp(30, hero);
    EXPECT_EQ(hero.level(), 3);
    EXPECT_EQ(hero.exp(), 0);
    EXPECT_EQ(hero.savepoint(), 16);
}

}  // namespace
}  // namespace PELQ::test
