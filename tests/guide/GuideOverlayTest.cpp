/*
 * Plays guide steps over the home page and checks what the overlay shows and where pointer input
 * ends up: the highlight frame with its hand, the text bubbles, the mask, the skip button and the
 * boxes that wait until the mask is gone. A test gives the driver rows, steps frames until the
 * guide step is up, sends taps or drags to the sign or the mask, and then looks at the objects,
 * the reports and the current step. The number of frames matters, because the hand comes up later
 * than its frame and boxes need time to close. The last suite plays one long script at several
 * screen shapes and takes pictures on the way.
 */
#include <gtest/gtest.h>

#include "screens/main/home/MainPage.h"
#include "tests/guide/GuideFixture.h"
#include "ui/boxes/UIBoxManager.h"
#include "ui/boxes/YesAndNoBox.h"
#include "ui/pages/UIPageManager.h"
#include "ui/tools/WispEventListener.h"

namespace test {
namespace {

// The paths start at the home page's own object. The same text serves as the `pos_index` of a
// highlight and as the path for Home(), so a renamed object breaks both.
constexpr const char* kFunButton = "bottomMenu/menuRow/funBtn";
constexpr const char* kBattleButton = "bottomMenu/menuRow/battleBtn";
constexpr const char* kTaskButton = "battleContent/subPageTrans/MainFunSubPage/zhuxianBtn";

class GuideOverlayTest : public GuideFixture {
protected:
    explicit GuideOverlayTest(int width = 0, int height = 0) : GuideFixture(width, height) {}

    // Makes a highlight on the home page. Further arguments are joined with "&&": "onDrag:1" on
    // the fun button gives "pageName:MainPage&&pos_index:bottomMenu/menuRow/funBtn&&onDrag:1".
    static Cells Highlight(int id, const std::string& target, const std::string& more = "") {
        return StepRow(id, "dianji_yemian_anniu_path",
                       "pageName:MainPage&&pos_index:" + target + (more.empty() ? "" : "&&" + more));
    }
    /// Counts the taps that reach a home button's own handler from now on.
    int& CountTaps(const std::string& path) {
        // The fixture and the handler share the counter. The returned reference stays valid when
        // later calls grow the vector, because only the pointers move, not the numbers.
        auto counter = std::make_shared<int>(0);
        counters.push_back(counter);
        PELQ::WispEventListener::Get(Home(path)).onClick.Set([counter](engine::GameObject&) { ++*counter; });
        return *counter;
    }
    // Returns 0 when no unit or no step is current, so the steps in these tests are numbered from
    // 1.
    int CurrentStep() {
        return driver.currentGuideUnit && driver.currentGuideUnit->currentStep
                   ? driver.currentGuideUnit->currentStep->modelData.guide_step_id
                   : 0;
    }

    std::vector<std::shared_ptr<int>> counters;
};

TEST_F(GuideOverlayTest, TheFrameShadesAroundTheTargetsDeclaredRectangle) {
    engine::GameObject& target = Home(kTaskButton);
    // A fixed size and a centred pivot make the numbers below independent of the page's layout.
    target.SetSizeDelta({100, 40});
    target.SetPivot({0.5F, 0.5F});
    Rows({UnitRow(0, "1", "1")}, {Highlight(1, kTaskButton)});
    Step(1);
    // The sign is 6 larger than the target both ways, 100 to 106 and 40 to 46, while the corners
    // below keep to the bare rectangle.
    EXPECT_EQ(Sign().SizeDelta().x, 106);
    EXPECT_EQ(Sign().SizeDelta().y, 46);
    const auto at = [](const engine::Ref<engine::GameObject>& corner) { return corner->LocalPosition(); };
    // With a centred pivot the corners lie at half the size, 50 and 20, to either side. In these
    // names Left and Right go with y (-20 and 20), Top and Bottom with x (-50 and 50).
    EXPECT_EQ(at(Frame().LeftTop).x, -50);
    EXPECT_EQ(at(Frame().LeftTop).y, -20);
    EXPECT_EQ(at(Frame().RightTop).x, -50);
    EXPECT_EQ(at(Frame().RightTop).y, 20);
    EXPECT_EQ(at(Frame().LeftBottom).x, 50);
    EXPECT_EQ(at(Frame().LeftBottom).y, -20);
    EXPECT_EQ(at(Frame().RightBottom).x, 50);
    EXPECT_EQ(at(Frame().RightBottom).y, 20);
    const engine::Vec2 frame = Frame().Owner().WorldPosition();
    const engine::Vec2 pivot = target.WorldPosition();
    EXPECT_NEAR(frame.x, pivot.x, 0.01);
    EXPECT_NEAR(frame.y, pivot.y, 0.01);
}

TEST_F(GuideOverlayTest, TheHandComesUpAMomentAfterTheFrameAndAQuickNextHighlightShowsOnlyItsOwn) {
    // A hand can be given by name or by number. The third step asks for none, so any hand seen
    // during it would be left over from an earlier step.
    Rows({UnitRow(0, "1&&2&&3", "3")},
         {Highlight(1, kFunButton, "HandType:LEFT_TOP"), Highlight(2, kBattleButton, "HandType:6"),
          Highlight(3, kFunButton, "HandType:NONE")});
    Step(1);
    // The frame is up after one step, the hand is not; four more frames bring it.
    EXPECT_FALSE(Shown(*Frame().leftTopHand));
    Step(4);
    EXPECT_TRUE(Shown(*Frame().leftTopHand));
    EXPECT_EQ(Frame().currentHand.Get(), Frame().leftTopHand.Get());

    Tap(*app, Sign());
    Step(1);
    EXPECT_EQ(CurrentStep(), 2);
    // This tap ends step 2 before its own hand is due. The six frames that follow are more than
    // the first hand needed, so a hand still pending from step 2 would show during step 3.
    Tap(*app, Sign());
    Step(6);
    EXPECT_EQ(CurrentStep(), 3);
    for (const auto* hand : {&Frame().leftTopHand, &Frame().leftBottomHand, &Frame().rightTopHand,
                             &Frame().rightBottomHand, &Frame().middleTopHand, &Frame().middleBottomHand}) {
        EXPECT_FALSE(Shown(**hand)) << (*hand)->Name();
    }
}

TEST_F(GuideOverlayTest, ATapOnTheSignReachesTheTargetAndLeavesNoTextBehind) {
    int& funTaps = CountTaps(kFunButton);
    // The second step is a mere delay that puts nothing on screen, so whatever is still visible
    // after the tap belongs to the first.
    Rows({UnitRow(0, "1&&2", "2")},
         {Highlight(1, kFunButton, "say:先点这里&&AnchorType:RightUp&&say_posX:-120&&say_posY:-80"),
          StepRow(2, "delay_time", "delayTime:5")});
    Step(1);
    PELQ::GuideSimpleWord& bubble = *Frame().GuideSimpleSayWord;
    // `AnchorType` decides which object the bubble hangs under, and `say_posX` and `say_posY` are
    // its local position there.
    EXPECT_EQ(bubble.Owner().Parent(), Overlay().rightUpPos.Get());
    EXPECT_EQ(bubble.Owner().LocalPosition().x, -120);
    EXPECT_EQ(bubble.Owner().LocalPosition().y, -80);
    EXPECT_TRUE(Shown(bubble.Owner()));
    EXPECT_TRUE(Shown(*Frame().jumpBtn));
    Tap(*app, Sign());
    // The tap lands on the sign, which covers the target, and is handed on to the button's own
    // handler exactly once.
    EXPECT_EQ(funTaps, 1);
    EXPECT_FALSE(Shown(bubble.Owner()));
    EXPECT_FALSE(Shown(*Overlay().GuideMask));
}

TEST_F(GuideOverlayTest, ABoxTheGameOpensWaitsForTheStepUnderTheMaskAndTheNextHighlightWaitsForTheBox) {
    // Nothing covers the pages yet: the box opens at once.
    int opened = 0;
    PELQ::YesAndNoBox* box = nullptr;
    const auto offer = [&] {
        ++opened;
        box = PELQ::UIBoxManager::Instance().CreatYesAndNoBox("招贤已开放", [](bool) {});
    };
    // With no mask up, the callback runs inside the call itself, so the count is already 1 on the
    // next line.
    PELQ::GuideManager::WhenUncovered([&] { ++opened; });
    EXPECT_EQ(opened, 1);

    // The second step needs MainPage as the current page. An open box takes that place, so the
    // step stays hidden until the box is closed.
    Rows({UnitRow(0, "1&&2", "2")},
         {Highlight(1, kFunButton, "say:先点这里"), StepRow(2, "say_word", "state:再看这里", "1")},
         {ConditionRow(1, "currentPageName", "pageName:MainPage")});
    Step(1);
    ASSERT_TRUE(Shown(*Overlay().GuideMask));
    PELQ::GuideManager::WhenUncovered(offer);
    Step(5);
    // The box was asked for while the mask was up, and five frames later it still has not been
    // made.
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(PELQ::UIPageManager::Instance().CurPage(), home);

    // The step ends with the tap; the box opens before the next step looks for its page, and that step waits.
    Tap(*app, Sign());
    Step(3);
    EXPECT_EQ(opened, 2);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(PELQ::UIPageManager::Instance().CurPage(), static_cast<PELQ::UIPage*>(box));
    // Step 2 is current but not showing: it waits for its condition with the mask down, so the box
    // can be used.
    EXPECT_EQ(CurrentStep(), 2);
    EXPECT_FALSE(Shown(*Overlay().GuideMask));
    EXPECT_FALSE(Shown(Overlay().GuidePageStateWord->Owner()));

    Tap(*app, *box->m_RightBtn);
    // Gives the box time to close and the home page time to become current again.
    Step(60);
    EXPECT_TRUE(Shown(*Overlay().GuideMask));
    EXPECT_EQ(Overlay().GuidePageStateWord->TextLabel->GetText(), "再看这里");

    // What waits is dropped with the overlay at the return to login.
    PELQ::GuideManager::WhenUncovered(offer);
    PELQ::GuideManager::DestroyInstance();
    // Called by hand to show that the queue is empty: a callback that had outlived the overlay
    // would raise the count to 3.
    PELQ::GuideManager::RunUncovered();
    EXPECT_EQ(opened, 2);
}

TEST_F(GuideOverlayTest, ADragStepIgnoresAPlainTapAndHandsTheDragOnAsAClick) {
    int& funTaps = CountTaps(kFunButton);
    int& battleTaps = CountTaps(kBattleButton);
    // `onDrag:1` wants a real drag, while with `onDrag:2` a press is enough. The second step also
    // carries `noNeedCallBack:1`, so its target must not be called.
    Rows({UnitRow(0, "1&&2&&3", "3")},
         {Highlight(1, kFunButton, "onDrag:1"), Highlight(2, kBattleButton, "onDrag:2&&noNeedCallBack:1"),
          Highlight(3, kFunButton, "onDrag:1")});
    Step(1);
    Tap(*app, Sign());
    Step(2);
    EXPECT_EQ(CurrentStep(), 1);
    // The tap neither ends the step nor leaks through to the button.
    EXPECT_EQ(funTaps, 0);
    Drag(*app, Sign(), {0, 60});
    Step(1);
    // The finished drag reaches the button as one click and moves the unit on.
    EXPECT_EQ(funTaps, 1);
    EXPECT_EQ(CurrentStep(), 2);
    // A press finishes the next step; the gesture's own click and later drags must not finish the third.
    Tap(*app, Sign());
    // Two frames give leftover events of the same gesture a chance to do harm; the third step has
    // to be still current after them.
    Step(2);
    EXPECT_EQ(battleTaps, 0);
    EXPECT_EQ(CurrentStep(), 3);
    EXPECT_TRUE(Shown(Sign()));
}

TEST_F(GuideOverlayTest, AHighlightWithoutWordsKeepsTheSkipButtonAsTheLastOneLeftIt) {
    // Step 1 turns the skip button off with `skipBtn:0`. Step 2 has no words and leaves it as it
    // is, and step 3 has words and no `skipBtn`, which turns it on again.
    Rows({UnitRow(0, "1&&2&&3", "3")}, {Highlight(1, kFunButton, "say:一&&skipBtn:0"), Highlight(2, kBattleButton),
                                        Highlight(3, kFunButton, "say:三")});
    Step(1);
    EXPECT_FALSE(Shown(*Frame().jumpBtn));
    Tap(*app, Sign());
    Step(1);
    EXPECT_FALSE(Shown(*Frame().jumpBtn));
    EXPECT_FALSE(Shown(Frame().GuideSimpleSayWord->Owner()));
    Tap(*app, Sign());
    Step(1);
    EXPECT_TRUE(Shown(*Frame().jumpBtn));
}

TEST_F(GuideOverlayTest, TheSkipRuleWantsAThirdTapMoreThanThreeSecondsAfterTheChange) {
    // Unit 1 is there to show that a forced skip ends only the current unit and lets the next one
    // start.
    Rows({UnitRow(0, "1&&2", "2"), UnitRow(1, "9", "9")},
         {Highlight(1, kFunButton, "say:点我"), StepRow(2, "empty_action"), StepRow(9, "say_word", "state:下一段")});
    Step(1);
    engine::GameObject& mask = *Overlay().GuideMask;
    // A point away from the highlighted button, so that the press falls on the mask and not on the
    // sign. It is given in scene units and converted because input is sent in pixels.
    const engine::Vec2 corner = app->GetScene().UnitsToPixels({320, 640});
    const auto tapMask = [&] {
        test::Press(*app, corner, engine::InputKind::PointerDown);
        test::Press(*app, corner, engine::InputKind::PointerUp);
    };
    tapMask();
    tapMask();
    Wait(2);
    // The third tap comes about two seconds after the step appeared: the count is enough, the time
    // is not, so it only writes its line. After two more seconds the fourth tap has both and
    // skips.
    tapMask();
    EXPECT_EQ(CurrentStep(), 1);
    EXPECT_TRUE(Shown(mask));
    EXPECT_EQ(ErrorsEndingWith("mask click count:3 big unit:0 small step:1"), 1);
    Wait(2);
    tapMask();
    EXPECT_EQ(
        ErrorsEndingWith("mask click count:4 big unit:0 small step:1clicked max and max time,so force skip guide"), 1);
    EXPECT_TRUE(IsDone(0));
    // The skip reports the unit alone; step 1, which was never finished, does not appear.
    EXPECT_EQ(driver.reports, (std::vector<std::string>{"unit 0"}));
    Step(1);
    EXPECT_EQ(driver.currentGuideUnit->unitId(), 1);
}

TEST_F(GuideOverlayTest, AThirdTapWithoutAUnitOnlyHidesTheOverlay) {
    // No rows are loaded, so no driver step has made the overlay; Instance() makes it here.
    PELQ::GuideManager& overlay = *PELQ::GuideManager::Instance();
    overlay.Mask(true);
    // The handler is called directly with no time in between. Without a unit the three-second rule
    // does not apply, and the third call hides the overlay at once.
    for (int tap = 0; tap < 3; ++tap) overlay.OnMaskClick();
    EXPECT_FALSE(Shown(*overlay.GuideMask));
    EXPECT_EQ(ErrorsEndingWith("big unit is null,so force hide guide"), 1);
}

TEST_F(GuideOverlayTest, AHideDropsEveryCatcherThatAnEarlierStepLeft) {
    // Has to come before Sign(), which goes through Existing() and needs an overlay to be there.
    PELQ::GuideManager& overlay = *PELQ::GuideManager::Instance();
    auto& catcher = PELQ::GuideButtonHelper::AddBehaviour(Sign());
    catcher.Register(PELQ::GuideButtonHelper::Kind::Click, [](engine::PointerEvent&) {});
    catcher.Register(PELQ::GuideButtonHelper::Kind::Drag, [](engine::PointerEvent&) {});
    // A catcher holds one kind at a time: registering the drag has removed the click.
    EXPECT_FALSE(catcher.onClickEvent);
    auto& word = PELQ::GuideButtonHelper::AddBehaviour(overlay.GuidePageStateWord->Owner());
    word.Register(PELQ::GuideButtonHelper::Kind::Click, [](engine::PointerEvent&) {});
    // The two catchers sit on different objects, the sign and the word, and a single hide has to
    // clear both.
    overlay.HideGuide();
    EXPECT_FALSE(catcher.onDragEvent);
    EXPECT_FALSE(word.onClickEvent);
}

/// The overlay at a screen's shape, for looking at.
class GuidePictures : public GuideOverlayTest, public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    // GetParam is static, so it can be called here, before the parameter base is constructed. The
    // size goes down to the fixture, which sets the stage up in that shape.
    GuidePictures() : GuideOverlayTest(GetParam().first, GetParam().second) {}
    std::string Shape() const { return std::to_string(GetParam().first) + "x" + std::to_string(GetParam().second); }
};

TEST_P(GuidePictures, EveryHandBothBubblesAndABubbleOverBlack) {
    const char* const hands[] = {"NONE",         "LEFT_TOP",   "LEFT_BOTTOM",  "RIGHT_TOP",
                                 "RIGHT_BOTTOM", "MIDDLE_TOP", "MIDDLE_BOTTOM"};
    // Steps 1 to 7 show one hand each, with a bubble on step 2. Step 8 is a word at the lower
    // left, 9 fades to black and 10 is a word over the black.
    std::vector<Cells> steps;
    std::string ids;
    int id = 1;
    for (const char* hand : hands) {
        steps.push_back(
            Highlight(id, "battleContent/subPageTrans/MainFunSubPage/menpaiBtn",
                      std::string("HandType:") + hand + "&&ParticleIndex:0&&noNeedCallBack:1" +
                          (id == 2 ? "&&say:这里是任务，完成任务可得丰厚奖励。&&say_posY:-120&&say_posX:0" : "")));
        // The id is raised only after the row above has used it. The joined text grows as "1",
        // "1&&2" and so on, without a leading "&&".
        ids += (ids.empty() ? "" : "&&") + std::to_string(id++);
    }
    steps.push_back(StepRow(id, "say_word",
                            "state:道友初入仙途，老夫带你四处看看。&&AnchorType:LeftDown&&say_posX:320&&say_posY:420"));
    ids += "&&" + std::to_string(id++);
    steps.push_back(StepRow(id, "blackAni", "type:1&&time:0.3"));
    ids += "&&" + std::to_string(id++);
    steps.push_back(StepRow(id, "say_word", "state:天色将暗，且随老夫入定片刻。"));
    // Not raised after the last step, so the line below names step 10 as the key step.
    ids += "&&" + std::to_string(id);
    Rows({UnitRow(0, ids, std::to_string(id))}, steps);
    // Long enough for the first hand, which comes up a few frames after its frame.
    Step(12);
    for (const char* hand : hands) {
        Picture("guide-hand-" + std::string(hand) + "-" + Shape());
        // Ends the highlight just pictured. After the seventh hand the same tap leads on to the
        // word at the lower left.
        Tap(*app, Sign());
        Step(10);
    }
    Picture("guide-word-" + Shape());
    Tap(*app, Overlay().GuidePageStateWord->Owner());
    // Covers the fade of 0.3 seconds and the start of the last step, whose word has to show above
    // the black.
    Step(20);
    Picture("guide-word-over-black-" + Shape());
    EXPECT_TRUE(Shown(Overlay().GuidePageStateWord->Owner()));
    EXPECT_TRUE(log.Exceptions().empty());
}

// Width and height in pixels. The shape is part of each picture's name, so the runs do not
// overwrite one another.
INSTANTIATE_TEST_SUITE_P(Shapes, GuidePictures,
                         ::testing::Values(std::pair{720, 1280}, std::pair{720, 1560}, std::pair{900, 1200}));

}  // namespace
}  // namespace test
