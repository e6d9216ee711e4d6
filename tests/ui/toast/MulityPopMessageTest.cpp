/*
 * Checks toasts and the scrolling tip line through UIBoxManager, as game code would call it. Each
 * test starts with a page whose one button fills the screen and counts taps, so a tap that passes
 * through a toast can be noticed. Time moves only when a test steps frames, thirty to the second,
 * and Shown() reads the visible texts back from the toast grid.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/time/TimeEventManager.h"
#include "engine/draw/Painter.h"
#include "engine/frame/Application.h"
#include "tests/ui/support/BoxTemplates.h"
#include "tests/ui/support/ProbePages.h"
#include "tests/ui/support/Taps.h"
#include "ui/boxes/UIBoxManager.h"
#include "ui/tools/WispEventListener.h"

namespace {

using PELQ::MulityPopMessage;
using PELQ::UIBoxManager;
using ::testing::ElementsAre;

class MulityPopMessageTest : public test::UIFixture {
protected:
    MulityPopMessageTest() : boxes(shelf) {
        boxes.All();
        engine::GameObject& main = test::MakeProbePage(shelf, "Main");
        engine::GameObject& button = main.AddChild("button");
        button.SetAnchors({0, 0}, {1, 1});
        button.Add<test::Block>();
        Pages().OpenPage("Main", "");
        taps = 0;
        // The counter goes on the child of the page that is open, reached through CurPage, and not
        // on the template's button.
        PELQ::WispEventListener::Get(Pages().CurPage()->Owner().Child(0)).onClick.Set([this](engine::GameObject&) {
            ++taps;
        });
        Step();
    }
    ~MulityPopMessageTest() override {
        // The marquee test plugs in a timeline that is local to its body and already destroyed
        // when this runs, so the pointer has to be dropped before anything can use it.
        MulityPopMessage::PlugTimeline(nullptr);
        UIBoxManager::Release();
    }

    MulityPopMessage& List() { return *UIBoxManager::Instance().ToastList(); }
    /// The texts of the toasts on screen, in the grid's order.
    std::vector<std::string> Shown() {
        std::vector<std::string> texts;
        for (engine::GameObject* item : List().grid->Owner().Children()) {
            // Items may stay in the grid while inactive, so only active ones count as shown.
            if (item->ActiveSelf()) texts.push_back(item->GetInChildren<engine::Text>()->GetText());
        }
        return texts;
    }
    // Rounds to the nearest whole frame: 1.1 seconds becomes 33 frames.
    void Seconds(double seconds) { Step(static_cast<int>(seconds * 30 + 0.5)); }

    test::BoxTemplates boxes;
    int taps = 0;
};

TEST_F(MulityPopMessageTest, ToastsStackInCallOrderAndEachLeavesThreeSecondsAfterItsStart) {
    UIBoxManager::Instance().CreatePopMessage("次数不足");
    Seconds(1);
    UIBoxManager::Instance().CreatePopMessage("碎片不足");
    Seconds(1);
    UIBoxManager::Instance().CreatePopMessage("铜钱不足");
    EXPECT_THAT(Shown(), ElementsAre("次数不足", "碎片不足", "铜钱不足"));
    // The toasts start at 0, 1 and 2 seconds. The extra 0.1 moves the clock to 3.1, just past the
    // first one's end, and the two checks after it fall at 4.1 and 5.1.
    Seconds(1.1);
    EXPECT_THAT(Shown(), ElementsAre("碎片不足", "铜钱不足"));
    Seconds(1);
    EXPECT_THAT(Shown(), ElementsAre("铜钱不足"));
    Seconds(1);
    EXPECT_THAT(Shown(), ElementsAre());
}

TEST_F(MulityPopMessageTest, LinesMakeOneToastEachAndABurstOfElevenAllShow) {
    // The carriage return and the empty line make no toast of their own, so two remain.
    UIBoxManager::Instance().CreateMulityPopMessage("甲\r\n\n乙");
    EXPECT_THAT(Shown(), ElementsAre("甲", "乙"));
    Seconds(3.1);
    std::vector<std::string> burst;
    for (int i = 0; i < 11; ++i) burst.push_back(std::to_string(i));
    // The list form keeps an empty entry, unlike the text form above: eleven numbers and one empty
    // string make twelve toasts.
    burst.push_back("");
    UIBoxManager::Instance().CreateMulityPopMessage(burst);
    EXPECT_EQ(Shown().size(), 12U);
    Seconds(3.1);
    EXPECT_THAT(Shown(), ElementsAre());
}

TEST_F(MulityPopMessageTest, ToastsTakeNoTapsAndFreezeAtTimeScaleZeroWhileTapsGoOn) {
    UIBoxManager::Instance().CreatePopMessage("提示");
    Step();
    App().GetTime().SetScale(0);
    // Frames still run at scale 0, so 150 of them pass without using up the toast's three seconds,
    // and input is still handled.
    Seconds(5);
    EXPECT_THAT(Shown(), ElementsAre("提示"));
    // Aims at the toast itself. The count of 1 shows that the hit went through to the page's
    // button.
    test::Tap(App(), *List().grid->Owner().Children().front());
    EXPECT_EQ(taps, 1);
    App().GetTime().SetScale(1);
    Seconds(3.1);
    EXPECT_THAT(Shown(), ElementsAre());
}

TEST_F(MulityPopMessageTest, MarqueeScrollsForItsWidthAndEndsOnTheMainStageTimeline) {
    // The expected values fit a duration of 5 + width / 120 seconds and an end at -680 - width /
    // 2: a width of 600 gives 10 seconds.
    EXPECT_EQ(MulityPopMessage::TipDuration(0), 5);
    EXPECT_EQ(MulityPopMessage::TipEnd(0), -680);
    EXPECT_EQ(MulityPopMessage::TipDuration(600), 10);
    EXPECT_EQ(MulityPopMessage::TipDuration(1200), 15);
    EXPECT_EQ(MulityPopMessage::TipEnd(1200), -1280);

    PELQ::TimeEventManager timeline;
    timeline.Start();
    MulityPopMessage::PlugTimeline(&timeline);
    UIBoxManager::Instance().ShowTips("青岚谷秘境已开，可有道友同行？");
    EXPECT_TRUE(UIBoxManager::Instance().IsShowTip());
    engine::GameObject& line = List().tip->Child(0);
    const float width = line.Get<engine::Text>()->PreferredWidth();
    const double duration = MulityPopMessage::TipDuration(width);
    // Engine and timeline are advanced together, a thirtieth of a second each. The loop stops
    // three frames short of the end and the next one runs three past it, which leaves room for
    // rounding.
    for (int frame = 0; frame < static_cast<int>(duration * 30) - 3; ++frame) {
        Step();
        timeline.OrderUpdate(1.0 / 30);
    }
    EXPECT_TRUE(UIBoxManager::Instance().IsShowTip());
    EXPECT_LT(line.LocalPosition().x, -500);
    for (int frame = 0; frame < 6; ++frame) {
        Step();
        timeline.OrderUpdate(1.0 / 30);
    }
    EXPECT_FALSE(UIBoxManager::Instance().IsShowTip());
    EXPECT_EQ(line.LocalPosition().x, MulityPopMessage::TipEnd(width));
}

TEST_F(MulityPopMessageTest, ReleasingTheBoxManagerTakesTheToastListAway) {
    // The list hangs under the attention layer, yet it must go with the box manager and not wait
    // for the UI root to be destroyed.
    engine::GameObject& list = UIBoxManager::Instance().ToastList()->Owner();
    EXPECT_EQ(list.Parent(), PELQ::UIManager::Instance().rootAttention.Get());
    UIBoxManager::Release();
    EXPECT_FALSE(list.Alive());
    EXPECT_FALSE(UIBoxManager::Exists());
}

}  // namespace
