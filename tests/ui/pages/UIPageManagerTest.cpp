/*
 * Pins down how the page manager opens, covers, closes and restores pages, and in which order
 * their hooks run. Probe pages write each hook into one shared journal; Heard takes the lines and
 * empties it, so an expectation sees only what happened since the last call. Tests first put
 * templates on the shelf with Page, then open them by key and compare journal, stack, draw order
 * and the page hit at the centre of the screen. JourneyTest builds on the same fixture and drives
 * the pages by taps on wired buttons.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/draw/Painter.h"
#include "engine/frame/Application.h"
#include "tests/ui/support/Block.h"
#include "tests/ui/support/ProbePages.h"
#include "tests/ui/support/Taps.h"
#include "ui/root/UICanvasOrderRoot.h"
#include "ui/tools/WispEventListener.h"

namespace {

using PELQ::UIPage;
using PELQ::UIPageManager;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
constexpr auto FULL = UIPage::PageTypeEnum::FULL_SCREEN;
constexpr auto COVER = UIPage::PageTypeEnum::COVER_SCREEN;

class UIPageManagerTest : public test::UIFixture {
protected:
    // The journal is shared and outlives a fixture, so lines left by an earlier test have to go
    // first.
    UIPageManagerTest() { test::Journal().clear(); }

    // Puts a template on the shelf and opens nothing. With keep set to false the page is destroyed
    // when it closes and has to be loaded again.
    void Page(const std::string& name, UIPage::PageTypeEnum type = FULL, bool keep = true) {
        engine::GameObject& root = test::MakeProbePage(shelf, name, type, keep);
        root.AddChild("bk").Add<test::Block>();
        // Anchors from (0, 0) to (1, 1) stretch the backdrop over the whole page, so a tap at the
        // centre meets it. Child(0) is the backdrop only as long as the root has no earlier child.
        root.Child(0).SetAnchors({0, 0}, {1, 1});
    }
    UIPage* Open(const std::string& key, const std::string& options = "") { return Pages().OpenPage(key, options); }
    void Close(const std::string& key) { Pages().ClosePage(Pages().GetPage(key)); }
    std::vector<std::string> Keys() const {
        std::vector<std::string> keys;
        // Runs from the bottom record to the top one. A page opened twice can appear twice, since
        // these are records and not instances.
        for (const auto& record : UIPageManager::Instance().Stack()) keys.push_back(record.pageName);
        return keys;
    }
    // Hands the lines over and leaves the journal empty. Called as a bare statement it throws away
    // what the set-up wrote.
    std::vector<std::string> Heard() { return std::exchange(test::Journal(), {}); }
    int OrderOf(const std::string& key) { return Pages().GetPage(key)->canvasData()->AdditionalOrder(); }
    /// The page whose backdrop takes a tap at the centre of the screen.
    std::string TopAtCentre() {
        // The object hit is the backdrop, so its parent is the page. The result is empty when
        // nothing is hit or the object has no parent.
        engine::GameObject* hit = App().GetPainter().HitTest(Scene().ScreenSize() * 0.5F);
        return hit && hit->Parent() ? hit->Parent()->Name() : "";
    }
};

TEST_F(UIPageManagerTest, FullScreenPageOverCoverClosesBothAndReopensThemWhenItCloses) {
    Page("A");
    Page("B", COVER);
    Page("C");
    Open("A");
    // A cover page leaves the one below open; A only hears that B covers it, between B's loading
    // and B's showing.
    Open("B");
    EXPECT_THAT(Heard(), ElementsAre("A.DoLoad", "A.DoShow", "A.DoOpen", "B.DoLoad", "A.DoOnCoverPageOpen(B)",
                                     "B.DoShow", "B.DoOpen"));
    // A full-screen page is loaded first, then the open pages go from the top down, and only then
    // does it show. Their records stay on the stack, which is what brings them back later.
    Open("C");
    EXPECT_THAT(Heard(),
                ElementsAre("C.DoLoad", "B.DoHide", "B.DoClose", "A.DoHide", "A.DoClose", "C.DoShow", "C.DoOpen"));
    EXPECT_THAT(Keys(), ElementsAre("A", "B", "C"));
    // A closed page that is kept in memory is moved sideways to its own place off the screen; an
    // open one stands at x = 0.
    EXPECT_EQ(Pages().GetPage("A")->Owner().AnchoredPosition().x, Pages().GetPage("A")->outScreenPos);
    // A was loaded first and C third, and their places off the screen lie 2000 apart.
    EXPECT_EQ(Pages().GetPage("C")->outScreenPos, Pages().GetPage("A")->outScreenPos + 2000);
    // The pages below come back from the bottom up, and A is told about B again. C hides only
    // after they are open.
    Close("C");
    EXPECT_THAT(Heard(), ElementsAre("A.DoShow", "A.DoOpen", "A.DoOnCoverPageOpen(B)", "B.DoShow", "B.DoOpen",
                                     "C.DoHide", "C.DoClose"));
    EXPECT_THAT(Keys(), ElementsAre("A", "B"));
    EXPECT_EQ(Pages().GetPage("C")->Owner().AnchoredPosition().x, Pages().GetPage("C")->outScreenPos);
    EXPECT_EQ(Pages().GetPage("A")->Owner().AnchoredPosition().x, 0);
    Close("B");
    EXPECT_THAT(Heard(), ElementsAre("A.DoOnCoverPageRemove(B)", "B.DoHide", "B.DoClose"));
    Close("A");
    EXPECT_THAT(Heard(), IsEmpty()) << "the last page is never closed";
    EXPECT_THAT(Keys(), ElementsAre("A"));
}

TEST_F(UIPageManagerTest, BoxOpenedAfterAFullScreenPageClosedDrawsAndTakesTapsAboveEveryPage) {
    Page("A");
    Page("B", COVER);
    Page("C");
    Page("Box", COVER);
    Open("A");
    Open("B");
    Open("C");
    Close("C");
    // B was closed by C and opened again, so its order is set anew. The box opened next has to go
    // above that order, not above the one B had at first.
    EXPECT_EQ(TopAtCentre(), "B");
    Open("Box");
    EXPECT_GT(OrderOf("Box"), OrderOf("B"));
    EXPECT_GT(OrderOf("B"), OrderOf("A"));
    EXPECT_EQ(TopAtCentre(), "Box");
}

TEST_F(UIPageManagerTest, ReopeningTheCurrentPageRaisesItsOrderAndPushesNothing) {
    Page("A");
    Page("B", COVER);
    Open("A");
    Open("B", "x=1");
    Heard();
    // B is already on top, so it is shown and reopened in place: no close, no new record, and A is
    // not told again.
    Open("B", "x=2");
    Open("B", "x=3");
    EXPECT_THAT(Heard(), ElementsAre("B.DoShow", "B.DoReopen", "B.DoShow", "B.DoReopen"));
    // Each successful Open adds 100: A makes 100, B 200, and the two reopenings 300 and 400.
    // Closing B takes off a single 100, although B raised the order three times.
    EXPECT_EQ(Pages().CurrentOrder(), 400);
    EXPECT_EQ(Pages().CurPage()->GetOptionValue("x"), "3");
    EXPECT_EQ(Pages().Stack().back().pageOption, "x=1") << "the record keeps the first option";
    EXPECT_THAT(Keys(), ElementsAre("A", "B"));
    Close("B");
    EXPECT_EQ(Pages().CurrentOrder(), 300);
}

TEST_F(UIPageManagerTest, CoverPageReopenedFromLowerInTheStackOpensAfreshAndComesBackWhenUncovered) {
    Page("A");
    Page("B", COVER);
    Page("C", COVER);
    Open("A");
    Open("B", "v=old");
    Open("C");
    Heard();
    // B has one instance but now gets two records. The instance is closed under C first and then
    // opened again on top with the new option.
    Open("B", "v=new");
    EXPECT_THAT(Heard(), ElementsAre("B.DoHide", "B.DoClose", "C.DoOnCoverPageOpen(B)", "B.DoShow", "B.DoOpen"));
    EXPECT_EQ(Pages().GetPage("B")->GetOptionValue("v"), "new");
    EXPECT_THAT(Keys(), ElementsAre("A", "B", "C", "B"));
    EXPECT_EQ(TopAtCentre(), "B");

    // The lower record of B does not bring it back yet, because C still lies between.
    Close("B");
    EXPECT_THAT(Heard(), ElementsAre("C.DoOnCoverPageRemove(B)", "B.DoHide", "B.DoClose"));
    EXPECT_EQ(TopAtCentre(), "C");
    // With C gone the lower record is on top, and B opens from the option saved there, v=old.
    // Unlike the end of a full-screen page, C closes before B shows.
    Close("C");
    EXPECT_THAT(Heard(), ElementsAre("C.DoHide", "C.DoClose", "B.DoShow", "B.DoOpen"));
    EXPECT_EQ(Pages().GetPage("B")->GetOptionValue("v"), "old");
    EXPECT_EQ(TopAtCentre(), "B");
    Close("B");
    EXPECT_THAT(Heard(), ElementsAre("A.DoOnCoverPageRemove(B)", "B.DoHide", "B.DoClose"));
    EXPECT_THAT(Keys(), ElementsAre("A"));
    EXPECT_EQ(TopAtCentre(), "A");
}

TEST_F(UIPageManagerTest, ClosingDownToTheBottomDropsRecordsOfPagesClosedMeanwhile) {
    Page("Main");
    Page("X", COVER);
    Page("Y", COVER);
    Open("Main");
    Open("X");
    Open("Y");
    Pages().ClosePagesRetainBottom();
    EXPECT_THAT(Keys(), ElementsAre("Main"));

    // The stack is now Main, X, Y, X, two records for one instance of X. Closing the upper one
    // must not let the lower one open the page again on the way down.
    Open("X");
    Open("Y");
    Open("X");
    Heard();
    Pages().ClosePagesRetainBottom();
    EXPECT_THAT(Keys(), ElementsAre("Main"));
    // Kept in a variable because Heard empties the journal, and both ends of the list are needed
    // for the count.
    const auto heard = Heard();
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "X.DoOpen"), 0) << "no closed page comes back";
    EXPECT_FALSE(Pages().GetPage("X")->IsOpened());
    EXPECT_FALSE(Pages().GetPage("Y")->IsOpened());
    EXPECT_TRUE(Pages().GetPage("Main")->IsOpened());
}

TEST_F(UIPageManagerTest, RemovingACoverRecordFromTheMiddleTellsOnlyThePageAboveIt) {
    Page("A");
    Page("B", COVER);
    Page("C", COVER);
    Open("A");
    Open("B");
    Open("C");
    Heard();
    // C lies directly above the record removed and is the only page told. A, below it, hears
    // nothing.
    Close("B");
    EXPECT_THAT(Heard(), ElementsAre("C.DoOnCoverPageRemove(B)", "B.DoHide", "B.DoClose"));
    EXPECT_THAT(Keys(), ElementsAre("A", "C"));
}

TEST_F(UIPageManagerTest, KeysAfterTheSuffixMakeSeparateInstancesOfOneTemplate) {
    Page("Base");
    engine::GameObject& box = test::MakeProbePage(shelf, "UIBox/OneButtonBox", COVER);
    (void)box;
    Open("Base");
    // Everything from "@@" on is cut off to find the template, so both keys load
    // UIBox/OneButtonBox. The full key names the page, which keeps the two instances apart in the
    // cache and on the stack.
    UIPage* first = Open("UIBox/OneButtonBox@@3");
    UIPage* second = Open("UIBox/OneButtonBox@@4");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->Name(), "UIBox/OneButtonBox@@3");
    EXPECT_TRUE(first->IsOpened());
    EXPECT_EQ(UIPageManager::GetPrefabName("UIBox/OneButtonBox@@4"), "UIBox/OneButtonBox");
    EXPECT_THAT(Keys(), ElementsAre("Base", "UIBox/OneButtonBox@@3", "UIBox/OneButtonBox@@4"));
}

TEST_F(UIPageManagerTest, KeysThatLoadNothingChangeNothing) {
    Page("A");
    // This template exists but has no UIPage on it, which is a different failure from a key
    // without a template.
    shelf.Make("UI/Pages/Plain", "Plain");
    Open("A");
    EXPECT_EQ(Open(""), nullptr);
    EXPECT_EQ(Open("Missing"), nullptr);
    EXPECT_EQ(Open("Plain"), nullptr);
    EXPECT_THAT(log.Errors(), ::testing::Contains("Cannot find the page Missing"));
    EXPECT_THAT(log.Errors(), ::testing::Contains("Page Plain Not Add UIPage Script"));
    EXPECT_THAT(Keys(), ElementsAre("A"));
    // Still the 100 from opening A: a failed Open raises no order and leaves no record.
    EXPECT_EQ(Pages().CurrentOrder(), 100);
    log.Clear();
}

TEST_F(UIPageManagerTest, ClosingAPageNotOnTheStackOnlyLogs) {
    Page("A");
    Page("B", COVER);
    Open("A");
    Open("B");
    Close("B");
    // B is kept in memory after its close, so GetPage still finds it, but it has no record any
    // more. The call logs an error and leaves the stack as it was.
    Pages().ClosePage(Pages().GetPage("B"));
    EXPECT_THAT(log.Errors(), ::testing::Contains("删除的页面，堆栈中不存在 :B"));
    EXPECT_THAT(Keys(), ElementsAre("A"));
    log.Clear();
}

TEST_F(UIPageManagerTest, CloseAllPageLowersTheOrderPerOpenPageAndKeepsCachedPages) {
    Page("A");
    Page("B", COVER);
    Page("C", COVER, false);
    Open("A");
    Open("B");
    Open("C");
    Heard();
    // Pages close from the top down without the cover hooks, as no page is left to return to. C is
    // not kept, so its destruction follows its close at once.
    Pages().CloseAllPage();
    EXPECT_THAT(Heard(),
                ElementsAre("C.DoHide", "C.DoClose", "C.DoDestroy", "B.DoHide", "B.DoClose", "A.DoHide", "A.DoClose"));
    // Three open pages had brought the order to 300, and each takes 100 off.
    EXPECT_EQ(Pages().CurrentOrder(), 0);
    EXPECT_THAT(Keys(), IsEmpty());
    // A is closed but still cached, so the next Open need not load it again.
    EXPECT_NE(Pages().GetPage("A"), nullptr);
    EXPECT_EQ(Pages().GetPage("C"), nullptr);
}

TEST_F(UIPageManagerTest, PageNotKeptInMemoryIsDestroyedAtCloseAndLoadedAgainAtTheNextOpen) {
    Page("A");
    Page("Once", COVER, false);
    Open("A");
    Open("Once");
    Close("Once");
    EXPECT_EQ(Pages().GetPage("Once"), nullptr);
    Open("Once");
    // DoLoad appears twice for Once and a single time for A, which shows that only the page not
    // kept is made anew.
    EXPECT_THAT(Heard(), ElementsAre("A.DoLoad", "A.DoShow", "A.DoOpen", "Once.DoLoad", "A.DoOnCoverPageOpen(Once)",
                                     "Once.DoShow", "Once.DoOpen", "A.DoOnCoverPageRemove(Once)", "Once.DoHide",
                                     "Once.DoClose", "Once.DoDestroy", "Once.DoLoad", "A.DoOnCoverPageOpen(Once)",
                                     "Once.DoShow", "Once.DoOpen"));
    // The kept page is made from its template once, so the template is let go; the other is made from it again.
    EXPECT_THAT(shelf.forgotten, ElementsAre("ui/pages/a"));
}

TEST_F(UIPageManagerTest, FullScreenPageReopenedFromLowerDownGetsALiveInstance) {
    Page("A", FULL, false);
    Page("B", COVER);
    Open("A");
    Open("B");
    // The full-screen A closes the pages below it, its own earlier opening included, and A is not
    // kept in memory. The pointer returned must still be the page the cache holds, open and on
    // top.
    UIPage* again = Open("A");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(Pages().GetPage("A"), again);
    EXPECT_TRUE(again->IsOpened());
    EXPECT_THAT(Keys(), ElementsAre("A", "B", "A"));
    EXPECT_EQ(TopAtCentre(), "A");
}

TEST_F(UIPageManagerTest, SavedOptionsReplaceTheTopRecordOnlyForTheCurrentPage) {
    Page("A");
    Page("B", COVER);
    Open("A", "k=1");
    Open("B");
    // A is loaded but covered by B, so saving its options changes neither its own record nor the
    // top one.
    Pages().GetPage("A")->SetOptionValue("k", "2");
    Pages().GetPage("A")->OnSaveOptString();
    EXPECT_EQ(Pages().Stack().front().pageOption, "k=1");
    Pages().GetPage("B")->SetOptionValue("s", "9");
    Pages().GetPage("B")->OnSaveOptString();
    // The saved text is built from the option values and ends each pair with "&", unlike the
    // option strings passed to Open.
    EXPECT_EQ(Pages().Stack().back().pageOption, "s=9&");
    EXPECT_EQ(Pages().Stack().back().ToString(), "B##s=9&##1##");
}

TEST_F(UIPageManagerTest, GetPageByClassFindsClosedCachedPages) {
    Page("A");
    Page("B", COVER);
    Open("A");
    Open("B");
    Close("B");
    // Both cached pages are of this class; the search gives A, which was loaded first.
    EXPECT_EQ(Pages().GetPage<test::ProbePage>(), Pages().GetPage("A"));
    // The class need not be the page's own: a component beside it is found too, here the canvas
    // data of A.
    EXPECT_EQ(Pages().GetPage<PELQ::UICanvasOrderRoot>(), Pages().GetPage("A")->canvasData());
    EXPECT_EQ(Pages().GetPage<PELQ::UIManager>(), nullptr);
    // B is closed, yet IsShow holds. Whether a page is open is told by IsOpened.
    EXPECT_TRUE(Pages().GetPage("B")->IsShow());
}

TEST_F(UIPageManagerTest, EveryFrameTicksTheCurrentPageAndItsChainOfSubPages) {
    Page("A");
    Page("B", COVER);
    Open("A");
    Open("B");
    Heard();
    // A is open as well but covered, and it gets no tick.
    Step();
    EXPECT_THAT(Heard(), ElementsAre("B.Tick"));
    // Release closes the open pages from the top down and destroys them only after the last has
    // closed, A before B.
    UIPageManager::Release();
    EXPECT_FALSE(UIPageManager::Exists());
    EXPECT_THAT(Heard(), ElementsAre("B.DoHide", "B.DoClose", "A.DoHide", "A.DoClose", "A.DoDestroy", "B.DoDestroy"));
}

}  // namespace

namespace {

/// Pages whose buttons open and close pages, as screens wire them.
class JourneyTest : public UIPageManagerTest {
protected:
    engine::GameObject& Button(const std::string& page, const std::string& name, float y) {
        // The button goes into the template, so this must run after Page has made it and before
        // the page is first opened. The shelf hands templates out as const, hence the cast.
        engine::GameObject& root = const_cast<engine::GameObject&>(*shelf.Template("UI/Pages/" + page));
        engine::GameObject& button = root.AddChild(name);
        button.SetSize({200, 80});
        button.SetAnchoredPosition({0, y});
        button.Add<test::Block>();
        return button;
    }
    engine::GameObject& Live(const std::string& page, const std::string& name) {
        // Looks in the loaded page and not in its template. The page must be loaded and have a
        // child of that name, as both results are dereferenced.
        return *Pages().GetPage(page)->Owner().Find(name);
    }
    /// The hooks heard, without the frames' ticks.
    std::vector<std::string> Hooks() {
        auto heard = Heard();
        // How many ticks are heard depends on the frames a tap takes, so they are dropped to leave
        // the order of the hooks.
        std::erase_if(heard, [](const std::string& line) { return line.ends_with(".Tick"); });
        return heard;
    }
    void Wire(const std::string& page, const std::string& name, std::function<void()> action) {
        // The listener sits on the live button, so a page can be wired only once it has been
        // opened. The action is copied into the listener and outlives this call.
        PELQ::WispEventListener::Get(Live(page, name)).onClick.Set([action](engine::GameObject&) { action(); });
    }
};

TEST_F(JourneyTest, RealTapsOpenCoverAndFullScreenPagesAndGoBackInHookOrder) {
    Page("Main");
    Page("Bag", COVER);
    Page("Hero");
    Page("Box", COVER);
    Button("Main", "bagButton", -300);
    Button("Bag", "heroButton", 0);
    Button("Bag", "close", 300);
    Button("Hero", "back", 400);
    Open("Main");
    Wire("Main", "bagButton", [this] { Open("Bag"); });
    Step();
    test::Tap(App(), Live("Main", "bagButton"));
    // Bag exists only since the tap above opened it, so its buttons are wired here and not at the
    // start.
    Wire("Bag", "heroButton", [this] { Open("Hero"); });
    Wire("Bag", "close", [this] { Pages().GetPage("Bag")->Close(); });
    // Drops the loading and opening of Main and Bag, so that the next list starts at the tap on
    // heroButton.
    Heard();
    test::Tap(App(), Live("Bag", "heroButton"));
    Wire("Hero", "back", [this] { Pages().GetPage("Hero")->Close(); });
    EXPECT_THAT(Hooks(), ElementsAre("Hero.DoLoad", "Bag.DoHide", "Bag.DoClose", "Main.DoHide", "Main.DoClose",
                                     "Hero.DoShow", "Hero.DoOpen"));
    // Hero gives way to the pages it had closed: Main first, then Bag over it, and Hero hides
    // last.
    test::Tap(App(), Live("Hero", "back"));
    EXPECT_THAT(Hooks(), ElementsAre("Main.DoShow", "Main.DoOpen", "Main.DoOnCoverPageOpen(Bag)", "Bag.DoShow",
                                     "Bag.DoOpen", "Hero.DoHide", "Hero.DoClose"));
    EXPECT_EQ(TopAtCentre(), "Bag");
    // A box opened after the return from a full-screen page has to lie above the restored Bag, by
    // order and by hit.
    Open("Box");
    EXPECT_EQ(TopAtCentre(), "Box");
    EXPECT_GT(OrderOf("Box"), OrderOf("Bag"));
    Pages().ClosePage(Pages().GetPage("Box"));
    Heard();
    // Bag was closed and reopened since its button was wired, and the wiring still works because
    // the kept instance is the same.
    test::Tap(App(), Live("Bag", "close"));
    EXPECT_THAT(Hooks(), ElementsAre("Main.DoOnCoverPageRemove(Bag)", "Bag.DoHide", "Bag.DoClose"));
    EXPECT_THAT(Keys(), ElementsAre("Main"));
    EXPECT_THAT(sound.played, ::testing::Each("audio/ui/ui_button"));
}

TEST_F(JourneyTest, ItemPoolsOfTheRootAreMadeOnceAndReleased) {
    engine::GameObject& item = Scene().Create("item");
    PELQ::UIManager& root = PELQ::UIManager::Instance();
    PELQ::GameObjectPool& pool = root.GetOrNewPool("rows", item);
    // Compares addresses: the same name gives back the pool already made, not an equal one.
    EXPECT_EQ(&root.GetOrNewPool("rows", item), &pool);
    // A new pool holds ten items before anything is spawned.
    EXPECT_EQ(pool.AvailableCount(), 10);
    engine::GameObject& spawned = pool.Spawn();
    // A returned item is kept, not destroyed; it moves under the cache layer to wait there.
    root.UnSpwan(pool, spawned);
    EXPECT_EQ(spawned.Parent(), root.m_cacheLayer.Get());
    // The Ref turns empty when its object is destroyed, so it can be asked after the release, when
    // a plain reference could no longer be used.
    const engine::Ref<engine::GameObject> held(spawned);
    root.Release();
    // The check comes after a full frame, by which time the objects let go by Release must be
    // gone.
    Step();
    EXPECT_FALSE(held);
}

}  // namespace
