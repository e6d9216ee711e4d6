/*
 * Drives RoundEventManager, a timeline that counts rounds and calls back when an event's round is
 * reached. The fixture starts the timeline at round 0, and each test schedules callbacks made by
 * Note, moves on with AdvanceTo and compares the list in fired. An entry such as "limit@20" joins
 * the event's name and the round in which it fired, so one comparison covers both timing and
 * order.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/sim/RoundEventManager.h"

namespace PELQ {
namespace {

// Advances a started timeline round by round and notes in which round each event fired.
class Rounds : public testing::Test {
protected:
    Rounds() { rounds.Start(); }

    RoundEventManager::Callback Note(const std::string& name) {
        // The round is read when the event fires, not when the callback is made.
        return [this, name] { fired.push_back(name + "@" + std::to_string(rounds.currentRound)); };
    }

    // Does nothing if the round is already reached. It would never return on a paused timeline,
    // whose round stands still, so the test for that calls Update itself.
    void AdvanceTo(int round) {
        while (rounds.currentRound < round) rounds.Update(1);
    }

    RoundEventManager rounds;
    std::vector<std::string> fired;
};

TEST_F(Rounds, AnEventFiresInTheAdvanceThatReachesItsRoundAndOnlyThen) {
    rounds.CreateEvent(Note("limit"), 20);
    AdvanceTo(19);
    EXPECT_TRUE(fired.empty());
    AdvanceTo(25);
    EXPECT_EQ(fired, (std::vector<std::string>{"limit@20"}));
}

// At round 5 the delays 0 and -3 mean rounds 5 and 2. Both are over, so both events fire in
// advance 6, sorted by their own rounds, which puts "past" first although it was created second.
TEST_F(Rounds, AnEventWithoutDelayFiresInTheNextAdvanceInTheOrderOfItsRound) {
    AdvanceTo(5);
    rounds.CreateEvent(Note("now"), 0);
    rounds.CreateEvent(Note("past"), -3);
    AdvanceTo(7);
    EXPECT_EQ(fired, (std::vector<std::string>{"past@6", "now@6"}));
}

// All three are due in round 5, from 3 + 2 and 4 + 1, so the order of creation decides.
TEST_F(Rounds, EventsOfOneRoundFireInTheOrderTheyJoined) {
    AdvanceTo(3);
    rounds.CreateEvent(Note("early"), 2);
    AdvanceTo(4);
    rounds.CreateEvent(Note("late"), 1);
    rounds.CreateEvent(Note("later"), 1);
    AdvanceTo(6);
    EXPECT_EQ(fired, (std::vector<std::string>{"early@5", "late@5", "later@5"}));
}

TEST_F(Rounds, ADeletedEventNeverFiresAndLeavesNoTrace) {
    RoundEnentHandler* event = rounds.CreateEvent(Note("gone"), 1);
    rounds.Delete(event);
    rounds.Update(1);
    EXPECT_TRUE(fired.empty());
    EXPECT_TRUE(rounds.eventList.empty() && rounds.cacheList.empty() && rounds.pauseList.empty());
    EXPECT_EQ(rounds.GetEventRemainTime(event), 0);
}

// Due in round 13 and paused in round 10, the event keeps 3 rounds; continued in round 15, it
// fires in 15 + 3 = 18.
TEST_F(Rounds, APausedEventKeepsItsRemainingRounds) {
    RoundEnentHandler* event = rounds.CreateEvent(Note("paused"), 13);
    AdvanceTo(10);
    rounds.Pause(event);
    EXPECT_EQ(rounds.GetEventRemainTime(event), 3);
    AdvanceTo(15);
    rounds.Continue(event);
    EXPECT_EQ(rounds.GetEventRemainTime(event), 3);
    AdvanceTo(20);
    EXPECT_EQ(fired, (std::vector<std::string>{"paused@18"}));
}

TEST_F(Rounds, APausedTimelineDoesNotAdvance) {
    rounds.CreateEvent(Note("held"), 1);
    rounds.paused = true;
    rounds.Update(1);
    EXPECT_EQ(rounds.currentRound, 0);
    EXPECT_TRUE(fired.empty());
}

// "counted" starts after 1 round, repeats every 3 and ends after 2 firings, when "done" follows at
// once. In round 4 it precedes "two" because it was rescheduled in round 1 and "two" in round 2.
TEST_F(Rounds, RepeatingEventsFireEveryIntervalAndAnIntervalOfOneEverySecondAdvance) {
    rounds.CreateEvent(Note("two"), 2, 2);
    rounds.CreateEvent(Note("one"), 1, 1);
    rounds.CreateEvent(Note("counted"), Note("done"), 1, 3, 2);
    AdvanceTo(8);
    EXPECT_EQ(fired, (std::vector<std::string>{"one@1", "counted@1", "two@2", "one@3", "counted@4", "done@4", "two@4",
                                               "one@5", "two@6", "one@7", "two@8"}));
}

TEST_F(Rounds, ARepeatingEventThatDeletesItselfStops) {
    // The callback captures this variable by reference and reads it only when firing, by which
    // time CreateEvent has returned the handler.
    RoundEnentHandler* event = nullptr;
    int firings = 0;
    event = rounds.CreateEvent(
        [&] {
            if (++firings == 2) rounds.Delete(event);
        },
        1, 2);
    AdvanceTo(12);
    EXPECT_EQ(firings, 2);
}

// Events created by a handler wait for the next advance even with delay 0, so a handler that
// reschedules itself cannot keep one advance running forever.
TEST_F(Rounds, HandlersMayScheduleMoreEventsWhileTheAdvanceRuns) {
    rounds.CreateEvent(
        [this] {
            rounds.CreateEvent(Note("chained"), 0);
            rounds.CreateEvent(Note("same round"), 1);
        },
        2);
    AdvanceTo(4);
    EXPECT_EQ(fired, (std::vector<std::string>{"chained@3", "same round@3"}));
}

TEST_F(Rounds, StartClearsEverything) {
    rounds.CreateEvent(Note("forgotten"), 5);
    AdvanceTo(3);
    // This one is created after the last advance, so Start has to drop new events as well as those
    // already waiting.
    rounds.CreateEvent(Note("forgotten too"), 1);
    rounds.Start();
    EXPECT_EQ(rounds.currentRound, 0);
    AdvanceTo(10);
    EXPECT_TRUE(fired.empty());
}

}  // namespace
}  // namespace PELQ
