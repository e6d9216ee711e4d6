/*
 * Drives a small machine of three states that write their hook calls to a shared log, so that a
 * test can compare the exact order of entries, ticks and leaves. Hooks log the number of the other
 * state: None is 0, A is 1, B is 2 and C is 3. The log must outlive the machine, because the
 * states keep a reference to it.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "app/fsm/FSMBaseCtrl.h"
#include "app/fsm/FSMBaseState.h"

namespace PELQ::FSM {
namespace {

enum class Phase { None, A, B, C };

class Machine;

/// Records every hook it sees, and can be told to go on from its entry hook.
class RecordingState : public FSMBaseState<Phase, Machine> {
public:
    RecordingState(Phase phase, Machine& machine, std::vector<std::string>& log)
        : FSMBaseState(phase, machine), log_(log) {}

    std::optional<Phase> goOnEntry;
    std::vector<bool> pointHits;
    float watchedPoint = -2;

protected:
    void Enter(const FSMParam<Phase>& p) override {
        log_.push_back(Name() + ".Enter from " + std::to_string(static_cast<int>(p.otherState)) + " payload " +
                       p.GetParam<std::string>());
        if (watchedPoint == 0) pointHits.push_back(AtTimePoint(0));
        // Comes after the log entry, so the log shows this entry before the leave that the nested
        // Goto causes.
        if (goOnEntry) Goto(*goOnEntry);
    }
    void Tick(float delta) override {
        log_.push_back(Name() + ".Tick " + std::to_string(delta));
        pointHits.push_back(AtTimePoint(watchedPoint));
    }
    void Leave(const FSMParam<Phase>& p) override {
        log_.push_back(Name() + ".Leave to " + std::to_string(static_cast<int>(p.otherState)) +
                       (p.param.has_value() ? " with payload" : ""));
    }

private:
    // None takes the number 0, hence the minus 1: B is 2, and 'A' + 2 - 1 gives 'B'.
    std::string Name() const { return std::string(1, static_cast<char>('A' + static_cast<int>(StateType()) - 1)); }
    std::vector<std::string>& log_;
};

class Machine : public FSMBaseCtrl<Phase, RecordingState> {
public:
    explicit Machine(std::vector<std::string>& log) {
        for (const Phase phase : {Phase::A, Phase::B, Phase::C}) AddState<RecordingState>(phase, *this, log);
    }
};

TEST(StateMachine, FirstTickEntersTheDefaultAndTicksItInTheSameCall) {
    std::vector<std::string> log;
    Machine machine(log);
    machine.Tick(0.5F);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(machine.Running());

    machine.SetDefaultState(Phase::B);
    machine.Tick(0.5F);
    EXPECT_THAT(log, testing::ElementsAre("B.Enter from 0 payload ", "B.Tick 0.500000"));
    EXPECT_EQ(machine.CurrStateType(), Phase::B);
}

TEST(StateMachine, GotoLeavesWithoutPayloadAndEntersWithIt) {
    std::vector<std::string> log;
    Machine machine(log);
    machine.Goto(Phase::A, {}, false);
    machine.Goto(Phase::B, std::string("P"), false);
    EXPECT_THAT(log, testing::ElementsAre("A.Enter from 0 payload ", "A.Leave to 2", "B.Enter from 1 payload P"));

    log.clear();
    // The last argument decides what a Goto to the current state does: false drops it, true leaves
    // the state and enters it again.
    machine.Goto(Phase::B, std::string("again"), false);
    EXPECT_TRUE(log.empty());
    machine.Goto(Phase::B, std::string("again"), true);
    EXPECT_THAT(log, testing::ElementsAre("B.Leave to 2", "B.Enter from 2 payload again"));
}

TEST(StateMachine, AGotoFromAnEntryHookIsCompleteWhenTheOuterGotoReturns) {
    std::vector<std::string> log;
    Machine machine(log);
    machine.Goto(Phase::A, {}, false);
    machine[Phase::B].goOnEntry = Phase::C;
    log.clear();
    machine.Goto(Phase::B, {}, false);
    // C is entered from 2, so B already counted as current while its entry hook ran.
    EXPECT_THAT(log, testing::ElementsAre("A.Leave to 2", "B.Enter from 1 payload ", "B.Leave to 3",
                                          "C.Enter from 2 payload "));
    EXPECT_TRUE(machine.CurrentStateIs(Phase::C));
}

TEST(StateMachine, TimePointsAreHitOncePerVisit) {
    std::vector<std::string> log;
    Machine machine(log);
    machine[Phase::A].watchedPoint = 1.0F;
    machine.Goto(Phase::A, {}, false);
    for (int i = 0; i < 4; ++i) machine.Tick(0.4F);
    // Ticks of 0.4 bring the time to about 0.4, 0.8, 1.2 and 1.6; the point 1.0 is passed in the
    // third, and the fourth does not report it again.
    EXPECT_THAT(machine[Phase::A].pointHits, testing::ElementsAre(false, false, true, false));

    machine[Phase::B].watchedPoint = 0;
    machine.Goto(Phase::B, {}, false);
    machine.Tick(0.4F);
    machine.Tick(0);
    // The true comes from the entry hook; the later ticks, even the one of zero length, do not hit
    // point 0 again.
    EXPECT_THAT(machine[Phase::B].pointHits, testing::ElementsAre(true, false, false));
}

TEST(StateMachine, LookupsOfMissingStatesAndWrongTypesThrow) {
    std::vector<std::string> log;
    FSMBaseCtrl<Phase, RecordingState> empty;
    EXPECT_THROW(empty[Phase::A], std::out_of_range);
    empty.SetDefaultState(Phase::A);
    EXPECT_THROW(empty.Tick(1), std::out_of_range);

    const FSMParam<Phase> param(Phase::A, 5);
    EXPECT_THROW(param.GetParam<std::string>(), std::bad_any_cast);
    // An absent payload gives a default value instead of throwing, which is why the states can log
    // the payload of a Goto made with {}.
    EXPECT_EQ(FSMParam<Phase>(Phase::A, {}).GetParam<std::string>(), "");
}

TEST(StateMachine, GotoToATypeOutsideThePoolLeavesTheLeftStateCurrent) {
    std::vector<std::string> log;
    FSMBaseCtrl<Phase, RecordingState> machine;
    // The state's constructor needs a Machine, but the state is added to the bare controller,
    // whose pool then holds A alone.
    Machine owner(log);
    machine.AddState(std::make_unique<RecordingState>(Phase::A, owner, log));
    machine.Goto(Phase::A, {}, false);
    machine.Goto(Phase::C, {}, false);
    EXPECT_EQ(machine.CurrStateType(), Phase::A);
    EXPECT_EQ(log.back(), "A.Leave to 3");
}

}  // namespace
}  // namespace PELQ::FSM
