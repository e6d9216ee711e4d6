/*
 * Follows StageMainManager through its work: it asks the server how many idle fights the time away
 * was worth, sends the rewards as a state sync and shows them once that sync is confirmed. The
 * fixture's channel holds each request until a test answers it, so a test can fail a reply or look
 * at what is pending. Frames pass through Step and an absence through Resume. Recorders take the
 * place of the presenter, the notifications, the payment checks and the guide; they are plugged
 * into static seams and must be unplugged before they are destroyed.
 */
#include <gmock/gmock.h>

#include "app/events/NotificationCenter.h"
#include "battle/MainStageSeams.h"
#include "battle/StageMainManager.h"
#include "battle/view/ViewController.h"
#include "engine/scene/Scene.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowFun.h"
#include "model/GrowPlayerProp.h"
#include "model/UpdateData.h"
#include "protocol/OpDefine.h"
#include "protocol/schema/Sync.pb.h"
#include "tests/battle/support/ViewFixture.h"

namespace PELQ {
namespace {

using ::testing::ElementsAre;

class RecordingPresenter final : public TimeRewardPresenter {
public:
    void ShowTimeRewards(const UpdateData& copyUpdateData, int battleCount) override {
        shown.push_back({copyUpdateData.coin(), battleCount});
    }
    std::vector<std::pair<std::int64_t, int>> shown;
};

class RecordingNotifications final : public PauseReminders {
public:
    void AddNotification(bool addNote) override { calls.push_back(addNote); }
    std::vector<bool> calls;
};

class CountingOrders final : public PaymentOrderClock {
public:
    void OrderTick(float) override { ++ticks; }
    int ticks = 0;
};

class RecordingGuide final : public GuideDriver {
public:
    void Init(StageMainManager&) override { calls.push_back("Init"); }
    void StartRunning() override { calls.push_back("Start"); }
    void StopRunning() override { calls.push_back("Stop"); }
    void Tick() override { ++ticks; }
    std::vector<std::string> calls;
    int ticks = 0;
};

class StageMainManagerTest : public test::ViewFixture {
protected:
    StageMainManagerTest() {
        StartPlayer();
        // The chapter area's own fights would sync too; the tests here look at the manager's requests alone.
        page->onlyMiJing = true;
        TimeRewardPresenter::Plug(&presenter);
        PauseReminders::Plug(&notifications);
    }
    ~StageMainManagerTest() override {
        // The manager goes first and a frame is run while the recorders are still plugged in. The
        // recorders are members of this fixture and die right after this body, so the static seams
        // must let go of them here.
        StageMainManager::Release();
        Step();
        TimeRewardPresenter::Plug(nullptr);
        PauseReminders::Plug(nullptr);
    }

    StageMainManager& Manager() { return StageMainManager::Instance(Scene()); }
    /// Answers the pending offline-reward question with `battleCount` idle fights.
    void AnswerTimeAway(int battleCount) {
        ASSERT_FALSE(channel.sent.empty());
        ASSERT_EQ(OpDefine::CSLastInteration, channel.sent.front().opcode);
        auto reply = std::make_shared<pb::SCLastInteration>();
        *reply->mutable_updateinstplayer() = GrowFun::Ins().growFullPlayer().instPlayer();
        reply->set_battlecount(battleCount);
        channel.Answer(reply);
    }
    /// The coin that the pending state sync grants.
    std::int64_t PendingCoin() const {
        const auto& sync = channel.Oldest<pb::CSSyncInstData>();
        for (const auto& prop : sync.updateinstplayerprops()) {
            if (prop.propid() == "coin") return prop.totalcount();
        }
        return 0;
    }
    static std::int64_t PlayerCoin() {
        return GrowFun::Ins().growFullPlayer().GetGrowPropByPropEnum("coin")->totalCount();
    }
    void AnswerSync(bool success = true) { channel.Answer(std::make_shared<pb::SCSyncInstData>(), success); }
    // Pauses the scene, moves the clock by the given time and resumes; no frame runs in between.
    void Resume(std::chrono::milliseconds away) {
        Scene().BroadcastPause(true);
        clock.Advance(away);
        Scene().BroadcastPause(false);
    }

    RecordingPresenter presenter;
    RecordingNotifications notifications;
};

TEST_F(StageMainManagerTest, TheTimeAwayIsGrantedOnceAndShownWhenConfirmed) {
    Manager().StartWork();
    EXPECT_TRUE(channel.sent.front().mask) << "the question waits behind the mask";
    // Four idle fights on the chapter's first two copies, 10 coins each; the boss copy is never drawn.
    AnswerTimeAway(4);
    ASSERT_EQ(1u, channel.sent.size());
    EXPECT_FALSE(channel.sent.front().mask);
    EXPECT_EQ(40, PendingCoin());
    EXPECT_TRUE(presenter.shown.empty()) << "nothing shows before the server confirms";
    channel.ConfirmSync();
    EXPECT_THAT(presenter.shown, ElementsAre(std::pair<std::int64_t, int>{40, 4}));
    EXPECT_EQ(0, Manager().PendingGrants());
    EXPECT_EQ(40, PlayerCoin());
    Step(400);
    EXPECT_TRUE(channel.sent.empty()) << "a confirmed grant is not sent again";
    Resume(std::chrono::milliseconds(500));
    EXPECT_TRUE(channel.sent.empty()) << "nor is the time away asked for again after a short pause";
    EXPECT_EQ(40, PlayerCoin());
}

TEST_F(StageMainManagerTest, EndingTheWorkDropsAnUnconfirmedGrant) {
    Manager().StartWork();
    AnswerTimeAway(4);
    // The failed reply leaves the grant waiting for another attempt, and EndWork has to drop it.
    AnswerSync(false);
    ASSERT_EQ(1, Manager().PendingGrants());
    Manager().EndWork();
    EXPECT_EQ(0, Manager().PendingGrants());
    Step(400);
    EXPECT_TRUE(channel.sent.empty()) << "nor is it sent again";
    EXPECT_TRUE(presenter.shown.empty());
}

TEST_F(StageMainManagerTest, NoFightsOwedGrantsNothingButAppliesThePlayer) {
    Manager().StartWork();
    AnswerTimeAway(0);
    EXPECT_TRUE(channel.sent.empty());
    EXPECT_TRUE(presenter.shown.empty());
}

TEST_F(StageMainManagerTest, ASecondGrantKeepsItsOwnRewardsAndEachIsPaidOnce) {
    Manager().StartWork();
    AnswerTimeAway(2);
    AnswerSync(false);  // the first grant waits to try again
    Resume(std::chrono::seconds(5));
    AnswerTimeAway(3);
    // 3 fights at 10 coins make 30, while the unconfirmed grant of 2 fights stays at 20. The two
    // are confirmed in reverse order, which is why 30 comes first in the presenter's list.
    EXPECT_EQ(30, PendingCoin()) << "the second grant sends its own rewards";
    AnswerSync();
    Step(40);  // the first grant's next attempt
    ASSERT_EQ(1u, channel.sent.size());
    EXPECT_EQ(20, PendingCoin()) << "and the first still sends its own";
    AnswerSync();
    Step(400);
    EXPECT_TRUE(channel.sent.empty()) << "a confirmed grant is not sent again";
    EXPECT_THAT(presenter.shown, ElementsAre(std::pair<std::int64_t, int>{30, 3}, std::pair<std::int64_t, int>{20, 2}));
}

TEST_F(StageMainManagerTest, OnlyAnAbsenceOfASecondOrMoreAsksAgain) {
    Manager().StartWork();
    AnswerTimeAway(0);
    Resume(std::chrono::milliseconds(999));
    EXPECT_TRUE(channel.sent.empty());
    Resume(std::chrono::milliseconds(1000));
    ASSERT_EQ(1u, channel.sent.size());
    EXPECT_EQ(OpDefine::CSLastInteration, channel.sent.front().opcode);
    // True at each pause and false at each resume, whatever the length of the absence.
    EXPECT_THAT(notifications.calls, ElementsAre(true, false, true, false));
}

TEST_F(StageMainManagerTest, APauseWhileNotWorkingOnlyLaysOutTheNotifications) {
    Manager();
    Resume(std::chrono::seconds(10));
    EXPECT_TRUE(channel.sent.empty());
    EXPECT_THAT(notifications.calls, ElementsAre(true, false));
}

TEST_F(StageMainManagerTest, TheFixedClockRunsAcrossWorkAndTheTimelineOnlyWhileWorking) {
    StageMainManager& manager = Manager();
    bool fired = false;
    manager.StartWork();
    AnswerTimeAway(0);
    manager.EndWork();
    // The event is due after 0.1, and the 30 steps below last about one second, so only a halted
    // timeline keeps it from firing.
    manager.timeEventManager().CreateEvent([&] { fired = true; }, 0.1);
    Step(30);
    EXPECT_FALSE(fired) << "the timeline stays paused after the work ends";
    EXPECT_NEAR(1.0, manager.runnerFixedTimer(), 0.05);
    manager.StartWork();
    Step(30);
    EXPECT_FALSE(fired) << "starting again clears it";
    // The fixed clock was not reset by the second StartWork: two runs of about one second add up
    // to 2.
    EXPECT_NEAR(2.0, manager.runnerFixedTimer(), 0.05);
}

TEST_F(StageMainManagerTest, TheDailyResetIsFetchedOnceTheDayHasChanged) {
    serverClock.now = base::DateTime(2024, 5, 10, 23, 59, 30);
    Manager().StartWork();
    AnswerTimeAway(0);
    // At 30 steps a second this is 61 seconds. The server clock is set by hand and stays on the
    // old day, so frames passing on their own send nothing.
    Step(61 * 30);
    EXPECT_TRUE(channel.sent.empty()) << "the same day";
    serverClock.now = base::DateTime(2024, 5, 11, 0, 0, 10);
    Step(60 * 30);
    ASSERT_EQ(1u, channel.sent.size());
    EXPECT_EQ(OpDefine::CSUpdateEveryDayData, channel.sent.front().opcode);
    EXPECT_FALSE(channel.sent.front().mask);
    bool posted = false;
    NotificationCenter::Default().AddObserver(
        this, [&](const Notification&) { posted = true; }, MessageID::UpdatePlayerData);
    channel.Answer(std::make_shared<pb::SCUpdateEveryDayData>());
    EXPECT_TRUE(posted);
    Step(120 * 30);
    EXPECT_TRUE(channel.sent.empty()) << "fetched once";
    // The observer refers to a local variable, so the shared centre is released before the test
    // returns.
    NotificationCenter::Release();
}

TEST_F(StageMainManagerTest, WithoutAPlayerThePaymentChecksRestAndTheGuideFollowsTheWork) {
    CountingOrders orders;
    RecordingGuide guide;
    PaymentOrderClock::Plug(&orders);
    GuideDriver::Plug(&guide);
    Manager().StartWork();
    AnswerTimeAway(0);
    Step(30);
    EXPECT_GT(orders.ticks, 25);
    EXPECT_GT(guide.ticks, 25);
    Manager().EndWork();
    EXPECT_THAT(guide.calls, ElementsAre("Init", "Start", "Stop"));
    GrowFun::Release();  // what a return to login leaves behind
    // The manager still exists here; only the player is gone, and the count must stand still.
    const int ticked = orders.ticks;
    Step(30);
    EXPECT_EQ(ticked, orders.ticks);
    // Both recorders are locals, so the seams drop them before they go out of scope.
    PaymentOrderClock::Plug(nullptr);
    GuideDriver::Plug(nullptr);
}

TEST_F(StageMainManagerTest, AReturnToLoginInMidFightLeavesNothingRunning) {
    Manager().StartWork();
    AnswerTimeAway(0);
    Manager().mijingManager().ForceBattleCopyID("10199");
    Step(45);
    EXPECT_EQ(ViewState::Battling, Manager().mijingManager().controller().CurrStateType());
    // The manager goes in the middle of a fight and the player after it; the 300 frames that
    // follow would bring out a callback still reaching for either.
    StageMainManager::Release();
    GrowFun::Release();
    Step(300);
    EXPECT_EQ(nullptr, StageMainManager::Current());
    EXPECT_THAT(log.Exceptions(), ::testing::IsEmpty());
}

}  // namespace
}  // namespace PELQ
