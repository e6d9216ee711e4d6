/*
 * Checks what a finished fight leaves behind: the sync request sent to the server, the player's
 * data, and the input built for the next fight. Tests log a player in with a prepared SCBeginGame,
 * and most then run a ViewManager to the Result state and read the request waiting in the fake
 * channel. Answering that request, with success or failure, decides whether the reward is applied
 * and the area moves on. Several tests close the loop by passing the same copy to
 * BattleInputBuilder and checking that the kept damage comes back.
 */
#include <gmock/gmock.h>

#include "battle/sim/BattleLogic.h"
#include "battle/sim/BattleLogicHero.h"
#include "battle/view/BattleInputBuilder.h"
#include "battle/view/ViewController.h"
#include "battle/view/ViewManager.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowFun.h"
#include "model/GrowPlayerProp.h"
#include "protocol/schema/Sync.pb.h"
#include "tests/battle/support/ViewFixture.h"

namespace PELQ {
namespace {

using ::testing::IsEmpty;

class ResultTest : public test::ViewFixture {
protected:
    // No player is started here, because many tests change the login data first and pass it to
    // StartPlayer themselves.
    ResultTest() = default;

    /// Fights the copy in the secret-realm area up to its result.
    void FightToResult(const std::string& copyId) {
        // A test may call this twice. The second call keeps the running area and just forces
        // another copy.
        if (!area.working()) area.StartWork(ViewManager::ViewManagerType::MiJing);
        area.ForceBattleCopyID(copyId);
        // Advances in small steps and stops at the first one that shows Result, so the checks see
        // that state before the area leaves it. The limit is 60 seconds of area time, after which
        // the assertion below reports a fight that never ended.
        for (int i = 0; i < 64 * 60 && State(area) != ViewState::Result; ++i) Run(area, 1.0 / 64);
        ASSERT_EQ(ViewState::Result, State(area));
    }
    // Reads the oldest request still in the channel. Answering takes it out, so check its contents
    // first.
    const pb::CSSyncInstData& Sync() const { return channel.Oldest<pb::CSSyncInstData>(); }
    std::string Prop(const pb::CSSyncInstData& sync, const std::string& key, bool daily) const {
        for (const auto& prop : sync.updateinstplayerprops()) {
            // The daily value and the lasting value are separate fields of one property. The dash
            // returned below tells a property missing from the request from one sent empty.
            if (prop.propid() == key) return daily ? prop.daylival() : prop.propval();
        }
        return "-";
    }

    std::string Coin(const pb::CSSyncInstData& sync) const {
        for (const auto& prop : sync.updateinstplayerprops()) {
            if (prop.propid() == "coin") return std::to_string(prop.totalcount());
        }
        return "-";
    }
    // This is the client's own total, while Coin reads the total proposed in a request. The two
    // differ until the server confirms.
    static std::int64_t PlayerCoin() {
        return GrowFun::Ins().growFullPlayer().GetGrowPropByPropEnum("coin")->totalCount();
    }

    ViewManager area{Scene()};
};

TEST_F(ResultTest, LosingAnOrdinaryCopySendsNothingAndRestartsTheWalk) {
    pb::SCBeginGame game = BeginGame();
    game.mutable_instplayer()->set_chapterid(102);
    StartPlayer(game);
    // The walk's position is kept per chapter, under the chapter id as text. After the loss it
    // must be back at 0.
    area.controller().autoChapterCopyIndex["102"] = 0;
    area.StartWork(ViewManager::ViewManagerType::Battle);
    for (int i = 0; i < 64 * 30 && State(area) != ViewState::Result; ++i) Run(area, 1.0 / 64);
    ASSERT_EQ(ViewState::Result, State(area));
    EXPECT_EQ("战斗失败\n", page->Logs().back());
    EXPECT_TRUE(channel.sent.empty());
    // A loss has no request to wait for, so a short pause is enough to return to searching.
    Run(area, 0.35);
    EXPECT_EQ(ViewState::Searching, State(area));
    EXPECT_EQ(0, area.controller().autoChapterCopyIndex.at("102"));
}

TEST_F(ResultTest, TheBossOfTheHighestChapterMovesThePlayerOnOnlyOnce) {
    StartPlayer();
    FightToResult("10199");
    const pb::CSSyncInstData& first = Sync();
    ASSERT_TRUE(first.has_updateinstplayer());
    EXPECT_EQ(102, first.updateinstplayer().chapterid());
    EXPECT_EQ(102, first.updateinstplayer().unlockedchapterid());
    ASSERT_EQ(1, first.updateinstchapters_size()) << "the chapter's last copy counts a pass";
    EXPECT_EQ("101", first.updateinstchapters(0).chapterid());
    EXPECT_EQ(1, first.updateinstchapters(0).battlepassnum());
    // Confirming empties the channel, so the later Sync() reads the second fight's request and not
    // this one.
    channel.Answer(std::make_shared<pb::SCSyncInstData>());
    Run(area, 0.5);

    // The second login already has chapter 102 unlocked, so beating the boss of 101 again must not
    // move the player.
    pb::SCBeginGame moved = BeginGame();
    moved.mutable_instplayer()->set_chapterid(102);
    moved.mutable_instplayer()->set_unlockedchapterid(102);
    StartPlayer(moved);
    FightToResult("10199");
    EXPECT_FALSE(Sync().has_updateinstplayer()) << "no longer the highest chapter";
}

TEST_F(ResultTest, AWorldBossKeepsTheDamageItTookForTheNextFight) {
    StartPlayer();
    FightToResult("30101");
    EXPECT_EQ("战斗失败\n", page->Logs().back());
    const BattleLogicExport& record = *area.controller().currentExport;
    // The hit points are cut to a whole number, as they are in the list entry of the form
    // id:left#.
    const int left = static_cast<int>(record.logic().defences.front()->hp);
    EXPECT_LT(left, 100000);
    EXPECT_EQ("30101:" + std::to_string(left) + "#", Prop(Sync(), "world_boss_battle_list", true));
    // The request is still unanswered here, yet Build already uses the reduced value. What is left
    // becomes the boss's maximum, so no separate percentage is needed.
    const BattleInput next = BattleInputBuilder::Build(RequestCopy("30101"));
    EXPECT_EQ(left, next.defences.front().inputAttribute.add_maxhp) << "the boss fights on with what it has left";
}

TEST_F(ResultTest, ABossKeepsItsDamageAcrossANewLogin) {
    pb::SCBeginGame game = BeginGame();
    for (auto& prop : *game.mutable_instplayerprops()) {
        // The entry sits in the daily value, the same field that a finished fight writes.
        if (prop.propid() == "world_boss_battle_list") prop.set_daylival("30101:5000#");
    }
    StartPlayer(game);
    EXPECT_EQ(5000, BattleInputBuilder::Build(RequestCopy("30101")).defences.front().inputAttribute.add_maxhp);
}

TEST_F(ResultTest, WithTheServerDownTheResultWaitsAndTheWinIsSentUntilConfirmedOnce) {
    StartPlayer();
    FightToResult("10101");
    EXPECT_EQ("10", Coin(Sync())) << "the copy's 10 coins on the player's 0";
    // False makes the request fail. The result must neither be lost nor let the area go on while
    // it is unconfirmed.
    channel.Answer(nullptr, false);
    Step(10);
    EXPECT_TRUE(channel.sent.empty()) << "the next attempt waits half a second";
    Run(area, 5);
    EXPECT_EQ(ViewState::Result, State(area));
    Step(10);
    ASSERT_EQ(1u, channel.sent.size()) << "then the win is sent again";
    // Were the reward added to the player before confirmation, the rebuilt request would say 20.
    EXPECT_EQ("10", Coin(Sync())) << "built anew, with the reward once";
    channel.Answer(nullptr, false);
    Step(40);
    ASSERT_EQ(1u, channel.sent.size()) << "after a wait twice as long";
    EXPECT_EQ(0, PlayerCoin()) << "nothing is the player's before the server has it";
    channel.ConfirmSync();
    EXPECT_EQ(10, PlayerCoin());
    Run(area, 0.35);
    EXPECT_EQ(ViewState::Searching, State(area));
    // Runs well past the earlier waits, to show that confirming also ends the retries.
    Step(300);
    EXPECT_TRUE(channel.sent.empty()) << "a confirmed result is not sent again";
    EXPECT_EQ(10, PlayerCoin());
}

TEST_F(ResultTest, ALostSkyBossFightKeepsBothSidesFractionsAndTheDeadCarryNothing) {
    pb::SCBeginGame game = BeginGame();
    for (auto& prop : *game.mutable_instplayerprops()) {
        // The sky boss has a lineup of its own, written as slot:hero#. Without this entry the
        // player would bring nobody.
        if (prop.propid() == "tianji_hero_array") prop.set_propval("0:hero-1#");
    }
    StartPlayer(game);
    FightToResult("40101");
    // This list is kept in the lasting value, unlike the world boss's daily one.
    const std::string kept = Prop(Sync(), "tianji_boss_battle_list", false);
    EXPECT_THAT(kept, ::testing::HasSubstr("player_hero_idhero-1:0#")) << "the dead hero carries 0";
    // Entries hold fractions of full health, keyed by hero id for the player's side and by
    // position for the enemy's. An untouched enemy is kept as 1.
    EXPECT_THAT(kept, ::testing::HasSubstr("enemy_pos2:1#"));
    EXPECT_THAT(kept, ::testing::MatchesRegex(".*enemy_pos0:0\\.99.*"));
    // Building the same copy again reads both sides back: the dead hero enters at 0 and the
    // wounded boss below full health.
    const BattleInput next = BattleInputBuilder::Build(RequestCopy("40101"));
    EXPECT_EQ(0, next.attacks.front().hpPercent);
    EXPECT_LT(next.defences.front().hpPercent, 1);
}

TEST_F(ResultTest, TheFormationSkipsEmptySlotsAndHeroesNoLongerOwned) {
    pb::SCBeginGame game = BeginGame();
    // Slots are separated by &, so this puts hero-1 in slot 0, hero-2 in slot 2 and hero-3 in slot
    // 5, with 1, 3 and 4 empty.
    game.mutable_instplayer()->set_heroarray("hero-1&&hero-2&&&hero-3");
    pb::PBInstHero& third = *game.add_instheros();
    third.set_id(13);
    third.set_heroid("hero-3");
    third.set_level(2);
    // The girl is owned but not in the formation. She still counts, through the 7 attack added to
    // hero-1's 600 below.
    pb::PBInstHero& girl = *game.add_instheros();
    girl.set_id(14);
    girl.set_heroid("girl-1");
    girl.set_level(1);
    StartPlayer(game);
    RequestCopy request("40101");
    const BattleInput tianji = BattleInputBuilder::Build(request);
    EXPECT_THAT(tianji.attacks, IsEmpty()) << "the sky-boss lineup is its own, and empty";

    RequestCopy floor("20102");
    // The carried fractions are set by hand. A stored 0 must stay distinct from a missing entry,
    // which means full health.
    floor.pataAttackHpPercents.Set("hero-3", 0);
    floor.enemyHpPercents.Set(0, 0.5);
    const BattleInput input = BattleInputBuilder::Build(floor);
    ASSERT_EQ(2u, input.attacks.size());
    // Skipped slots don't close up: the second fighter in the list still stands at position 5.
    EXPECT_EQ(0, input.attacks[0].pos);
    EXPECT_EQ(5, input.attacks[1].pos) << "hero-2 is not owned: its slot stays empty";
    EXPECT_EQ(0, input.attacks[1].hpPercent) << "a carried 0 starts the hero at 0";
    EXPECT_EQ(1, input.attacks[0].hpPercent) << "a hero the map lacks starts whole";
    EXPECT_DOUBLE_EQ(600 + 7, input.attacks[0].inputAttribute.phy_attack) << "with the companion's bonus";
    EXPECT_EQ(0.5, input.defences.front().hpPercent);
    EXPECT_EQ("slash", input.attacks[0].skillInfos.at(0).skillId);
    EXPECT_NE(0, input.seed);

    const BattleInput lineup = BattleInputBuilder::Build(RequestCopy("40101"));
    ASSERT_EQ(2u, lineup.defences.size()) << "null leaves its place empty";
    EXPECT_EQ(0, lineup.defences[0].pos);
    EXPECT_EQ(2, lineup.defences[1].pos);
}

TEST_F(ResultTest, APlayerFightAgainstSomebodyNotLoadedIsRefused) {
    StartPlayer();
    // Called directly, Build throws.
    EXPECT_THROW(BattleInputBuilder::Build(RequestCopy("10101", 99)), BattleError);
    area.StartWork(ViewManager::ViewManagerType::MiJing);
    // Through the area the same refusal must not escape. The request is dropped, so the count
    // falls to 0 and it isn't tried again on every update.
    area.ForceBattlePlayerUid("10101", 99);
    Run(area, 2);
    EXPECT_EQ(ViewState::Searching, State(area)) << "the area goes on searching";
    EXPECT_EQ(0, area.GetRequestCopyCount());
}

}  // namespace
}  // namespace PELQ
