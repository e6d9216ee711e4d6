/*
 * Checks how a page's sub-pages are registered, slid in and out, paused, ticked and destroyed. The
 * host page holds First and Second, and First holds Inner, each made from a template on the shelf.
 * The probe pages write their calls to a shared journal, while tests move sub-pages, step frames
 * at 30 a second and compare x positions: 0 is on screen, 640 is where a slide begins, and
 * outScreenPos is where a panel is parked.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/frame/Application.h"
#include "tests/ui/support/ProbePages.h"

namespace {

using PELQ::UIPage;
using test::FirstSub;
using test::InnerSub;
using test::SecondSub;
using ::testing::ElementsAre;

/// A first sub-page that hosts a sub-page of its own.
class NestingSub : public FirstSub {
public:
    void DoLoad() override {
        FirstSub::DoLoad();
        // Inner is added while First is still loading, and so before Second; the parking places
        // below depend on that.
        AddSubChild<InnerSub>("ui/subpages/Inner", Owner());
    }
};

class HostPage : public test::ProbePage {
public:
    void DoLoad() override {
        test::ProbePage::DoLoad();
        AddSubChild<NestingSub>("ui/subpages/First", Owner());
        AddSubChild<SecondSub>("ui/subpages/Second", Owner());
    }
};

class UISubPageTest : public test::UIFixture {
protected:
    UISubPageTest() {
        test::Journal().clear();
        shelf.Make("UI/Pages/Host", "Host").Add<HostPage>();
        shelf.Make("UI/Pages/Cover", "Cover").Add<test::ProbePage>().SetPageType(UIPage::PageTypeEnum::COVER_SCREEN);
        shelf.Make("ui/subpages/First", "First").Add<NestingSub>();
        shelf.Make("ui/subpages/Second", "Second").Add<SecondSub>();
        shelf.Make("ui/subpages/Inner", "Inner").Add<InnerSub>();
        // Opening the host makes its sub-pages, so all their templates must be on the shelf by
        // now.
        host = dynamic_cast<HostPage*>(Pages().OpenPage("Host", ""));
        first = host->GetSubPageByKay<NestingSub>();
        second = host->GetSubPageByKay<SecondSub>();
        inner = first->GetSubPageByKay<InnerSub>();
        // Drops the calls made while loading, so a test hears only what it causes itself.
        test::Journal().clear();
    }
    // Turns seconds into whole frames: 0.1 gives 3. The added half rounds to the nearest frame, so
    // a product just under a whole number doesn't lose one.
    void Seconds(double seconds) { Step(static_cast<int>(seconds * 30 + 0.5)); }
    float X(PELQ::UISubPage* page) { return page->Owner().AnchoredPosition().x; }
    // Reading empties the journal, so a bare call to Heard discards what came before.
    std::vector<std::string> Heard() { return std::exchange(test::Journal(), {}); }

    HostPage* host = nullptr;
    NestingSub* first = nullptr;
    SecondSub* second = nullptr;
    InnerSub* inner = nullptr;
};

TEST_F(UISubPageTest, EachPanelParksAtItsOwnPlaceInLoadOrder) {
    EXPECT_GE(host->outScreenPos, 10000);
    // Places are 1000 apart and handed out depth first: host, First, Inner, Second.
    EXPECT_EQ(first->outScreenPos, host->outScreenPos + 1000);
    EXPECT_EQ(inner->outScreenPos, host->outScreenPos + 2000);
    EXPECT_EQ(second->outScreenPos, host->outScreenPos + 3000);
    EXPECT_EQ(X(second), second->outScreenPos);
    EXPECT_EQ(first->owner.Get(), host);
    EXPECT_EQ(inner->owner.Get(), first);
}

TEST_F(UISubPageTest, MovingInSlidesFromTheRightInAThirdOfASecondWhileOthersParkAtOnce) {
    host->MoveInSubPage<NestingSub>(false, "tab=1");
    EXPECT_THAT(sound.played, ElementsAre("audio/ui/battle_switch"));
    EXPECT_THAT(Heard(), ElementsAre("First.DoMoveInScreen", "Second.DoMoveOutScreen"));
    EXPECT_EQ(host->CurSubPage(), first);
    EXPECT_TRUE(first->InScreen);
    EXPECT_TRUE(first->IsAniming());
    EXPECT_EQ(X(first), 640);
    // Second was not on screen, so it has nothing to slide and is parked within the call.
    EXPECT_EQ(X(second), second->outScreenPos);
    // 5 frames are half of the slide's third of a second, so the panel is somewhere between 640
    // and 0. The next 6 frames take it past the end.
    Seconds(0.15);
    EXPECT_GT(X(first), 0);
    EXPECT_LT(X(first), 640);
    Seconds(0.2);
    EXPECT_EQ(X(first), 0);
    EXPECT_FALSE(first->IsAniming());
    EXPECT_EQ(first->GetOptionValue("tab"), "1");
}

TEST_F(UISubPageTest, AfterRapidSwitchingExactlyOneSubPageIsVisible) {
    host->MoveInSubPage<NestingSub>(false, "");
    // The gaps of 2, 1 and 3 frames are shorter than a slide of 10, so each switch cuts into
    // slides that are still running. A slide-out that finished late must not park the panel that
    // has since come back.
    Step(2);
    host->MoveInSubPage<SecondSub>(false, "");
    Step(1);
    host->MoveInSubPage<NestingSub>(false, "");
    Step(3);
    host->MoveInSubPage<SecondSub>(false, "");
    Seconds(0.5);
    EXPECT_TRUE(second->Owner().Drawn());
    EXPECT_EQ(X(second), 0);
    EXPECT_FALSE(first->Owner().Drawn());
    EXPECT_EQ(X(first), first->outScreenPos);
    EXPECT_EQ(host->CurSubPage(), second);
}

TEST_F(UISubPageTest, SlidesFreezeAtTimeScaleZero) {
    host->MoveInSubPage<NestingSub>(false, "");
    Seconds(0.1);
    const float frozenAt = X(first);
    App().GetTime().SetScale(0);
    // Frames go on, but scaled time stands still, so the slide waits and still counts as running.
    Seconds(1);
    EXPECT_EQ(X(first), frozenAt);
    EXPECT_TRUE(first->IsAniming());
    App().GetTime().SetScale(1);
    Seconds(0.3);
    EXPECT_EQ(X(first), 0);
}

TEST_F(UISubPageTest, MovingInAgainDoesNothingUnlessForcedAndThenShowsAtOnce) {
    host->MoveInSubPage<NestingSub>(false, "v=1");
    Seconds(0.4);
    Heard();
    sound.played.clear();
    // First is already current, so without force the call is dropped whole: no callbacks, and the
    // new options are not taken over.
    host->MoveInSubPage<NestingSub>(false, "v=2");
    EXPECT_THAT(Heard(), ElementsAre());
    EXPECT_EQ(first->GetOptionValue("v"), "1");
    // Force runs the callbacks and takes the new options, but First is in place already, so there
    // is neither slide nor sound.
    host->MoveInSubPage<NestingSub>(true, "v=3");
    EXPECT_THAT(Heard(), ElementsAre("First.DoMoveInScreen", "Second.DoMoveOutScreen"));
    EXPECT_EQ(first->GetOptionValue("v"), "3");
    EXPECT_EQ(X(first), 0);
    EXPECT_TRUE(sound.played.empty());
}

TEST_F(UISubPageTest, CoverPagePausesOnlySubPagesInScreenDeepestFirstAndResumesOutermostFirst) {
    host->MoveInSubPage<NestingSub>(false, "");
    first->MoveInSubPage<InnerSub>(false, "");
    Heard();
    Pages().OpenPage("Cover", "");
    // Second is not on screen and so hears nothing. Pausing goes from Inner to First, and resuming
    // goes the other way.
    EXPECT_THAT(Heard(), ElementsAre("Cover.DoLoad", "Host.DoOnCoverPageOpen(Cover)", "Inner.DoPause", "First.DoPause",
                                     "Cover.DoShow", "Cover.DoOpen"));
    Pages().ClosePage(Pages().GetPage("Cover"));
    EXPECT_THAT(Heard(), ElementsAre("Host.DoOnCoverPageRemove(Cover)", "First.DoResume(Cover)",
                                     "Inner.DoResume(Cover)", "Cover.DoHide", "Cover.DoClose"));
}

TEST_F(UISubPageTest, TheCurrentChainIsTickedPageFirstAndDestroyedSubPagesFirst) {
    host->MoveInSubPage<NestingSub>(false, "");
    first->MoveInSubPage<InnerSub>(false, "");
    Heard();
    Step();
    // Only the current chain ticks, which leaves Second out, but destruction reaches Second too.
    // There each sub-page goes before the page that holds it.
    EXPECT_THAT(Heard(), ElementsAre("Host.Tick", "First.Tick", "Inner.Tick"));
    host->Destroy();
    EXPECT_THAT(Heard(), ElementsAre("Inner.DoDestroy", "First.DoDestroy", "Second.DoDestroy", "Host.DoDestroy"));
}

TEST_F(UISubPageTest, ClosingTheOwnerMidSlideStopsItBeforeItsLastStep) {
    host->MoveInSubPage<NestingSub>(false, "");
    host->MoveInSubPage<SecondSub>(false, "");
    Seconds(0.1);
    host->CloseChilds();
    Seconds(0.5);
    // Both still count as moving because the last step, which would clear that state and park
    // First at outScreenPos, never runs.
    EXPECT_TRUE(first->IsAniming());
    EXPECT_TRUE(second->IsAniming());
    EXPECT_EQ(X(first), -640) << "the slide-out tween runs to its end, but the sub-page is not parked";
}

TEST_F(UISubPageTest, RegistryRefusesASecondOfAClassAndUnknownClassesThrow) {
    EXPECT_EQ(host->AddSubChild<SecondSub>("ui/subpages/Second", host->Owner()), nullptr);
    EXPECT_THAT(log.Errors(), ::testing::Contains(::testing::HasSubstr("is registered already in Host")));
    log.Clear();
    // Inner is registered with First, not with the host, and a lookup does not go down into
    // sub-pages. Moving to it throws, while merely asking for it gives null.
    EXPECT_THROW(host->MoveInSubPage<InnerSub>(false, ""), std::logic_error);
    EXPECT_EQ(host->GetSubPageByKay<InnerSub>(), nullptr);
}

TEST_F(UISubPageTest, APageKeptInMemoryAndItsSubPagesLetTheirTemplatesGoOnceMade) {
    // Paths come back in lower case. Cover is missing because this test never opens it.
    EXPECT_THAT(shelf.forgotten, ::testing::UnorderedElementsAre("ui/pages/host", "ui/subpages/first",
                                                                 "ui/subpages/inner", "ui/subpages/second"));
}

}  // namespace
