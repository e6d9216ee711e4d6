// The model's changes reach the real local server once each, through outages and across the calendar's turns.

#include "tests/model/LiveServerFixture.h"

namespace PELQ::test {
namespace {

TEST_F(LiveServerTest, OneDeltaIsOneRequestThatIsAnnouncedOpensAModuleAndOutlivesANewLogin) {
    Enter();
    ChooseFirstHero();
    // Good 6 is held before the measured delta, which therefore adds to a record that exists.
    UpdateData first;
    first.AddGood("6", 1);
    bool held = false;
    GrowNet::PushSyncInstData(
        first.ToNetData(), CSMessageType::Normal, [&held](bool success) { held = success; }, true);
    ASSERT_TRUE(FramesUntil([&held] { return held; }));
    const Holdings before = Hold(GrowFun::Ins().growFullPlayer());
    ASSERT_EQ(before.level, 1);
    ASSERT_EQ(before.exp, 0);
    int announced = 0;
    // The observer writes to a local of this test, so it has to be removed before the test
    // returns.
    NotificationCenter::Default().AddObserver(
        this, [&announced](const Notification&) { ++announced; }, MessageID::UpdatePlayerData);
    // The login and the first push may have left checks behind; clearing them leaves those of the
    // delta alone.
    unlock.checks.clear();
    const int requestsBefore = channel.accepted();

    UpdateData delta;
    delta.AddPlayerPropVal("coin", 500);
    delta.AddGood("1", 2);
    delta.AddGood("6", 3);
    delta.AddEquip("equip-1", 1);
    // The player already has hero-1 from ChooseFirstHero, so this one is a duplicate and must turn
    // into 10 shards.
    delta.AddHero("hero-1", 1);
    // The first two levels take 100 and 282.
    delta.AddPlayerExp(100 + 282 + 5);
    bool done = false;
    ASSERT_TRUE(GrowNet::PushSyncInstData(
        delta.ToNetData(), CSMessageType::Normal, [&done](bool success) { done = success; }, true));
    ASSERT_TRUE(FramesUntil([&done] { return done; }));

    EXPECT_EQ(channel.accepted() - requestsBefore, 1);
    EXPECT_EQ(announced, 1);
    // One check covers the whole jump from level 1 to 3, not one for each level passed.
    EXPECT_THAT(unlock.checks, ::testing::ElementsAre(std::pair(1, 3)));
    const Holdings after = Hold(GrowFun::Ins().growFullPlayer());
    EXPECT_EQ(after.coin, before.coin + 500);
    EXPECT_EQ(after.level, 3);
    // Of the 387 experience, 100 and 282 pay for the two levels and 5 remain.
    EXPECT_EQ(after.exp, 5);
    EXPECT_EQ(after.potions, before.potions + 2);
    EXPECT_EQ(after.flowers, before.flowers + 3);
    EXPECT_EQ(after.shards, before.shards + 10) << "a hero held already comes as shards";
    EXPECT_EQ(after.pieces, before.pieces + 1);
    NotificationCenter::Default().RemoveObserver(this);

    EXPECT_EQ(Hold(Enter()), after) << "the server kept what the answer showed";
}

TEST_F(LiveServerTest, TheResenderWaitsOutADownServerWithoutTouchingTheModelAndSucceedsOnceOnRecovery) {
    Enter();
    ChooseFirstHero();
    const std::int64_t coin = GrowFun::Ins().growFullPlayer().coin();
    // Kept so that the real server can be put back for the recovery.
    const std::string zone = server->BaseAddress();
    // Nothing listens on port 1: every attempt fails as it would while the server is down.
    NetManager::ResetZoneUrl("http://127.0.0.1:1/");
    UpdateData reward;
    reward.AddPlayerPropVal("coin", 10);
    int successes = 0;
    std::vector<double> attempts;
    GrowMsgMustSuccessCtrl ctrl;
    // The last callback builds the request anew for each attempt, which lets the test note when
    // each one was made.
    ctrl.StartSend(
        Scene(), [&successes] { ++successes; },
        [&] {
            attempts.push_back(App().GetTime().RealSeconds());
            return reward.ToNetData();
        });
    const double start = App().GetTime().RealSeconds();
    while (App().GetTime().RealSeconds() - start < 13) Frame();
    // With the waits below, attempts fall at about 0, 0.5, 1.5, 3.5, 7.5 and 12.5 seconds, so 13
    // seconds are just enough for six.
    ASSERT_GE(attempts.size(), 6U);
    // The wait doubles from half a second and stops growing at 5, where a further doubling would
    // give 8.
    const std::vector<double> waits{0.5, 1, 2, 4, 5};
    for (std::size_t i = 0; i < waits.size(); ++i) {
        EXPECT_NEAR(attempts[i + 1] - attempts[i], waits[i], 0.1) << testing::PrintToString(attempts);
    }
    EXPECT_EQ(GrowFun::Ins().growFullPlayer().coin(), coin) << "failed attempts change nothing";
    EXPECT_EQ(successes, 0);

    NetManager::ResetZoneUrl(zone);
    ASSERT_TRUE(FramesUntil([&successes] { return successes > 0; }));
    // These 360 frames, twelve seconds at thirty a second, outlast the longest wait, so a resender
    // that had not stopped would pay a second time.
    for (int frame = 0; frame < 30 * 12; ++frame) Frame();
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(GrowFun::Ins().growFullPlayer().coin(), coin + 10);
    EXPECT_FALSE(ctrl.sending());
}

TEST_F(LiveServerTest, AcrossMidnightAndAMonthsEndCountersAndDailyTasksResetWhileTotalsStay) {
    // The server counts days on its local calendar; the test sets that calendar.
    auto setLocal = [this](base::DateTime local) {
        // The clock is set in UTC, so the local offset is taken off first: with an offset of eight
        // hours, 22:00 local is set as 14:00 UTC.
        serverClock.SetUtcNow(local - (serverClock.LocalNow() - serverClock.UtcNow()));
    };
    // From the 30th, the first midnight stays within March and the second one ends the month, so
    // the daily and monthly resets can be told apart. The clock is set before the login, which
    // then counts for this day.
    setLocal(base::DateTime(2024, 3, 30, 22, 0, 0));
    Enter();
    ChooseFirstHero();
    GrowFullPlayer& player = GrowFun::Ins().growFullPlayer();
    std::shared_ptr<GrowTask> daily;
    for (const auto& [group, task] : player.tasks) {
        if (task->modelData() && task->modelData()->task_type == "day") daily = task;
    }
    ASSERT_NE(daily, nullptr) << "a new player has daily tasks";
    // The group's name is kept rather than the task, because later syncs and logins may put
    // another record under it.
    const std::string dailyGroup = daily->instTask.taskgroup();
    const std::int64_t logins = player.GetGrowPropByPropEnum("player_login_count")->totalCount();

    auto signAndWorkOnTheTask = [this, &dailyGroup] {
        const GrowFullPlayer& current = GrowFun::Ins().growFullPlayer();
        UpdateData delta;
        delta.AddPlayerPropCount("sign_count", 1);
        auto request = delta.ToNetData();
        pb::PBInstTask progressed = PBConvert::DeepCopy(current.tasks.At(dailyGroup)->instTask);
        // A daily chain has one task; its reward claimed, it waits for the next day.
        progressed.set_state(2);
        *request->add_updateinsttasks() = progressed;
        Sync(request);
    };
    auto dayData = [this] {
        // Asks the server for the day's data and applies the answer; the resets must come from the
        // server's calendar.
        GrowFun::Ins().SyncEvetyDayData(Ask<pb::SCUpdateEveryDayData>(OpDefine::CSUpdateEveryDayData,
                                                                      std::make_shared<pb::CSUpdateEveryDayData>()));
    };
    struct Counts {
        std::int64_t today, month, total;
        int taskOrder, taskState;
        bool operator==(const Counts&) const = default;
    };
    // A new login replaces the model, so every look starts from the facade.
    auto counts = [&dailyGroup] {
        const GrowFullPlayer& current = GrowFun::Ins().growFullPlayer();
        const GrowPlayerProp* sign = current.GetGrowPropByPropEnum("sign_count");
        const pb::PBInstTask& task = current.tasks.At(dailyGroup)->instTask;
        // The order is today, month, total, task order, task state, as in the comparisons below.
        return Counts{sign->dayliCount(), sign->monthCount(), sign->totalCount(), task.taskorder(), task.state()};
    };

    signAndWorkOnTheTask();
    ASSERT_EQ(counts(), (Counts{1, 1, 1, 0, 2}));
    setLocal(base::DateTime(2024, 3, 30, 23, 59, 0));
    dayData();
    EXPECT_EQ(counts(), (Counts{1, 1, 1, 0, 2})) << "the same day changes nothing";

    setLocal(base::DateTime(2024, 3, 31, 0, 0, 30));
    dayData();
    EXPECT_EQ(counts(), (Counts{0, 1, 1, 0, 0})) << "after midnight";
    signAndWorkOnTheTask();
    // The new day starts again at 1 while the month and the total reach 2.
    EXPECT_EQ(counts(), (Counts{1, 2, 2, 0, 2}));

    setLocal(base::DateTime(2024, 4, 1, 0, 0, 30));
    dayData();
    EXPECT_EQ(counts(), (Counts{0, 0, 2, 0, 0})) << "after the month's end";
    // Two new days have each added a login without a new Enter(), and the call at 23:59 has added
    // none.
    EXPECT_EQ(GrowFun::Ins().growFullPlayer().GetGrowPropByPropEnum("player_login_count")->totalCount(), logins + 2);

    Enter();
    EXPECT_EQ(counts(), (Counts{0, 0, 2, 0, 0})) << "the server kept the change";
}

}  // namespace
}  // namespace PELQ::test
