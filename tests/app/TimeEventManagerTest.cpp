/*
 * Steps a timeline by hand through OrderUpdate and checks which events fire, in what order and how
 * often. An event created before an update takes part in that very update when its time has come.
 * Handlers run inside the update and may delete, pause or clear events, their own included, so the
 * walk over the list has to cope with changes made under it.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "app/time/TimeEventManager.h"

namespace PELQ {
namespace {

constexpr double kFrame = 1.0 / 30;

TEST(TimeEventManager, OnceEventsWithEqualTimesFireInOrderOfCreation) {
    TimeEventManager timeline;
    std::vector<int> fired;
    timeline.CreateEvent([&] { fired.push_back(1); }, 0.1);
    timeline.CreateEvent([&] { fired.push_back(2); }, 0.1);
    timeline.CreateEvent([&] { fired.push_back(0); }, 0.05);
    timeline.OrderUpdate(0.06);
    EXPECT_THAT(fired, testing::ElementsAre(0));
    timeline.OrderUpdate(0.06);
    EXPECT_THAT(fired, testing::ElementsAre(0, 1, 2));
}

TEST(TimeEventManager, ARepeatingEventFiresAtMostEveryOtherTickAndFallsBehind) {
    TimeEventManager timeline;
    int fired = 0;
    const auto event = timeline.CreateEvent([&] { ++fired; }, 0, 0.01);
    for (int i = 0; i < 10; ++i) timeline.OrderUpdate(kFrame);
    EXPECT_EQ(fired, 5);
    // Ten ticks give five firings, and each moves the trigger time on by one interval from its old
    // value, not from the current time: 5 * 0.01 = 0.05, while the timeline has reached about
    // 0.33.
    EXPECT_NEAR(event->triggerTime, 0.05, 1e-12);
}

TEST(TimeEventManager, ACountedEventCallsItsEndRightAfterTheLastFiring) {
    TimeEventManager timeline;
    std::vector<std::string> calls;
    const auto event =
        timeline.CreateEvent([&] { calls.push_back("fire"); }, [&] { calls.push_back("end"); }, 0, 0.01, 3);
    for (int i = 0; i < 10; ++i) timeline.OrderUpdate(kFrame);
    EXPECT_THAT(calls, testing::ElementsAre("fire", "fire", "fire", "end"));
    EXPECT_EQ(event->state, TimeEventHandler::EventLifeCircle::DEATH);

    int forever = 0;
    // A count of 0 sets no limit, so the end callback is not called.
    timeline.CreateEvent([&] { ++forever; }, [&] { calls.push_back("never"); }, 0, 0.01, 0);
    for (int i = 0; i < 10; ++i) timeline.OrderUpdate(kFrame);
    EXPECT_EQ(forever, 5);
    EXPECT_EQ(calls.back(), "end");
}

TEST(TimeEventManager, ARepeatingHandlerThatDeletesOrPausesItsOwnEventIsObeyed) {
    TimeEventManager timeline;
    int deleted = 0;
    int paused = 0;
    TimeEvent selfDeleting;
    TimeEvent selfPausing;
    // The handle is captured by reference because it is assigned only after CreateEvent returns;
    // the handler runs later, in OrderUpdate, and finds it filled.
    selfDeleting = timeline.CreateEvent([&] { ++deleted, timeline.Delete(selfDeleting); }, 0, 0.01);
    selfPausing = timeline.CreateEvent([&] { ++paused, timeline.Pause(selfPausing); }, [] {}, 0, 0.01, 5);
    for (int i = 0; i < 10; ++i) timeline.OrderUpdate(kFrame);
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(paused, 1);
    EXPECT_EQ(selfPausing->state, TimeEventHandler::EventLifeCircle::PAUSE);
}

TEST(TimeEventManager, APausedEventKeepsItsRemainingTime) {
    TimeEventManager timeline;
    bool fired = false;
    const auto event = timeline.CreateEvent([&] { fired = true; }, 3);
    timeline.OrderUpdate(1);
    timeline.Pause(event);
    // 3 - 1 = 2 remain, and the 10 that pass during the pause take nothing off; after Continue,
    // 1.5 and 0.5 use them up.
    EXPECT_DOUBLE_EQ(timeline.GetEventRemainTime(event), 2);
    timeline.OrderUpdate(10);
    timeline.Continue(event);
    timeline.OrderUpdate(1.5);
    EXPECT_FALSE(fired);
    timeline.OrderUpdate(0.5);
    EXPECT_TRUE(fired);
    EXPECT_EQ(timeline.GetEventRemainTime(event), TimeEventManager::DMaxValue);
}

TEST(TimeEventManager, RetimingScalesBothTheRemainingTimeAndTheInterval) {
    TimeEventManager timeline;
    const auto event = timeline.CreateEvent([] {}, 4, 2);
    timeline.ChangeEventRemainFactor(event, 0.5);
    EXPECT_DOUBLE_EQ(timeline.GetEventRemainTime(event), 2);
    EXPECT_DOUBLE_EQ(event->spaceTime, 1);
    // The interval changes along with the remaining time: 4 and 2 were halved to 2 and 1, and
    // adding 1 gives 3 and 2.
    timeline.AddEventRemainTime(event, 1);
    EXPECT_DOUBLE_EQ(timeline.GetEventRemainTime(event), 3);
    EXPECT_DOUBLE_EQ(event->spaceTime, 2);
}

TEST(TimeEventManager, AStoppedTimelineHoldsStillAndStartDiscardsWhatWaited) {
    TimeEventManager timeline;
    timeline.Stop();
    bool fired = false;
    timeline.CreateEvent([&] { fired = true; }, 0);
    timeline.OrderUpdate(1);
    EXPECT_EQ(timeline.TimeLine(), 0);
    // Start drops the event created during the stop, so it does not fire although its time of 0
    // has passed.
    timeline.Start();
    timeline.OrderUpdate(1);
    EXPECT_FALSE(fired);
}

TEST(TimeEventManager, CallbacksMayDeleteOthersAndClearTheTimelineMidWalk) {
    TimeEventManager timeline;
    std::vector<int> fired;
    TimeEvent later;
    timeline.CreateEvent([&] { fired.push_back(1), timeline.Delete(later); }, 0.1);
    later = timeline.CreateEvent([&] { fired.push_back(2); }, 0.2);
    timeline.CreateEvent([&] { fired.push_back(3), timeline.Clear(); }, 0.3);
    timeline.CreateEvent([&] { fired.push_back(4); }, 0.4);
    // One update spans all four times. The first handler removes the event at 0.2, and the one at
    // 0.3 clears the list before 0.4 is reached.
    timeline.OrderUpdate(1);
    EXPECT_THAT(fired, testing::ElementsAre(1, 3));
    EXPECT_EQ(timeline.GetCurrentEventCount(), 0);
}

TEST(TimeEventManager, StartDoNotClearEventListKeepsOnlyTheRunningEvents) {
    TimeEventManager timeline;
    int running = 0;
    int waiting = 0;
    timeline.CreateEvent([&] { ++running; }, 5);
    timeline.OrderUpdate(1);
    timeline.CreateEvent([&] { ++waiting; }, 0);
    timeline.StartDoNotClearEventList();
    // The event keeps its trigger time 5 while the timeline restarts from 0, so 4.5 is too early,
    // although only 4 remained before the restart.
    timeline.OrderUpdate(4.5);
    EXPECT_EQ(running, 0) << "trigger times now count from the restarted timeline";
    timeline.OrderUpdate(1);
    EXPECT_EQ(running, 1);
    EXPECT_EQ(waiting, 1) << "an event created before the restart waits in the cache and is kept";
}

}  // namespace
}  // namespace PELQ
