/*
 * Checks a bag of loosely typed values and the state machine that hands such bags from one state
 * to the next. The bag tests pin down when a read converts, when it falls back to the caller's
 * default and when it throws. The machine tests run two recording states, whose logs show the
 * order of enter, leave and tick calls. Data put into a bag by the state being left, or by the
 * caller of SetDefaultState or Goto, is read back from the state that was entered.
 */
#include <string>

#include <gmock/gmock.h>

#include "app/fsm/FSMMachine.h"
#include "app/fsm/OCDictionary.h"

namespace PELQ {
namespace {

struct Thing {
    int value = 0;
};

TEST(OCDictionary, ReadsConvertByKindAndFallBackToTheDefault) {
    // Elements alternate between key and value, so the int 5 is a key here and is found again
    // under the text "5".
    const OCDictionary bag{std::string("a"), 1, std::string("b"), 2.5F, 5, std::string("five")};
    EXPECT_EQ(bag.GetInt("a", 0), 1);
    EXPECT_EQ(bag.GetFloat("a", 0), 1.0F);
    EXPECT_EQ(bag.GetInt("b", 0), 2);
    // The stored 1 is not taken as true: both reads give back their default, so an int does not
    // convert to bool.
    EXPECT_TRUE(bag.GetBool("a", true));
    EXPECT_FALSE(bag.GetBool("a", false));
    EXPECT_EQ(bag.GetString("b", "x"), "2.5");
    EXPECT_EQ(bag.GetString("5", "x"), "five");
    EXPECT_EQ(bag.GetInt("5", 7), 7);
    EXPECT_EQ(bag.GetInt("missing", 9), 9);
}

TEST(OCDictionary, FractionsRoundHalfToEvenAndOverflowThrows) {
    const OCDictionary bag{std::string("x"),   2.5,  std::string("y"),    3.5,
                           std::string("big"), 1e12, std::string("long"), std::int64_t{1} << 40};
    EXPECT_EQ(bag.GetInt("x", 0), 2);
    EXPECT_EQ(bag.GetInt("y", 0), 4);
    EXPECT_EQ(bag.GetLong("big", 0), 1'000'000'000'000);
    // 1e12 fits a 64-bit integer but lies above 2147483647, the largest int, so the narrower read
    // throws rather than give the default.
    EXPECT_THROW(bag.GetInt("big", 0), std::overflow_error);
    EXPECT_THROW(bag.GetInt("long", 0), std::overflow_error);
    EXPECT_EQ(bag.GetDouble("long", 0), 1099511627776.0);
}

TEST(OCDictionary, ChangingAValueChangesItsKind) {
    OCDictionary bag{std::string("k"), 3};
    bag.Change("k", std::string("text"));
    EXPECT_EQ(bag.GetInt("k", -1), -1);
    EXPECT_EQ(bag.GetString("k", ""), "text");
    EXPECT_EQ(bag.GetData<std::string>("k", std::nullopt), "text");
    EXPECT_EQ(bag.GetData<Thing>("k", Thing{4}), std::nullopt) << "a reference of another type gives none";
    EXPECT_EQ(bag.GetData<Thing>("missing", Thing{4})->value, 4);
}

TEST(OCDictionary, MissingKeysAndStoredNoneDiffer) {
    OCDictionary bag;
    bag.Insert("none", std::any());
    EXPECT_FALSE(bag["missing"].has_value());
    EXPECT_FALSE(bag.GetObject("none", 5).has_value()) << "a stored none is not the default";
    EXPECT_EQ(std::any_cast<int>(bag.GetObject("missing", 5)), 5);
    EXPECT_EQ(bag.GetString("none", "x"), "");
    EXPECT_EQ(bag.GetString("missing", "x"), "x");
}

TEST(OCDictionary, AnOddNumberOfElementsIsRefused) {
    try {
        OCDictionary bag{std::string("a"), 1, std::string("b")};
        // Reached only when the constructor accepts the three elements, which would leave the key
        // b without a value.
        FAIL();
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "ZPData initiation error: param number asymmetry");
    }
}

enum class Step { None, First, Second };

class ChoosingState : public FSM::FSMtate<Step> {
public:
    using FSMtate::FSMtate;
    std::optional<Step> next;
    std::vector<std::string> seen;
    FSM::EnterData lastEnterData;

    Step GetNextStateType(FSM::EnterData& data) override {
        // Naming its own type keeps the state current. With next set, the successor's bag first
        // receives this state's number, 1 for First.
        if (!next) return StateType();
        data->Insert("from", static_cast<int>(StateType()));
        return *next;
    }

protected:
    void AEnter(Step before, FSM::EnterData param) override {
        seen.push_back("enter from " + std::to_string(static_cast<int>(before)));
        lastEnterData = std::move(param);
    }
    void ALeave(Step nextState) override { seen.push_back("leave to " + std::to_string(static_cast<int>(nextState))); }
    void Tick(float) override { seen.push_back("tick"); }
};

class ChoosingMachine : public FSM::FSMMachine<Step> {
public:
    ChoosingMachine() {
        first = &AddState<ChoosingState>(Step::First, *this);
        second = &AddState<ChoosingState>(Step::Second, *this);
    }
    ChoosingState* first;
    ChoosingState* second;
};

TEST(FSMMachine, TheFirstTickOnlyEntersTheDefaultWithItselfAsTheFormerState) {
    ChoosingMachine machine;
    auto data = std::make_shared<OCDictionary>();
    machine.SetDefaultState(Step::First, data);
    machine.Tick(1);
    // Enter alone is logged: no state came before First, so it is given its own number 1, and
    // ticking begins with the second call.
    EXPECT_THAT(machine.first->seen, testing::ElementsAre("enter from 1"));
    EXPECT_EQ(machine.first->lastEnterData, data);
    machine.Tick(1);
    EXPECT_THAT(machine.first->seen, testing::ElementsAre("enter from 1", "tick"));
}

TEST(FSMMachine, TheStateChoosesItsSuccessorAndFillsItsEnterData) {
    ChoosingMachine machine;
    machine.SetDefaultState(Step::First);
    machine.Tick(1);
    machine.first->next = Step::Second;
    machine.Tick(1);
    // A single Tick leaves First, enters Second and ticks Second; First gets no tick of its own in
    // that call.
    EXPECT_THAT(machine.first->seen, testing::ElementsAre("enter from 1", "leave to 2"));
    EXPECT_THAT(machine.second->seen, testing::ElementsAre("enter from 1", "tick"));
    EXPECT_EQ(machine.second->lastEnterData->GetInt("from", 0), 1);
    EXPECT_FALSE(machine.second->lastEnterData->Contains(FSM::FSMMachine<Step>::Key_BeforeStateNAN));
}

TEST(FSMMachine, GotoMarksWhetherAStateWasCurrentBefore) {
    ChoosingMachine machine;
    auto mine = std::make_shared<OCDictionary>();
    machine.Goto(Step::First, mine, false);
    EXPECT_EQ(machine.first->lastEnterData, mine) << "the caller's own bag is handed on";
    EXPECT_TRUE(mine->GetBool("FSM_CUS_KEY_BSNAN", false));
    machine.Goto(Step::Second, {}, false);
    // Both checks use a default opposite to the expected flag, so a key that was not written would
    // fail them.
    EXPECT_FALSE(machine.second->lastEnterData->GetBool("FSM_CUS_KEY_BSNAN", true));
}

}  // namespace
}  // namespace PELQ
