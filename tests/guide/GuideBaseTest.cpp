/*
 * Exercises the layer under guide units and scripts: the parsing of "name:value" arguments, the
 * one-shot callbacks of single actions and triggers, the access to row fields by index, and a unit
 * that walks its groups step by step. The first tests use lone objects. The ScriptRunner tests
 * build a unit in code, in the order Init, AddGroup, AddStep, Ready, and then drive it by firing
 * triggers and calling OrderUpdate. WaitingAction lets a test decide when a step ends, and a
 * LogCapture collects the error lines that some tests check.
 */
#include <gtest/gtest.h>

#include "guide/ExeRunner.h"
#include "guide/GuideExeBase.h"
#include "tests/support/LogCapture.h"

namespace PELQ {
namespace {

// An argument is kept when exactly two non-empty pieces remain between its colons: "::a:b" still
// gives a and b, while "b:2:3" has three and "c:" one, so both are dropped. In the first case
// "a:4" overwrites "a:1", yet the dropped count is 2, not 3, because an overwritten pair does not
// count as dropped. Spaces are kept as part of name and value.
TEST(GuideArgs, KeepOnlyNameValuePairsAndTheLaterOfTwoNames) {
    struct Case {
        std::vector<std::string> args;
        GuideVals vals;
        std::size_t dropped;
    };
    const Case cases[] = {
        {{"a:1", "b:2:3", "a:4", "c:"}, {{"a", "4"}}, 2},
        {{"::a:b", "x:y::"}, {{"a", "b"}, {"x", "y"}}, 0},
        {{" a : b "}, {{" a ", " b "}}, 0},
        {{"plain", ":", ""}, {}, 3},
        {{"pageOption:a=1&b=2"}, {{"pageOption", "a=1&b=2"}}, 0},
    };
    for (const Case& c : cases) {
        std::vector<std::string> dropped;
        // The message reads `args.front()`, so a new case needs at least one argument, even if
        // that is an empty string.
        EXPECT_EQ(ParseGuideArgs(c.args, &dropped), c.vals) << c.args.front();
        EXPECT_EQ(dropped.size(), c.dropped) << c.args.front();
    }
}

TEST(GuideArgs, ActionsWarnOfBadArgumentsAndConditionsDoNot) {
    test::LogCapture log;
    EngineExeAction action;
    // The qualified name calls BaseAction's own Init, which takes only the argument list, and
    // bypasses any override further down.
    action.BaseAction::Init({"a:1", "b:2:3", "c:"});
    BaseTrigger trigger;
    trigger.Init({"a:1", "b:2:3", "c:"});
    EXPECT_EQ(action.vals, trigger.vals);
    // Warnings write nothing, and nothing of this is an error.
    EXPECT_TRUE(log.Errors().empty());
}

TEST(GuideActionProtocol, APlainActionIsDoneInsideItsStartAndReportsOnce) {
    EngineExeAction action;
    int done = 0;
    int started = 0;
    // Both callbacks have to be set before ActionStart, since a plain action is already done when
    // that call returns. The later ActionDone, OrderUpdate and second ActionStart leave both
    // counts at 1.
    action.actionDoneHandler = [&done] { ++done; };
    action.actionStartCB = [&started] { ++started; };
    action.ActionStart();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(started, 1);
    action.ActionDone();
    action.OrderUpdate();
    action.ActionStart();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(started, 1);
}

TEST(GuideActionProtocol, ATriggerFiresItsCallbackOnceAndStaysTriggered) {
    BaseTrigger trigger;
    int fired = 0;
    trigger.Ready([&fired](BaseTrigger&) { ++fired; });
    trigger.Trigger();
    trigger.Trigger();
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(trigger.Triggered());
    // A new callback followed by Clear leaves nothing to fire: the third Trigger call keeps the
    // count at 1.
    trigger.Ready([&fired](BaseTrigger&) { ++fired; });
    trigger.Clear();
    trigger.Trigger();
    EXPECT_EQ(fired, 1);
}

// The value is the text between the first and the second colon, so "b:2:3" gives "2" here although
// the pair parser drops that argument. A missing colon, nothing after it and an index outside the
// list give the same empty string, so a caller cannot tell them apart.
TEST(ScriptRows, ArgumentValuesRunToTheNextColonAndAreEmptyOutsideTheList) {
    ExeActionData data;
    data.param = {"a:1", "b:2:3", "plain", "c:"};
    EXPECT_EQ(data.GetActParamByIndex(0), "1");
    EXPECT_EQ(data.GetActParamByIndex(1), "2");
    EXPECT_EQ(data.GetActParamByIndex(2), "");
    EXPECT_EQ(data.GetActParamByIndex(3), "");
    EXPECT_EQ(data.GetActParamByIndex(4), "");
    EXPECT_EQ(data.GetActParamByIndex(-1), "");
    data.SetActionParamByIndex(1, "b:9");
    // Index 4 is one past the four entries, so the text is appended; index 1 above replaces its
    // whole entry, name included.
    data.SetActionParamByIndex(4, "d:4");
    EXPECT_EQ(data.param, (std::vector<std::string>{"a:1", "b:9", "plain", "c:", "d:4"}));

    ExeTriggerData trigger;
    trigger.SetTriggerParamByIndex(0, "x:5");
    EXPECT_EQ(trigger.GetTriParamByIndex(0), "5");

    TriggerDesc triggerDesc;
    // The fields are numbered from one and read from zero: index 4 reads `param_name5`, and index
    // 9 reads `param_name10` of an action. One step outside either end gives an empty name.
    triggerDesc.param_name5 = "fifth";
    EXPECT_EQ(triggerDesc.GetTriParamNameByIndex(4), "fifth");
    EXPECT_EQ(triggerDesc.GetTriParamNameByIndex(5), "");
    ActionDesc actionDesc;
    actionDesc.param_name10 = "tenth";
    EXPECT_EQ(actionDesc.GetActParamNameByIndex(9), "tenth");
    EXPECT_EQ(actionDesc.GetActParamNameByIndex(-1), "");
}

/// An action that waits until the test lets it finish.
class WaitingAction final : public EngineExeAction {
public:
    // Read at an update, so setting it ends the step at the next OrderUpdate and not at once.
    bool finish = false;
    int starts = 0;

protected:
    // Returning false keeps the action open after its start; OnOrderUpdate then decides when it is
    // done.
    bool OnActionStart(BaseTrigger* /*trigger*/) override {
        ++starts;
        return false;
    }
    bool OnOrderUpdate() override { return finish; }
};

class ScriptRunner : public ::testing::Test {
protected:
    // Adds a step with a trigger of its own and returns its action for the test to steer. The
    // pointer does not own the action: the group takes the step and the step the action, so it
    // must not be used after the group is gone.
    WaitingAction* AddStep(EngineExeGroup& group, int id, std::string name) {
        auto step = std::make_unique<EngineExeStep>();
        auto action = std::make_unique<WaitingAction>();
        // Taken before the move below, which leaves `action` empty.
        WaitingAction* held = action.get();
        ExecStepData row;
        row.id = id;
        row.name = std::move(name);
        step->Init(group, row, std::make_unique<EngineExeTrigger>(), std::move(action), ExeActionData{});
        group.AddEngineExeStep(std::move(step));
        return held;
    }
    // The index is not checked, so the step must have been added before.
    EngineExeTrigger& TriggerOf(EngineExeGroup& group, int index) {
        return *group.steps[static_cast<std::size_t>(index)]->trigger;
    }

    // Declared before the unit, so it is destroyed after it and still captures while the unit goes
    // down.
    test::LogCapture log;
    EngineExeUnit unit;
};

TEST_F(ScriptRunner, StepsRunInTurnOnceTheirTriggersFire) {
    unit.Init({}, 1);
    EngineExeGroup& group = unit.AddGroup(1);
    WaitingAction* first = AddStep(group, 10, "first");
    WaitingAction* second = AddStep(group, 11, "second");
    unit.Ready();
    EXPECT_EQ(first->starts, 0);
    TriggerOf(group, 0).Trigger();
    EXPECT_EQ(first->starts, 1);
    first->finish = true;
    unit.OrderUpdate();
    // The update that finishes the first step also moves the group on, but the second step then
    // waits for its own trigger until it is forced.
    EXPECT_EQ(group.currentStep, group.steps[1].get());
    EXPECT_EQ(second->starts, 0);
    unit.ForceCurrentStep();
    EXPECT_EQ(second->starts, 1);
    // The forced step no longer waits for its trigger.
    TriggerOf(group, 1).Trigger();
    EXPECT_EQ(second->starts, 1);
}

TEST_F(ScriptRunner, AChangeToAMissingGroupLogsAndReadiesTheCurrentGroupAgain) {
    ExecUnitData row;
    row.id = 7;
    unit.Init(row, 1);
    EngineExeGroup& group = unit.AddGroup(1);
    AddStep(group, 10, "first");
    AddStep(group, 11, "second");
    unit.Ready();
    TriggerOf(group, 0).Trigger();
    // The cast holds because AddStep puts a WaitingAction into each step.
    static_cast<WaitingAction*>(group.steps[0]->action.get())->finish = true;
    unit.OrderUpdate();
    ASSERT_EQ(group.currentIndex, 1);

    // Group 5 was never added. After the next update the unit stands at the first step of group 1
    // again, index 0 instead of 1, rather than without a group.
    unit.RequestExChangeGroup(5);
    unit.OrderUpdate();
    EXPECT_EQ(group.currentIndex, 0);
    EXPECT_EQ(group.currentStep, group.steps[0].get());
    ASSERT_EQ(log.Errors().size(), 1U);
    EXPECT_TRUE(
        log.Errors()[0].ends_with("---Error-------- UnitID:7Error EngineExeUnit! Not Find group ID:5 please "
                                  "correct" +
                                  std::string(31, '!')))
        << log.Errors()[0];
}

TEST_F(ScriptRunner, AnEmptyGroupReadiesNothingAndAChangeWithoutAGroupClearsNothing) {
    unit.Init({}, 3);
    EngineExeGroup& empty = unit.AddGroup(3);
    unit.Ready();
    EXPECT_EQ(empty.currentStep, nullptr);
    unit.OrderUpdate();

    EngineExeUnit lone;
    // Group 9 is named as the one to begin with but never added, so the unit has no current group
    // when the change is asked for.
    lone.Init({}, 9);
    lone.Ready();
    lone.RequestExChangeGroup(2);
    lone.OrderUpdate();
    EXPECT_EQ(lone.currentStepGroup, nullptr);
    // Both units write to the fixture's one log, so the count covers the whole test.
    ASSERT_EQ(log.Errors().size(), 2U);
    EXPECT_TRUE(log.Errors()[1].ends_with(" currentStepGroup==null!"));
}

TEST_F(ScriptRunner, AStepDoneOutOfTurnIsABrokenContract) {
    unit.Init({}, 1);
    EngineExeGroup& group = unit.AddGroup(1);
    AddStep(group, 10, "first");
    AddStep(group, 11, "second");
    unit.Ready();
    // The first step is the current one, so reporting the second as done throws instead of moving
    // the group.
    EXPECT_THROW(group.StepDone(*group.steps[1]), std::logic_error);
}

}  // namespace
}  // namespace PELQ
