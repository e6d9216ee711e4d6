/*
 * Checks when each type of guide condition holds for the player and the page on screen. A check
 * goes the way of a table row: the factory makes a condition from the type, Init hands it the row
 * with its arguments, and CheckCondition answers. Expected levels and task states are read from
 * the player model, so the tests follow the fixture's player instead of fixed numbers. What cannot
 * be judged, such as an unknown type or a malformed argument, does not hold, and only the argument
 * errors are expected to log.
 */
#include <gtest/gtest.h>

#include "data/TaskTable.h"
#include "guide/GuideConditions.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowTask.h"
#include "screens/main/home/MainPage.h"
#include "tests/guide/GuideFixture.h"

namespace test {
namespace {

class GuideConditionsTest : public GuideFixture {
protected:
    // Makes a new condition for each call, so nothing that one remembers, such as an error already
    // logged, reaches the next check. Init gets null as its first argument, so the types tried
    // through here have to answer from the row, the player and the pages.
    bool Holds(const std::string& type, const std::vector<std::string>& args) {
        PELQ::DictGuideConditionModel row;
        row.guide_condition_id = 1;
        row.condition_type = type;
        row.condition_args = args;
        std::unique_ptr<PELQ::GuideExeCondition> condition = PELQ::GuideExeConditionFactory::CreateCondition(type);
        condition->Init(nullptr, row);
        return condition->CheckCondition();
    }
};

TEST_F(GuideConditionsTest, EachKeyAnswersFromThePlayerModel) {
    struct Case {
        std::string type;
        std::vector<std::string> args;
        bool holds;
    };
    // The cases around the level are built from it. One level more must fail `playerLevel`;
    // `equalPlayerLevel` is tried with one level less, which a mere minimum would let pass.
    const int level = Player().playerLev();
    const Case cases[] = {
        {"unconditoin", {}, true},
        {"unconditon", {}, false},
        {"UnCondition", {}, false},
        {"", {}, false},
        {"playerLevel", {"playerLevel:" + std::to_string(level)}, true},
        {"playerLevel", {"playerLevel:" + std::to_string(level + 1)}, false},
        {"equalPlayerLevel", {"playerLevel:" + std::to_string(level)}, true},
        {"equalPlayerLevel", {"playerLevel:" + std::to_string(level - 1)}, false},
        {"heroIsOwn", {"heroId:hero-1", "isOwn:1"}, true},
        {"heroIsOwn", {"heroId:hero-1", "isOwn:0"}, false},
        {"heroIsOwn", {"heroId:hero-9", "isOwn:1"}, false},
        {"heroInFubenTeam", {"heroID:hero-2"}, true},
        {"heroInFubenTeam", {"heroID:hero-5"}, false},
        {"teamhavePlace", {}, true},
        {"canSumHero", {"heroId:hero-1"}, false},
        {"heroLevelUp", {"heroId:hero-1"}, false},
        {"heroQualityUp", {"heroId:hero-1"}, false},
        {"equipLevelUp", {"heroId:hero-1", "equipId:equip-1"}, false},
        {"equicanbreak", {"heroId:hero-1", "equipId:equip-1"}, false},
        {"heroSkillLevelUp", {"heroId:hero-9", "skillId:skill-1"}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(Holds(c.type, c.args), c.holds) << c.type << " " << c.args.size();
    // Unknown types and a hero the player does not own are plain answers of false, not errors.
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(GuideConditionsTest, TaskStatesCompareTheCurrentTasksOrderByTheirRules) {
    const auto task = Player().GetGrowTask("main");
    ASSERT_NE(task, nullptr);
    ASSERT_NE(task->modelData(), nullptr);
    // The order and state of the live task serve as the baseline, so the rules are tested by
    // shifting the order one up or down from wherever the main task stands.
    const int order = task->modelData()->order;
    const int state = task->GetRealState();
    const auto args = [](int o, int s) {
        return std::vector<std::string>{"taskGroup:main", "taskGroupOrder:" + std::to_string(o),
                                        "taskState:" + std::to_string(s)};
    };
    EXPECT_TRUE(Holds("taskState", args(order, state)));
    EXPECT_FALSE(Holds("taskState", args(order + 1, state)));
    // A later order than asked counts for state 1 only, an earlier one for state 2 only.
    EXPECT_EQ(Holds("taskState", args(order - 1, state)), state == PELQ::GrowTask::HadCompleted);
    // Picks a state that differs from the real one in either case: 0 as a rule, and -1 when the
    // real state is 0.
    EXPECT_FALSE(Holds("taskState", args(order, state == 0 ? -1 : 0)));
    // A group without a task does not hold, even for state 0.
    EXPECT_FALSE(Holds("taskState", {"taskGroup:nosuchgroup", "taskGroupOrder:1", "taskState:0"}));
    // `finishTask` takes no state: the current order is enough, and the next one is not reached
    // yet.
    EXPECT_TRUE(Holds("finishTask", {"taskGroup:main", "taskGroupOrder:" + std::to_string(order)}));
    EXPECT_FALSE(Holds("finishTask", {"taskGroup:main", "taskGroupOrder:" + std::to_string(order + 1)}));
}

TEST_F(GuideConditionsTest, ThePageConditionMatchesTheTopPageAndItsSubPagesLevelByLevel) {
    home->ShowBatleSub();
    // Twenty frames let the sub-page finish its slide; the single frame after ShowFunSub below
    // catches one still moving.
    Step(20);
    EXPECT_TRUE(Holds("currentPageName", {"pageName:MainPage"}));
    EXPECT_TRUE(Holds("currentPageName", {"pageName:MainPage", "subPageName0:MainBattleSubPage"}));
    EXPECT_FALSE(Holds("currentPageName", {"pageName:MainPage", "subPageName0:MainFunSubPage"}));
    // A level after a gap is never looked at.
    EXPECT_TRUE(Holds("currentPageName", {"pageName:MainPage", "subPageName1:Nothing"}));
    // Level 0 is given and matches here, so level 1 is compared too, and "Nothing" fails it.
    EXPECT_FALSE(
        Holds("currentPageName", {"pageName:MainPage", "subPageName0:MainBattleSubPage", "subPageName1:Nothing"}));
    // Page names are compared with their case.
    EXPECT_FALSE(Holds("currentPageName", {"pageName:mainpage"}));
    // While a sub-page slides in, it does not hold.
    home->ShowFunSub();
    Step(1);
    EXPECT_FALSE(Holds("currentPageName", {"pageName:MainPage", "subPageName0:MainFunSubPage"}));
    Step(20);
    EXPECT_TRUE(Holds("currentPageName", {"pageName:MainPage", "subPageName0:MainFunSubPage"}));
}

TEST_F(GuideConditionsTest, AMissingOrMalformedArgumentLogsOnceAndDoesNotHold) {
    PELQ::DictGuideConditionModel row;
    row.guide_condition_id = 8;
    row.condition_type = "playerLevel";
    row.condition_args = {"playerLevel:two"};
    auto condition = PELQ::GuideExeConditionFactory::CreateCondition(row.condition_type);
    condition->Init(nullptr, row);
    EXPECT_FALSE(condition->CheckCondition());
    // The second check uses the same object on purpose: the error is written once per condition,
    // while the answer stays false each time.
    EXPECT_FALSE(condition->CheckCondition());
    EXPECT_EQ(ErrorsEndingWith("guide condition 8 (playerLevel) does not hold: \"playerLevel\" is not a whole "
                               "number: \"two\""),
              1);
    // `isOwn` is missing here and `pageName` below. With the malformed level above that makes
    // three conditions with one error line each, hence the total of 3.
    EXPECT_FALSE(Holds("heroIsOwn", {"heroId:hero-1"}));
    EXPECT_FALSE(Holds("currentPageName", {}));
    EXPECT_EQ(log.Errors().size(), 3U);
}

}  // namespace
}  // namespace test
