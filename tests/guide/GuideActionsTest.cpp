/*
 * Runs short guide lessons, built from table rows, through the guide driver and checks which steps
 * finish, what stays on screen and what is logged. Each lesson is written as unit 0 and started,
 * and one step of the app follows, enough for actions that do not wait to run through to the
 * unit's end. A say_word step, a real delay or a battle_chapter_over step holds the unit until a
 * tap, a skip, time or a notification moves it on. Since a finished unit stays marked as done, a
 * test that starts another lesson clears that mark first.
 */
#include <gtest/gtest.h>

#include "app/events/NotificationCenter.h"
#include "battle/view/RequestCopy.h"
#include "engine/input/EventSystem.h"
#include "guide/GuideActions.h"
#include "screens/main/home/MainPage.h"
#include "tests/guide/GuideFixture.h"
#include "ui/mask/UIMaskPanel.h"

namespace test {
namespace {

using Reports = std::vector<std::string>;

class GuideActionsTest : public GuideFixture {
protected:
    /// One unit of the given steps, with its last step as the key step, started.
    void Lesson(const std::vector<Cells>& steps, const std::vector<Cells>& conditions = {}) {
        // The ids are joined in the order given and the last becomes the key step: steps 1, 2 and
        // 3 give "1&&2&&3" with key step "3".
        std::string ids;
        std::string last;
        for (const Cells& step : steps) {
            last = step.at("guide_step_id");
            ids += (ids.empty() ? "" : "&&") + last;
        }
        Rows({UnitRow(0, ids, last)}, steps, conditions);
        Step(1);
    }
    // Returns 0 when no unit or no step is running. The lessons number their steps from 1, so 0
    // can't be mistaken for a step.
    int CurrentStep() {
        return driver.currentGuideUnit && driver.currentGuideUnit->currentStep
                   ? driver.currentGuideUnit->currentStep->modelData.guide_step_id
                   : 0;
    }
};

TEST_F(GuideActionsTest, UnknownEmptyAndPlainActionsFinishAtOnce) {
    // "Say_Word" counts as an unknown action because names are matched by case; the real say_word
    // would hold the unit here.
    Lesson({StepRow(1, ""), StepRow(2, "no_such_action"), StepRow(3, "Say_Word"), StepRow(4, "empty_action"),
            StepRow(5, "set_page_data"), StepRow(6, "free_guide"), StepRow(7, "guidenextStepAction")});
    // Seven step reports and one for the unit.
    EXPECT_EQ(driver.reports.size(), 8U);
    EXPECT_TRUE(IsDone(0));
}

TEST_F(GuideActionsTest, ADelayRunsOnRealTimeAndEndsAtOnceWhenItIsNoDelay) {
    // Zero, a negative number and a word that is no number all count as no delay, so the unit ends
    // within the lesson's own step.
    for (const char* delay : {"0", "-1", "soon"}) {
        Lesson({StepRow(1, "delay_time", std::string("delayTime:") + delay)});
        EXPECT_EQ(driver.reports, (Reports{"step 0 1", "unit 0"})) << delay;
        // Reports pile up across lessons, so they are cleared for the next exact comparison.
        driver.reports.clear();
        PELQ::GrowFun::Ins().guideData.units[0].isDone = false;
    }
    // The story page holds the game's time still; the guide's delay goes on.
    const auto still = PELQ::TimeUtil::SetTimeScale(0);
    Lesson({StepRow(1, "delay_time", "delayTime:1.5"), StepRow(2, "empty_action")});
    // With the one inside Lesson this makes 45 steps, and the delay still holds; after two more,
    // 47 in all, it has run out.
    Step(44);
    EXPECT_EQ(CurrentStep(), 1);
    Step(2);
    EXPECT_EQ(CurrentStep(), 0);
    EXPECT_TRUE(IsDone(0));
    // The time scale is set through a static call, so it is taken back here rather than left for
    // later tests.
    PELQ::TimeUtil::DeleteTimeScale(still);
}

TEST_F(GuideActionsTest, TheObstructionLeavesOnlyTheBareMaskOrNothing) {
    // The first lesson puts the text box up and is skipped, so the next one has something to clear
    // away when it leaves the bare mask.
    Lesson({StepRow(1, "obstruct_box", "isopen:0"), StepRow(2, "say_word", "state:等")});
    driver.SkipGuideCell();
    PELQ::GrowFun::Ins().guideData.units[0].isDone = false;
    Lesson({StepRow(1, "obstruct_box", "isopen:0")});
    EXPECT_TRUE(Shown(*Overlay().GuideMask));
    EXPECT_FALSE(Shown(Frame().Owner()));
    EXPECT_FALSE(Shown(Overlay().GuidePageStateWord->Owner()));
    PELQ::GrowFun::Ins().guideData.units[0].isDone = false;
    Lesson({StepRow(1, "obstruct_box", "isopen:1")});
    EXPECT_FALSE(Shown(*Overlay().GuideMask));
}

TEST_F(GuideActionsTest, MissingOrMalformedArgumentsEndTheActionWithOneLine) {
    struct Case {
        std::string action;
        std::string args;
        std::string error;
    };
    // Each case lacks an argument or holds one of the wrong kind. In the say_word case, giving
    // say_posX makes say_posY required, although a say_word with neither is accepted elsewhere in
    // these tests.
    const Case cases[] = {
        {"obstruct_box", "", "guide step 1 (obstruct_box) ends at once: it lacks \"isopen\""},
        {"obstruct_box", "isopen:yes",
         "guide step 1 (obstruct_box) ends at once: \"isopen\" is not a whole number: "
         "\"yes\""},
        {"dakai_page", "pageOption:a=1", "guide step 1 (dakai_page) ends at once: it lacks \"pageName\""},
        {"pop_tip", "", "guide step 1 (pop_tip) ends at once: it lacks \"state\""},
        {"delay_time", "", "guide step 1 (delay_time) ends at once: it lacks \"delayTime\""},
        {"blackAni", "type:dark", "guide step 1 (blackAni) ends at once: \"type\" is not a whole number: \"dark\""},
        {"say_word", "state:x&&say_posX:10", "guide step 1 (say_word) ends at once: it lacks \"say_posY\""},
        {"dianji_yemian_anniu_path", "pageName:MainPage&&pos_index:bottomMenu/menuRow/funBtn&&HandType:LeftTop",
         "guide step 1 (dianji_yemian_anniu_path) ends at once: \"HandType\" is neither a member's name nor a "
         "number: \"LeftTop\""},
    };
    for (const Case& c : cases) {
        // Clearing the log in each round lets the count of one error below speak for this case
        // alone.
        log.Clear();
        PELQ::GrowFun::Ins().guideData.units[0].isDone = false;
        Lesson({StepRow(1, c.action, c.args)});
        EXPECT_TRUE(IsDone(0)) << c.action;
        EXPECT_EQ(log.Errors().size(), 1U) << c.action;
        EXPECT_EQ(ErrorsEndingWith(c.error), 1) << c.error;
    }
    // Nothing of a broken highlight stays up.
    EXPECT_FALSE(PELQ::GuideManager::Existing() && Shown(Frame().Owner()));
}

TEST_F(GuideActionsTest, APageOpensWithoutOptionsAndPopTipsSplitAtHashes) {
    Lesson({StepRow(1, "dakai_page", "pageName:ExchangeNormalScenePage"), StepRow(2, "pop_tip", "state:甲##乙#")});
    EXPECT_EQ(Pages().CurPage()->Name(), "ExchangeNormalScenePage");
    Step(1);
    // The marquee may put up a line of its own as well.
    std::vector<std::string> ours;
    // Keeps the order and any repeats, so a tip shown twice or in the wrong order fails the
    // comparison.
    for (const std::string& toast : Toasts()) {
        if (toast == "甲" || toast == "乙") ours.push_back(toast);
    }
    EXPECT_EQ(ours, (std::vector<std::string>{"甲", "乙"}));
}

TEST_F(GuideActionsTest, TheFadeReadsAbsentTimeAndTypeAsNoughtAndStaysUnderTheOverlay) {
    Lesson({StepRow(1, "say_word", "state:先说"), StepRow(2, "blackAni", "type:1&&time:0.5"),
            StepRow(3, "say_word", "state:黑中之言")});
    engine::GameObject& overlay = Overlay().Owner();
    // The text waits for a tap, so the fade in step 2 has not begun yet.
    EXPECT_EQ(CurrentStep(), 1);
    Tap(*app, Overlay().GuidePageStateWord->Owner());
    Step(2);
    PELQ::UIMaskPanel* fade = PELQ::UIBoxManager::Instance().MaskPanel();
    // An assertion that stops the test, since the pointer is used from here to the end, even after
    // the skip.
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->currentState, 1);
    // The higher sibling index lies on top, so the text of step 3 can be read over the black.
    EXPECT_GT(overlay.SiblingIndex(), fade->Owner().SiblingIndex());
    EXPECT_EQ(Overlay().GuidePageStateWord->TextLabel->GetText(), "黑中之言");

    // Skipping must also undo the fade, or the screen would stay black with no guide left to lift
    // it.
    driver.SkipGuideCell();
    Step(1);
    EXPECT_EQ(fade->currentState, 0);
    EXPECT_FALSE(Shown(fade->m_mask->Owner()));

    PELQ::GrowFun::Ins().guideData.units[0].isDone = false;
    // A missing type is read as 0 and leaves the fade off, whereas a type that is not a number
    // ends the action with an error.
    Lesson({StepRow(1, "blackAni")});
    EXPECT_EQ(fade->currentState, 0);
}

TEST_F(GuideActionsTest, TheChapterOverWaitsForANormalChaptersBossAlone) {
    Lesson({StepRow(1, "battle_chapter_over"), StepRow(2, "empty_action")});
    auto& bus = PELQ::NotificationCenter::Default();
    // Neither chapter 1001 nor a payload of another type may end the wait; only the request for
    // 1100 below does.
    bus.PostNotification(PELQ::MessageID::EndCopy, std::make_shared<PELQ::RequestCopy>("1001"));
    bus.PostNotification(PELQ::MessageID::EndCopy, std::string("not a request"));
    Step(2);
    EXPECT_EQ(CurrentStep(), 1);
    bus.PostNotification(PELQ::MessageID::EndCopy, std::make_shared<PELQ::RequestCopy>("1100"));
    Step(1);
    EXPECT_EQ(CurrentStep(), 0);
    EXPECT_TRUE(IsDone(0));
    // The finished action's registration goes with its unit.
    driver.Build();
    // Posted again with no step waiting for it: a registration left behind would still be called
    // here.
    bus.PostNotification(PELQ::MessageID::EndCopy, std::make_shared<PELQ::RequestCopy>("1100"));
    EXPECT_TRUE(log.Exceptions().empty());
}

}  // namespace
}  // namespace test
