/*
 * Drives coroutines, time-scale requests and a delayed object through frames stepped by the engine
 * fixture. Each run started by RunCoroutine is a component on one shared runner object, so the
 * number of such components tells how many runs are alive. The runner and the clock bound to
 * TimeUtil are reached through static calls, so they are released or unbound at the end of a test.
 */
#include <gmock/gmock.h>

#include "app/time/Delay.h"
#include "app/time/RunCoroutine.h"
#include "app/time/TimeUtil.h"
#include "engine/scene/GameObject.h"
#include "tests/engine/support/EngineFixture.h"

namespace PELQ {
namespace {

// Adds one before each wait and one at the end, so steps reaches frames + 1: six for five frames,
// one for none.
engine::Routine Count(int& steps, int frames) {
    for (int i = 0; i < frames; ++i) {
        ++steps;
        co_await engine::NextFrame();
    }
    ++steps;
}

class RunCoroutineTest : public test::EngineFixture {
protected:
    ~RunCoroutineTest() override { RunCoroutine::Release(); }

    std::size_t Runs() const { return RunCoroutine::RunnerObject()->GetAll<RunCoroutine>().size(); }
};

TEST_F(RunCoroutineTest, StoppingOneRunLeavesTheOthers) {
    int a = 0, b = 0, c = 0;
    auto first = RunCoroutine::Run(Scene(), Count(a, 5));
    auto second = RunCoroutine::Run(Scene(), Count(b, 5));
    auto third = RunCoroutine::Run(Scene(), Count(c, 5));
    EXPECT_EQ(Runs(), 3U);
    RunCoroutine::Stop(second);
    Step(10);
    EXPECT_EQ(a, 6);
    // The first step is taken inside Run, so b already stood at 1 when its run was stopped.
    EXPECT_EQ(b, 1);
    EXPECT_EQ(c, 6);
    EXPECT_EQ(Runs(), 0U) << "finished runs leave no component behind";
    RunCoroutine::Stop(first);
    RunCoroutine::Stop({});
}

TEST_F(RunCoroutineTest, ARoutineDoneAtItsFirstStepLeavesNothingAndReleaseEndsEveryRun) {
    int done = 0, waiting = 0;
    RunCoroutine::Run(Scene(), Count(done, 0));
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Runs(), 0U);
    RunCoroutine::Run(Scene(), Count(waiting, 100));
    RunCoroutine::Release();
    Step(3);
    EXPECT_EQ(waiting, 1);
    RunCoroutine::Run(Scene(), Count(waiting, 100));
    Step(1);
    // The run after Release needs a runner again, and the count shows that the released one has
    // left the scene.
    EXPECT_EQ(Scene().TopLevel().size(), 1U) << "exactly one runner object";
}

TEST_F(RunCoroutineTest, TimeScaleRequestsStackAndUndo) {
    TimeUtil::Bind(&App().GetTime());
    const auto a = TimeUtil::SetTimeScale(0);
    const auto b = TimeUtil::SetTimeScale(2);
    EXPECT_EQ(TimeUtil::GetTimeReccords(), "0,2,");
    TimeUtil::DeleteTimeScale(a);
    EXPECT_EQ(App().GetTime().Scale(), 2);
    // Deleting the same request twice changes nothing: the 2 stays in force.
    TimeUtil::DeleteTimeScale(a);
    EXPECT_EQ(App().GetTime().Scale(), 2);
    const auto c = TimeUtil::SetTimeScale(0.5F);
    TimeUtil::DeleteTimeScale(c);
    EXPECT_EQ(App().GetTime().Scale(), 2);
    TimeUtil::DeleteTimeScale(b);
    EXPECT_EQ(App().GetTime().Scale(), 1);
    TimeUtil::SetTimeScale(0);
    TimeUtil::ResetTimeScale();
    EXPECT_EQ(App().GetTime().Scale(), 1);
    EXPECT_EQ(TimeUtil::GetTimeReccords(), "");
    TimeUtil::Bind(nullptr);
}

TEST_F(RunCoroutineTest, ADelayedObjectAppearsAfterItsTime) {
    engine::GameObject& object = Scene().Create("panel");
    object.AddChild("child");
    object.Add<Delay>().delayTime = 0.5F;
    Step(1);
    EXPECT_FALSE(object.Find("child")->ActiveInHierarchy());
    // Still off after 15 steps in total, and on by the seventeenth.
    Step(14);
    EXPECT_FALSE(object.ActiveSelf());
    Step(2);
    EXPECT_TRUE(object.Find("child")->ActiveInHierarchy());
}

}  // namespace
}  // namespace PELQ
