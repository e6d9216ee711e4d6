/*
 * Opens message boxes, network panels, the fade mask and the notice page through UIBoxManager, and
 * answers them with simulated taps. A message box is a page, so tests follow it in the page stack
 * by name: open it, step a frame, tap a button, then compare the names left. The network panels
 * and the fade mask are read back from the manager instead, and notices are counted as children of
 * the platform root. The manager is a singleton that the fixture releases after each test.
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

namespace {

using PELQ::UIBoxManager;
using ::testing::ElementsAre;

class UIBoxManagerTest : public test::UIFixture {
protected:
    UIBoxManagerTest() : boxes(shelf) {
        boxes.All();
        // Main lies at the bottom of the stack in each test, so an answered box has a page to
        // uncover. The block's anchors stretch it over the whole page.
        test::MakeProbePage(shelf, "Main").AddChild("bk").Add<test::Block>().Owner().SetAnchors({0, 0}, {1, 1});
        Pages().OpenPage("Main", "");
    }
    // The singleton goes here, before the templates and the base fixture that its boxes were made
    // from.
    ~UIBoxManagerTest() override { UIBoxManager::Release(); }

    UIBoxManager& Boxes() { return UIBoxManager::Instance(); }
    std::vector<std::string> Keys() {
        std::vector<std::string> keys;
        // Names run from the bottom of the stack to the top.
        for (const auto& record : Pages().Stack()) keys.push_back(record.pageName);
        return keys;
    }
    void Seconds(double seconds) { Step(static_cast<int>(seconds * 30 + 0.5)); }

    test::BoxTemplates boxes;
};

TEST_F(UIBoxManagerTest, AnsweringABoxClosesItBeforeTheCallbackSoANewBoxOpensOverThePageBelow) {
    std::vector<std::string> heard;
    auto* box = Boxes().CreatYesAndNoBox(
        "好", "不", "确认吗？",
        [&](bool yes) {
            heard.push_back(yes ? "yes" : "no");
            // Main is already the current page inside the callback, so the box was closed first.
            // Were it still open, closing it after the callback could hit the box that the
            // callback opens.
            heard.push_back(Pages().CurPage()->Name());
            Boxes().CreatOneButtonBox("知道了", "已确认", nullptr);
        },
        false);
    ASSERT_NE(box, nullptr);
    // The number after @@ goes up with each box opened, across kinds: the one-button box that
    // follows is @@2, not @@1. It keeps two boxes of the same kind apart in the stack.
    EXPECT_EQ(box->Name(), "UIBox/YesAndNoBox@@1");
    EXPECT_EQ(box->m_LeftLb->GetText(), "好");
    EXPECT_FALSE(box->m_close->ActiveSelf());
    Step();
    test::Tap(App(), *box->m_LeftBtn);
    EXPECT_THAT(heard, ElementsAre("yes", "Main"));
    EXPECT_THAT(Keys(), ElementsAre("Main", "UIBox/OneButtonBox@@2"));
    EXPECT_THAT(sound.played, ::testing::Contains("audio/ui/ui_button"));
    // The hit at the centre of the screen belongs to the new box, so it lies above Main and takes
    // the input.
    EXPECT_EQ(App().GetPainter().HitTest(Scene().ScreenSize() * 0.5F)->Parent()->Name(), "UIBox/OneButtonBox@@2");
}

TEST_F(UIBoxManagerTest, SwappedConfirmBoxAnswersYesFromTheRight) {
    std::vector<bool> answers;
    for (const bool change : {false, true}) {
        auto* box = Boxes().CreatYesAndNoBox(
            "是", "否", "", [&](bool yes) { answers.push_back(yes); }, change);
        Step();
        // The same right button is tapped both times: it answers no when change is false and yes
        // when it is true.
        test::Tap(App(), *box->m_RightBtn);
    }
    EXPECT_THAT(answers, ElementsAre(false, true));
    EXPECT_THAT(Keys(), ElementsAre("Main"));
}

TEST_F(UIBoxManagerTest, TwoConfirmBoxesStackAndAnsweringTheTopClosesOnlyIt) {
    Boxes().CreatYesAndNoBox("一", nullptr);
    auto* top = Boxes().CreatYesAndNoBox("二", nullptr);
    Step();
    test::Tap(App(), *top->m_LeftBtn);
    EXPECT_THAT(Keys(), ElementsAre("Main", "UIBox/YesAndNoBox@@1"));
}

// At font size 50 a line holds eight characters: 24 give 3 lines and a height of 150, 80 give 500,
// and 192 give 1200. The box follows with 300 and 600 but stops at 1100, so the longest text is
// taller than its box. The width stays at 520.
TEST_F(UIBoxManagerTest, OneButtonBoxGrowsWithItsTextUpToItsTallest) {
    const struct {
        int characters;
        float content;
        float box;
    } cases[] = {{24, 150, 300}, {80, 500, 600}, {192, 1200, 1100}};
    for (const auto& c : cases) {
        shelf.Make("UI/Pages/UIBox/OneButtonBox");
        boxes.OneButton();
        std::string text;
        // The character takes several bytes, so the text is built by appending; the string
        // constructor that repeats a single char can't do it.
        for (int i = 0; i < c.characters; ++i) text += "字";
        auto* box = Boxes().CreatOneButtonBox("好", "", nullptr);
        box->m_Content->SetFontSize(50);
        // Init runs a second time because the font size was changed after the box was made, and
        // the heights must be worked out from the new size.
        box->Init("好", text, nullptr);
        EXPECT_EQ(box->m_Content->Owner().Size().y, c.content) << c.characters;
        EXPECT_EQ(box->bk->Size().y, c.box) << c.characters;
        EXPECT_EQ(box->bk->Size().x, 520);
    }
}

TEST_F(UIBoxManagerTest, ThirdButtonClosesTheThreeBoxAndAnswersTwo) {
    int answer = -1;
    auto* box = Boxes().CreatThreeBox("甲", "乙", "丙", "选一个", [&](int i) {
        answer = i;
        // The box is off the stack before its callback runs, as with the yes-and-no box. Answers
        // count from 0, so the third button gives 2.
        EXPECT_THAT(Keys(), ElementsAre("Main"));
    });
    EXPECT_EQ(box->m_3Lb->GetText(), "丙");
    Step();
    test::Tap(App(), *box->m_3Btn);
    EXPECT_EQ(answer, 2);
}

TEST_F(UIBoxManagerTest, BoxWithoutCallbackOnlyCloses) {
    auto* box = Boxes().CreatOneButtonBox("好", "无回调", nullptr);
    Step();
    test::Tap(App(), *box->m_CenterBtn);
    EXPECT_THAT(Keys(), ElementsAre("Main"));
}

TEST_F(UIBoxManagerTest, NetworkErrorBoxIsOneAtATimeAndGoneBeforeItsAnswer) {
    int second = 0;
    int third = 0;
    Boxes().CreatNetError("重试", "网络断开", [&](bool) {
        // The accessor is already null here, which is what allows the callback to put up a new
        // error box at once. If the old one still counted as open, the request would be ignored.
        EXPECT_EQ(Boxes().NetError(), nullptr);
        Boxes().CreatNetError("重试", "又断了", [&](bool) { ++third; });
    });
    engine::GameObject* first = Boxes().NetError();
    // Refused while the first box is up: that box stays, and this callback is dropped, not queued,
    // so second stays 0.
    Boxes().CreatNetError("重试", "不会出现", [&](bool) { ++second; });
    EXPECT_EQ(Boxes().NetError(), first);
    Step();
    test::Tap(App(), *first->Get<PELQ::NetErrorBox>()->m_CenterBtn);
    ASSERT_NE(Boxes().NetError(), nullptr);
    EXPECT_NE(Boxes().NetError(), first);
    EXPECT_EQ(Boxes().NetError()->Get<PELQ::NetErrorBox>()->m_Content->GetText(), "又断了");
    EXPECT_EQ(second, 0);
    // Still 0 because nobody has tapped the replacement box yet.
    EXPECT_EQ(third, 0);
}

TEST_F(UIBoxManagerTest, OneClearRemovesTheWaitMaskHoweverOftenItWasAskedFor) {
    Boxes().CreateNetMask();
    engine::GameObject* mask = Boxes().NetMask();
    // Requests are not counted. The second one finds the mask there and keeps it, so a single
    // clear is enough for both.
    Boxes().CreateNetMask();
    EXPECT_EQ(Boxes().NetMask(), mask);
    EXPECT_EQ(mask->Parent(), PELQ::UIManager::Instance().rootNetwork.Get());
    Boxes().ClearNetMask();
    EXPECT_EQ(Boxes().NetMask(), nullptr);
    EXPECT_FALSE(mask->Alive());
}

TEST_F(UIBoxManagerTest, QuantityBoxTotalFollowsTypingAndSurvivesAnEmptyField) {
    std::vector<std::tuple<bool, int, std::int64_t>> answers;
    auto* box = Boxes().CreatCostNumPage(
        "购买", "取消", "买几个？",
        [&](bool yes, int count, std::int64_t total) { answers.emplace_back(yes, count, total); }, false);
    box->SetCostNum("灵石", 25);
    // The quantity starts at 1, so the first total is one unit's cost, 25.
    EXPECT_EQ(box->inputField->Value(), "1");
    EXPECT_EQ(box->costVal->GetText(), "25");
    Step();
    // The tap gives the field the focus, without which the injected keys would not reach it.
    test::Tap(App(), box->inputField->Owner());
    App().Inject({engine::InputKind::Key, {}, {}, 0, "", 0, engine::Key::Backspace});
    App().Inject({engine::InputKind::Text, {}, {}, 0, "4", 0, engine::Key::None});
    Step();
    // Backspace took away the 1 and 4 was typed, so the total is 4 * 25 = 100.
    EXPECT_EQ(box->costVal->GetText(), "100");
    App().Inject({engine::InputKind::Key, {}, {}, 0, "", 0, engine::Key::Backspace});
    Step(2);
    // An emptied field stays empty instead of jumping back to 1, and counts as zero in the total.
    EXPECT_EQ(box->inputField->Value(), "");
    EXPECT_EQ(box->costVal->GetText(), "0");
    test::Tap(App(), *box->maxBtn);
    EXPECT_EQ(box->inputField->Value(), "999");
    // The field holds 999 at once, but the shown total follows on the next frame: 999 * 25 =
    // 24975.
    Step();
    EXPECT_EQ(box->costVal->GetText(), "24975");
    test::Tap(App(), *box->m_LeftBtn);
    EXPECT_THAT(answers, ElementsAre(std::make_tuple(true, 999, 24975)));
    EXPECT_THAT(Keys(), ElementsAre("Main"));
}

TEST_F(UIBoxManagerTest, QuantityBoxTotalIsFormedInSixtyFourBits) {
    auto* box = Boxes().CreatCostNumPage("购买", "取消", "", nullptr, false);
    box->SetCostNum("元宝", 3000000);
    box->inputField->SetText("999");
    // 999 * 3000000 = 2997000000 does not fit into 32 bits, whose signed limit is 2147483647. No
    // Step is needed, as the getter works from the field and not from the shown text.
    EXPECT_EQ(box->GetCostVal(), 2997000000LL);
    // A negative quantity counts as 0, so the total can't turn into a negative cost.
    box->inputField->SetText("-5");
    EXPECT_EQ(box->GetCostNum(), 0);
    EXPECT_EQ(box->GetCostVal(), 0);
}

TEST_F(UIBoxManagerTest, QuantityBoxOpenedAgainWhileCurrentIsTheSameBoxReinitialised) {
    // Unlike the numbered boxes, this page has a plain name, so opening it while it is current
    // gives back the same object with the new text. A caller must not treat the two pointers as
    // two boxes.
    auto* first = Boxes().CreatCostNumPage("买", "不", "一", nullptr, false);
    auto* second = Boxes().CreatCostNumPage("买", "不", "二", nullptr, false);
    EXPECT_EQ(first, second);
    EXPECT_EQ(second->m_Content->GetText(), "二");
    EXPECT_THAT(Keys(), ElementsAre("Main", "CostNumPage"));
}

TEST_F(UIBoxManagerTest, MissingBoxTemplateGivesNoBox) {
    // Replaces the template with one that has no box component. The manager must then return null
    // and leave no half-made page on the stack.
    shelf.Make("UI/Pages/UIBox/ThreeBox", "Empty");
    EXPECT_EQ(Boxes().CreatThreeBox("a", "b", "c", "", nullptr), nullptr);
    EXPECT_THAT(Keys(), ElementsAre("Main"));
    log.Clear();
}

TEST_F(UIBoxManagerTest, FadeMaskEndsVisibleWhenAFadeInCutsAFadeOutShort) {
    Boxes().CreatMaskPanel(0, 0.5F);
    PELQ::UIMaskPanel* panel = Boxes().MaskPanel();
    // Cuts in 0.2 seconds into a fade of 0.5, while the fade-out is still running.
    Seconds(0.2);
    Boxes().CreatMaskPanel(1, 0.5F);
    EXPECT_EQ(Boxes().MaskPanel(), panel);
    Seconds(1);
    // A finished fade-out switches the mask object off. If the interrupted one still ended, it
    // would hide the mask that the fade-in has just brought back.
    EXPECT_TRUE(panel->m_mask->Owner().ActiveSelf());
    EXPECT_EQ(panel->m_mask->Alpha(), 1);
    Boxes().CreatMaskPanel(0, 0.5F);
    Seconds(0.6);
    EXPECT_FALSE(panel->m_mask->Owner().ActiveSelf());
    EXPECT_EQ(panel->Owner().Parent(), PELQ::UIManager::Instance().rootGuider.Get());
}

/// A notice panel that writes down what it is told.
class RecordingNotice : public PELQ::NoticePanel {
public:
    void Show(std::string_view url) override { Heard().push_back("show " + std::string(url)); }
    // Must destroy its own object: the test counts what is left under the platform root after
    // closing.
    void OnCloseWeb() override {
        Heard().push_back("close");
        Owner().Destroy();
    }
    // Static because the manager makes the panels from the template and they are destroyed on
    // closing; the list has to outlive them. It also outlives the test, so a test clears it before
    // use.
    static std::vector<std::string>& Heard() {
        static std::vector<std::string> heard;
        return heard;
    }
};

TEST_F(UIBoxManagerTest, NoticePageClosesTheOpenOneBeforeShowingTheNext) {
    shelf.Make("ui/component/WebPage", "WebPage").Add<RecordingNotice>();
    RecordingNotice::Heard().clear();
    Boxes().OpenGongGao("http://127.0.0.1/notice/1");
    Boxes().OpenGongGao("http://127.0.0.1/notice/2");
    EXPECT_THAT(RecordingNotice::Heard(),
                ElementsAre("show http://127.0.0.1/notice/1", "close", "show http://127.0.0.1/notice/2"));
    EXPECT_THAT(log.Messages(base::LogKind::Warning), ::testing::Contains("OpenGongGao:http://127.0.0.1/notice/2"));
    // The first panel was told to close before the second was shown, so just one is left.
    EXPECT_EQ(PELQ::UIManager::Instance().rootPlatform->ChildCount(), 1);
    Boxes().CloseGonggao();
    EXPECT_EQ(PELQ::UIManager::Instance().rootPlatform->ChildCount(), 0);
}

TEST_F(UIBoxManagerTest, NoticeFrameWithoutItsPanelIsTakenAwayWithAnError) {
    // The frame is made from the template before the missing panel is noticed, so it has to be
    // removed again, or an empty frame would stay under the platform root.
    shelf.Make("ui/component/WebPage", "WebPage");
    Boxes().OpenGongGao("http://127.0.0.1/notice");
    EXPECT_EQ(PELQ::UIManager::Instance().rootPlatform->ChildCount(), 0);
    EXPECT_THAT(log.Errors(), ElementsAre("the notice page \"ui/component/WebPage\" has no notice panel"));
    log.Clear();
}

}  // namespace
