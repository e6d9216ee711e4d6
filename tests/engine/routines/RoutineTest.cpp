/*
 * Checks how coroutines started on a component run, wait and end. Each test starts a routine on
 * the host, moves the engine on frame by frame with Step, and reads from the shared list of steps
 * how far the body got. The coroutines take that list by reference, so it has to outlive them.
 */
#include <gmock/gmock.h>

#include "engine/routines/Routine.h"
#include "tests/engine/support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::NextFrame;
using engine::RoutineHandle;
using ::testing::ElementsAre;

class Host : public engine::Component {};

class RoutineTest : public test::EngineFixture {
protected:
    Host& host = Scene().Create("host").Add<Host>();
    std::vector<std::string> steps;
};

// One wait of each kind in a row, each followed by its own mark, so the list tells which wait is
// still pending.
engine::Routine Waits(std::vector<std::string>& steps) {
    steps.push_back("first");
    co_await NextFrame();
    steps.push_back("frame");
    co_await engine::Seconds(0.5);
    steps.push_back("scaled");
    co_await engine::RealSeconds(0.5);
    steps.push_back("real");
}

TEST_F(RoutineTest, TheFirstStepRunsInsideTheStartAndWaitsFollowTheirClocks) {
    host.StartRoutine(Waits(steps));
    EXPECT_THAT(steps, ElementsAre("first"));
    Step();
    EXPECT_THAT(steps, ElementsAre("first", "frame"));
    App().GetTime().SetScale(0);
    // 15 frames are enough for the half second once the scale is 1, so 60 frozen ones would be
    // plenty if this wait followed real time.
    Step(60);
    EXPECT_THAT(steps, ElementsAre("first", "frame"));  // scaled time is frozen
    App().GetTime().SetScale(1);
    Step(15);
    EXPECT_THAT(steps, ElementsAre("first", "frame", "scaled"));
    App().GetTime().SetScale(0);
    Step(16);
    EXPECT_THAT(steps, ElementsAre("first", "frame", "scaled", "real"));
}

// The handle comes by reference because it is assigned only after StartRoutine returns, when the
// first part has already run. The wait before Stop gives that assignment time to happen.
engine::Routine StopsItself(std::vector<std::string>& steps, RoutineHandle& self) {
    steps.push_back("before");
    co_await NextFrame();
    self.Stop();
    co_await NextFrame();
    steps.push_back("never");
}

TEST_F(RoutineTest, ARoutineThatStopsItselfEndsCleanlyAndStoppingAgainDoesNothing) {
    RoutineHandle handle;
    handle = host.StartRoutine(StopsItself(steps, handle));
    Step(5);
    EXPECT_TRUE(handle.Finished());
    handle.Stop();
    EXPECT_THAT(steps, ElementsAre("before"));
}

engine::Routine Child(std::vector<std::string>& steps) {
    co_await engine::Seconds(0.2);
    steps.push_back("child");
}

// The child starts inside the parent's own start, yet its mark has to come first.
engine::Routine Parent(Host& host, std::vector<std::string>& steps) {
    RoutineHandle child = host.StartRoutine(Child(steps));
    co_await child;
    steps.push_back("parent");
}

TEST_F(RoutineTest, ARoutineCanWaitForAnother) {
    host.StartRoutine(Parent(host, steps));
    Step(10);
    EXPECT_THAT(steps, ElementsAre("child", "parent"));
}

class Reply : public engine::Pending {
public:
    // Set by hand, so the test picks the moment of the answer.
    bool ready = false;
    bool Ready() const override { return ready; }
};

engine::Routine AwaitsReply(const Reply& reply, std::vector<std::string>& steps) {
    co_await engine::WaitFor(reply);
    steps.push_back("answered");
}

TEST_F(RoutineTest, AReplyThatArrivesAfterItsOwnerDiedReachesNobody) {
    Reply reply;
    host.StartRoutine(AwaitsReply(reply, steps));
    host.Owner().Destroy();
    Step();
    reply.ready = true;
    Step(3);
    EXPECT_TRUE(steps.empty());
    // The routine is gone, not merely waiting for an answer it would ignore.
    EXPECT_EQ(App().GetRoutines().Count(), 0U);
}

engine::Routine Throws() {
    // Puts the throw into a later frame instead of the StartRoutine call.
    co_await NextFrame();
    throw std::runtime_error("routine failed");
}

TEST_F(RoutineTest, AnExceptionLeavingARoutineIsLoggedAndTheFrameGoesOn) {
    host.StartRoutine(Throws());
    Step(3);
    EXPECT_THAT(log.Exceptions(), ElementsAre("routine failed"));
}

TEST_F(RoutineTest, DeactivatingTheObjectStopsItsRoutines) {
    const RoutineHandle handle = host.StartRoutine(Waits(steps));
    host.Owner().SetActive(false);
    EXPECT_TRUE(handle.Finished());
    host.Owner().SetActive(true);
    // Far more frames than all the waits need, so a routine resumed by the activation would show
    // up in the list.
    Step(90);
    EXPECT_THAT(steps, ElementsAre("first"));
}

}  // namespace
