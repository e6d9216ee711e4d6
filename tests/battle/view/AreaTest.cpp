/*
 * These tests drive a whole battle area through its cycle of searching, fighting and showing the
 * result, for both the chapter area and the secret-realm area. Time passes only in Run and
 * RunUntil, and a settled fight stays on its result until the test answers the sync request held
 * by the channel. Requests queued with ForceBattleCopyID compete with the chapter's own walk, and
 * several tests are about which of the two comes first. Outcomes are read from the area's state,
 * the page's records and the channel's queue.
 */
#include <gmock/gmock.h>

#include "app/events/NotificationCenter.h"
#include "battle/sim/BattleLogic.h"
#include "battle/sim/BattleLogicHero.h"
#include "battle/view/ViewController.h"
#include "battle/view/ViewHeroUI.h"
#include "battle/view/ViewManager.h"
#include "model/GrowFun.h"
#include "model/Seams.h"
#include "protocol/OpDefine.h"
#include "protocol/schema/Sync.pb.h"
#include "tests/battle/support/ViewFixture.h"

namespace PELQ {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;

class Toasts final : public PopMessageBoard {
public:
    // Stores a copy, because the view need not outlive the call.
    void CreatePopMessage(std::string_view text) override { shown.emplace_back(text); }
    std::vector<std::string> shown;
};

// The area is constructed before the constructor body starts the player, and it is destroyed after
// the destructor body but before the base fixture unplugs the page.
class AreaTest : public test::ViewFixture {
protected:
    AreaTest() {
        StartPlayer();
        PopMessageBoard::Plug(&toasts);
    }
    ~AreaTest() override {
        PopMessageBoard::Plug(nullptr);
        // Drops the observers a test has added, which may capture its local variables by
        // reference.
        NotificationCenter::Release();
    }

    // Picks out the countdown lines, one for each check of the search.
    std::vector<std::string> SearchLines() const {
        std::vector<std::string> lines;
        for (const std::string& entry : page->Logs()) {
            if (entry.starts_with("正在搜索敌人")) lines.push_back(entry);
        }
        return lines;
    }
    /// Runs until the area enters `state`, at most `seconds`.
    bool RunUntil(ViewManager& area, ViewState state, double seconds = 30) {
        // The state is tested before each frame, so an area already in `state` returns true
        // without time passing. To wait for the next result, a test must first run until the next
        // fight.
        for (int i = 0; i < seconds * 64; ++i) {
            if (State(area) == state) return true;
            Run(area, 1.0 / 64);
        }
        return State(area) == state;
    }

    ViewManager area{Scene()};
    Toasts toasts;
};

TEST_F(AreaTest, TheChapterAreaCountsDownFightsTheNextCopyAndSettlesOnceTheServerConfirms) {
    std::vector<std::string> ended;
    NotificationCenter::Default().AddObserver(
        this,
        [&](const Notification& n) { ended.push_back(std::any_cast<std::shared_ptr<RequestCopy>>(n.info)->copyID()); },
        MessageID::EndCopy);
    area.StartWork(ViewManager::ViewManagerType::Battle);
    ASSERT_TRUE(RunUntil(area, ViewState::Battling));
    // The countdown has no fixed length, but its lines run down to 1. With three lines the first
    // ends in 3, so the first number equals the number of lines.
    const std::vector<std::string> lines = SearchLines();
    ASSERT_GE(lines.size(), 1u);
    ASSERT_LE(lines.size(), 4u);
    EXPECT_EQ("正在搜索敌人1", lines.back());
    EXPECT_EQ("正在搜索敌人" + std::to_string(lines.size()), lines.front());
    EXPECT_EQ("10101", area.controller().currentCopyData->copyID()) << "the walk starts at the first copy";
    EXPECT_FALSE(area.IsIdle());

    ASSERT_TRUE(RunUntil(area, ViewState::Result));
    EXPECT_THAT(ended, ElementsAre("10101"));
    // The numbers are those of copy 10101, with exp 5 and coin 10.
    EXPECT_EQ("战斗胜利\n经验:5\n获得 铜钱X10\n", page->Logs().back());
    ASSERT_EQ(1u, channel.sent.size());
    EXPECT_EQ(OpDefine::CSSyncInstData, channel.sent.front().opcode);
    Run(area, 3);
    EXPECT_EQ(ViewState::Result, State(area)) << "the view waits for the server";
    EXPECT_FALSE(area.IsIdle()) << "even with nothing queued";
    channel.Answer(std::make_shared<pb::SCSyncInstData>());
    // 0.25 s is 16 frames and the next 0.1 s adds 6, which makes 0.34375 s. The two checks thus
    // lie on either side of the 0.3 s wait.
    Run(area, 0.25);
    EXPECT_EQ(ViewState::Result, State(area));
    Run(area, 0.1);
    EXPECT_EQ(ViewState::Searching, State(area)) << "0.3 s after the confirmation";
    // The index has moved to the second copy, where the next search picks up.
    EXPECT_EQ(1, area.controller().autoChapterCopyIndex.at("101"));
    ASSERT_TRUE(RunUntil(area, ViewState::Battling));
    EXPECT_EQ("10102", area.controller().currentCopyData->copyID()) << "the walk moves on";
    ASSERT_TRUE(RunUntil(area, ViewState::Result));
    channel.Answer(std::make_shared<pb::SCSyncInstData>());
    // The chapter has just two copies besides the boss, so six more fights carry the walk past its
    // end.
    for (int fight = 0; fight < 6; ++fight) {
        ASSERT_TRUE(RunUntil(area, ViewState::Battling));
        EXPECT_NE("10199", area.controller().currentCopyData->copyID()) << "never the boss by itself";
        ASSERT_TRUE(RunUntil(area, ViewState::Result));
        channel.Answer(std::make_shared<pb::SCSyncInstData>());
    }
}

TEST_F(AreaTest, AQueuedBossCutsTheCountdownAndAnIdleFightIsAbandonedForIt) {
    area.StartWork(ViewManager::ViewManagerType::Battle);
    ASSERT_TRUE(RunUntil(area, ViewState::Battling));
    // Cleared so that the checks below see only what abandoning the fight causes.
    page->calls.clear();
    const auto boss = area.ForceBattleCopyID("10199");
    EXPECT_EQ(ViewState::Searching, State(area)) << "the idle fight ends at once";
    EXPECT_THAT(page->Calls("EndBattleCopy"), Not(IsEmpty()));
    EXPECT_THAT(page->Calls("BeginCopyResult"), IsEmpty()) << "with no result";
    EXPECT_TRUE(channel.sent.empty()) << "and no sync";
    page->logs.clear();
    // Together the two runs last 70 frames, about 1.09 s, just past the check that comes after one
    // second.
    Run(area, 0.5);
    Run(area, 0.6);
    EXPECT_EQ(ViewState::Battling, State(area)) << "at the next check";
    EXPECT_EQ(boss, area.controller().currentCopyData);
    EXPECT_THAT(SearchLines(), IsEmpty()) << "without that check's line";

    // A special fight is not abandoned for another request, which waits its turn.
    area.ForceBattleCopyID("10101");
    EXPECT_EQ(ViewState::Battling, State(area));
    // The boss left the queue when its fight began, so only 10101 is counted.
    EXPECT_EQ(1, area.GetRequestCopyCount());
}

TEST_F(AreaTest, LeavingAFightPostsOneLineOnlyWhileFighting) {
    area.StartWork(ViewManager::ViewManagerType::Battle);
    // The area is still searching here, so the button must not post the line.
    area.ExitBtnBattle();
    EXPECT_THAT(page->Logs(), Not(Contains(StartsWith("避其锋芒"))));
    ASSERT_TRUE(RunUntil(area, ViewState::Battling));
    area.ExitBtnBattle();
    EXPECT_THAT(page->Logs(), Contains("避其锋芒:村口"));
    EXPECT_EQ(ViewState::Searching, State(area));
}

TEST_F(AreaTest, AChapterWithoutCopiesKeepsTheAreaSearching) {
    pb::SCBeginGame game = BeginGame();
    // No chapter has this id, so the walk finds nothing to fight.
    game.mutable_instplayer()->set_chapterid(999);
    StartPlayer(game);
    area.StartWork(ViewManager::ViewManagerType::Battle);
    // Longer than the longest countdown the first test allows, so a fight would have begun if
    // there were one.
    Run(area, 12);
    EXPECT_EQ(ViewState::Searching, State(area));
    EXPECT_THAT(page->Calls("BeginBattleCopy"), IsEmpty());
    EXPECT_THAT(log.Errors(), Contains("the current chapter has no copies to fight"));
}

TEST_F(AreaTest, TheSecretRealmAreaWaitsSilentlyForRequests) {
    area.StartWork(ViewManager::ViewManagerType::MiJing);
    Run(area, 10);
    EXPECT_EQ(ViewState::Searching, State(area));
    EXPECT_THAT(page->Logs(), IsEmpty());
    EXPECT_TRUE(area.IsIdle());
}

TEST_F(AreaTest, AdmissionRefusesASecondRequestOfTheSameCopyOrTower) {
    area.StartWork(ViewManager::ViewManagerType::MiJing);
    area.ForceBattleCopyID("20101");
    area.ForceBattleCopyID("10101");
    // The list gives chapter names in the order of the queue, not the names of the copies.
    EXPECT_EQ("镇妖塔\r\n青石镇\r\n", area.GetRequestCopyInfo());
    EXPECT_FALSE(area.CouldForceBattleCopyID("20103")) << "another floor of a queued tower";
    EXPECT_FALSE(area.CouldForceBattleCopyID("10101"));
    EXPECT_TRUE(area.CouldForceBattleCopyID("10102")) << "a normal chapter may queue several copies";
    // Two refusals, two messages: the accepted 10102 posts none.
    EXPECT_THAT(toasts.shown, ElementsAre("已经在挑战队列", "已经在挑战队列"));
    ASSERT_TRUE(RunUntil(area, ViewState::Battling));
    // Tower floor 20101 is now being fought rather than queued, so another floor is refused with a
    // different message.
    EXPECT_FALSE(area.CouldForceBattleCopyID("20102"));
    EXPECT_EQ("正在挑战", toasts.shown.back());
    EXPECT_FALSE(area.CouldForceBattleCopyID("nothing")) << "an unknown copy is refused";
}

TEST_F(AreaTest, ATowerChainsItsFloorsWithTheHeroesRemainingHitPointsAndOneDropList) {
    area.StartWork(ViewManager::ViewManagerType::MiJing);
    const auto first = area.ForceBattleCopyID("20101");
    ASSERT_TRUE(RunUntil(area, ViewState::Result));
    // The next floor is queued as soon as the result shows, before the server has confirmed this
    // one.
    const auto second = area.PeekNextRequestCopy();
    ASSERT_TRUE(second);
    EXPECT_EQ("20102", second->copyID());
    const double carried = second->pataAttackHpPercents.At("hero-1");
    EXPECT_LT(carried, 1.0);
    EXPECT_GT(carried, 0.0);
    EXPECT_EQ(first->drops, second->drops) << "the floors share one list";
    channel.Answer(std::make_shared<pb::SCSyncInstData>());
    // Half a second covers the 0.3 s wait after the confirmation but not a one-second check on top
    // of it.
    ASSERT_TRUE(RunUntil(area, ViewState::Battling, 0.5)) << "the next floor comes without a second's wait";
    // 500 is hero-1's full hit points, so a carried share of 0.96 would show as 480.
    EXPECT_EQ(static_cast<int>(carried * 500), page->Widget(true, 0).currentHP) << "with the hero's hit points";
    ASSERT_TRUE(RunUntil(area, ViewState::Result));
    // The second floor's sync has to be answered too, or the area would stay on its result and
    // never reach the third.
    channel.Answer(std::make_shared<pb::SCSyncInstData>());
    ASSERT_TRUE(RunUntil(area, ViewState::Battling));
    ASSERT_TRUE(RunUntil(area, ViewState::Result));
    EXPECT_FALSE(area.PeekNextRequestCopy()) << "the last floor queues nothing";
    EXPECT_EQ(3u, page->lastDrops.size()) << "the result shows the whole run's drops";
}

TEST_F(AreaTest, ASeededRequestPlaysTheFightComputedBeforeItWasQueued) {
    area.StartWork(ViewManager::ViewManagerType::MiJing);
    RequestCopy reported("20101");
    reported.seed = 20260101;
    reported.enemyHpPercents.Set(0, 0.5);
    // Computes the fight without an area, from the same copy, seed and enemy share that the queued
    // request is given below.
    const auto before = ViewManager::CreateBattleData(reported);
    const auto queued = area.ForceBattleCopyID("20101");
    // No frame has run since the request was queued, so its fight is not computed yet and still
    // takes these values.
    queued->seed = reported.seed;
    queued->enemyHpPercents.Set(0, 0.5);
    ASSERT_TRUE(RunUntil(area, ViewState::Battling));
    const BattleLogicExport& played = *area.controller().currentExport;
    EXPECT_EQ(before->isWin, played.isWin);
    EXPECT_EQ(before->roundExports.size(), played.roundExports.size());
    const auto& boss = *before->logic().defences.at(0);
    EXPECT_DOUBLE_EQ(boss.initHp, played.logic().defences.at(0)->initHp) << "from the same fraction of hit points";
    // Equal final hit points show that the fights ran alike, not just that they started alike.
    EXPECT_DOUBLE_EQ(boss.hp, played.logic().defences.at(0)->hp);
}

TEST_F(AreaTest, ATimeScaleOfTwoPlaysTheAreaTwiceAsFast) {
    area.SetTimeScale(2);
    area.ForceBattleCopyID("10199");
    area.StartWork(ViewManager::ViewManagerType::MiJing);
    // This is 163 frames, or 5.09 s of area time at double speed. The 6 frames that follow bring
    // it to 5.28 s, past the end of the fight at 5.2 s.
    Run(area, 2.55);
    EXPECT_EQ(ViewState::Battling, State(area));
    Run(area, 0.1);
    EXPECT_EQ(ViewState::Result, State(area)) << "the 5.2 s fight ends at 2.6 s";
}

TEST_F(AreaTest, StartingAWorkingAreaAgainLeavesItsSearchGoing) {
    area.StartWork(ViewManager::ViewManagerType::Battle);
    Run(area, 0.5);
    area.StartWork(ViewManager::ViewManagerType::Battle);
    // A restarted search would have posted a second line by now.
    EXPECT_EQ(1u, SearchLines().size()) << "the search is not restarted";
    EXPECT_TRUE(RunUntil(area, ViewState::Battling, 5)) << "and its countdown goes on";
}

TEST_F(AreaTest, NothingMovesBeforeTheWorkStartsOrAfterItEnds) {
    area.ForceBattleCopyID("10199");
    // A queued request alone does not set the area going; it waits for StartWork.
    Run(area, 5);
    EXPECT_EQ(ViewState::None, State(area));
    area.StartWork(ViewManager::ViewManagerType::MiJing);
    Run(area, 1);
    area.EndWork();
    EXPECT_EQ(ViewState::None, State(area));
    EXPECT_THAT(page->Calls("EndBattleCopy"), Not(IsEmpty()));
    // Counted after EndWork, so that a single later call to the page in the next ten seconds would
    // show.
    const std::size_t calls = page->calls.size();
    Run(area, 10);
    EXPECT_EQ(calls, page->calls.size());
}

}  // namespace
}  // namespace PELQ
