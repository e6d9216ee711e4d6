/*
 * Drives the home screen through a fixture that plugs the screen seams, opens the main page and,
 * where asked, starts the stage manager that runs the fights. The first tests read widgets, the
 * shared player model and the tip queue after a set number of frames or seconds. The parameterised
 * tests repeat the same opening at the size of each screen shape, some to write pictures and some
 * to measure where things lie. For the measuring, three small helpers turn objects into world
 * rectangles and compare them. Opening the page comes before any access to a sub-page, because the
 * sub-pages are reached through it.
 */
#include <algorithm>
#include <cmath>

#include <gmock/gmock.h>

#include "battle/MainStageSeams.h"
#include "battle/StageMainManager.h"
#include "battle/view/ViewController.h"
#include "battle/view/ViewHeroUI.h"
#include "battle/view/ViewManager.h"
#include "data/QuestTables.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Text.h"
#include "model/UpdateData.h"
#include "screens/ScreenSeams.h"
#include "screens/heroes/bag/MainBagSubPage.h"
#include "screens/main/battle/MainBattleSubPage.h"
#include "screens/main/battle/MainMiJingSubPage.h"
#include "screens/main/fun/MainFunSubPage.h"
#include "screens/main/home/MainPage.h"
#include "screens/main/story/StoryPage.h"
#include "screens/main/widgets/MainPageTopCtrl.h"
#include "screens/main/widgets/NormalLogComponent.h"
#include "tests/screens/support/ScreenFixture.h"
#include "tests/screens/support/ScreenShapes.h"
#include "ui/widgets/ToggleGroupComponents.h"

namespace PELQ {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

/// The main stage as the application starts it: the main page, then the manager with its two battle areas.
class HomeScreenTest : public test::ScreenFixture {
protected:
    // The size goes straight to the screen fixture; the picture tests below pass the size of their
    // shape instead of the zeros.
    explicit HomeScreenTest(int width = 0, int height = 0) : ScreenFixture(width, height) {}
    // This body runs before the base fixture is destroyed, so the manager, which was given the
    // application's scene, is released while that scene still exists.
    ~HomeScreenTest() override {
        StageMainManager::Release();
        UnplugScreenSeams();
    }

    // The seams are plugged before any page opens, and pages left open are closed so that the main
    // page is the bottom one. With `startWork` false the manager is not started here, which keeps
    // the menu tests free of fights. The twelve frames let the first ticks happen, so a test sees
    // their results and not the bare page.
    MainPage& OpenHome(bool startWork = true) {
        PlugScreenSeams();
        Pages().CloseAllPage();
        auto* page = dynamic_cast<MainPage*>(Pages().OpenPage("MainPage", ""));
        EXPECT_NE(page, nullptr);
        if (startWork) StageMainManager::Instance(app->GetScene()).StartWork();
        Step(12);
        return *page;
    }
    static bool Dot(const engine::Ref<RedTipBtn>& button) { return button->redTip->ActiveSelf(); }
    template <class T>
    T& Sub(MainPage& home) {
        // The pointer is dereferenced unchecked, so T must be a sub-page that the main page has
        // already made.
        return *home.GetSubPageByKay<T>();
    }
    std::vector<std::string> LogLines(MainBattleSubPage& page) { return page.logCtrl->LineTexts(); }
};

// The manager is not started, so what is checked here comes from opening the page alone.
TEST_F(HomeScreenTest, OpensOnTheFunctionMenuWithTheBattlePagesMadeAndTheDotsHidden) {
    MainPage& home = OpenHome(false);
    EXPECT_EQ(home.CurSubPage(), home.GetSubPageByKay<MainFunSubPage>());
    EXPECT_NE(home.GetSubPageByKay<MainBattleSubPage>(), nullptr);
    EXPECT_NE(home.GetSubPageByKay<MainMiJingSubPage>(), nullptr);
    for (const auto* button : {&home.funBtn, &home.bagBtn, &home.mijingBtn, &home.battleBtn, &home.heroBtn,
                               &home.hougongBtn, &home.dongfuBtn}) {
        EXPECT_FALSE(Dot(*button)) << "nothing is evaluated before the first update";
    }
    EXPECT_THAT(Sub<MainFunSubPage>(home).xiuZhenTime->GetText(), HasSubstr("修真纪元"));

    auto& top = *home.Owner().GetInChildren<MainPageTopCtrl>();
    EXPECT_EQ(top.playerName->GetText(), "沈听澜");
    EXPECT_EQ(top.playerLev->PlainText(), "等级：1");

    // The result tells whether the name led to a call: the two known names return true and change
    // the sub-page, while an unknown one returns false and raises nothing.
    EXPECT_TRUE(home.CallByName("ShowBagSub"));
    Step(12);
    EXPECT_EQ(home.CurSubPage(), home.GetSubPageByKay<MainBagSubPage>());
    EXPECT_FALSE(home.CallByName("ShowNothing"));
    EXPECT_TRUE(home.CallByName("ShowBatleSub"));
    Step(12);
    EXPECT_EQ(home.CurSubPage(), home.GetSubPageByKay<MainBattleSubPage>());
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

TEST_F(HomeScreenTest, TheMenuMarksTheButtonOfTheSubPageInFrontAndOnlyThat) {
    MainPage& home = OpenHome(false);
    // Collects the names of all marked buttons, in the order of the list. Comparing the whole
    // result with a single name therefore proves two things at once: the right button is marked,
    // and the other six are not.
    const auto marked = [&home] {
        std::vector<std::string> names;
        for (const auto* button : {&home.funBtn, &home.bagBtn, &home.mijingBtn, &home.battleBtn, &home.heroBtn,
                                   &home.hougongBtn, &home.dongfuBtn}) {
            // The mark is looked up below each button and dereferenced, so every one of the seven
            // needs a child of that name.
            if ((*button)->Owner().Find(MainPage::kShownMark)->ActiveSelf()) names.push_back((*button)->Owner().Name());
        }
        return names;
    };
    EXPECT_THAT(marked(), ::testing::ElementsAre("funBtn"));
    // No frame is stepped between a change of sub-page and its check, so the mark has to move
    // within the call itself.
    home.ShowBatleSub();
    EXPECT_THAT(marked(), ::testing::ElementsAre("battleBtn"));
    home.ShowBagSub();
    EXPECT_THAT(marked(), ::testing::ElementsAre("bagBtn"));
    home.ShowMiJingSub();
    EXPECT_THAT(marked(), ::testing::ElementsAre("mijingBtn"));
}

TEST_F(HomeScreenTest, TheFirstTickShowsARollingTipAndPushesWaitWhileItRuns) {
    MainPage& home = OpenHome(false);
    EXPECT_TRUE(UIBoxManager::Instance().IsShowTip()) << "the timer starts full";
    // A timer that started full and is now below 1 was reset when the tip began; the few frames
    // since then have added less than that.
    EXPECT_LT(home.rollTimer, 1);
    // The message is put straight into the model's queue, with no server involved. If the page
    // took it while the tip runs, the size checked after three frames would be 0.
    GrowFun::Ins().serverPushMessages.push_back("青岚谷秘境已开");
    Step(3);
    EXPECT_EQ(GrowFun::Ins().serverPushMessages.size(), 1U) << "waits while the tip runs";
}

TEST_F(HomeScreenTest, IdleFightsPlayWithFightersNumbersAndTheLog) {
    MainPage& home = OpenHome();
    home.ShowBatleSub();
    auto& battle = Sub<MainBattleSubPage>(home);
    battle.logContent->SetActive(true);
    // Read before the first wait, because fights won in those eight seconds pay as well.
    const std::int64_t coinBefore = Player().coin();
    Wait(8);
    EXPECT_FALSE(battle.vhuis.empty()) << "a fight is on";
    EXPECT_EQ(static_cast<int>(LogLines(battle).size()), battle.logCtrl->maxItemCount)
        << "the log is full of the fight";
    EXPECT_FALSE(battle.pageTitle->GetText().empty());
    Picture("battle-idle");
    // How the fights fall is not fixed, so the wait is long enough for several, and only a rise in
    // coins is asked for, not an amount.
    Wait(60);
    EXPECT_GT(Player().coin(), coinBefore) << "won fights pay, and the bar follows";
    auto& top = *home.Owner().GetInChildren<MainPageTopCtrl>();
    EXPECT_EQ(top.coin->GetText(), std::to_string(Player().coin()));
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

}  // namespace
}  // namespace PELQ

namespace PELQ {
namespace {

/// The home screen in a real window of each shape the game must fit: 9:16, a tall phone's and 3:4.
class HomeScreenPictureTest : public HomeScreenTest, public ::testing::WithParamInterface<test::ScreenShape> {
protected:
    HomeScreenPictureTest() : HomeScreenTest(GetParam().width, GetParam().height) {}
};

// The pictures are for the eye; the only thing checked is that no error was logged on the way.
TEST_P(HomeScreenPictureTest, EveryScreenIsPictured) {
    MainPage& home = OpenHome();
    const std::string shape = GetParam().name;
    Picture("home-" + shape);
    home.ShowBatleSub();
    Sub<MainBattleSubPage>(home).logContent->SetActive(true);
    Wait(9);
    Picture("battle-" + shape);
    home.ShowMiJingSub();
    Wait(1);
    Picture("mijing-" + shape);

    // The rewards are filled in by hand, so this picture does not depend on fights. The 37 passed
    // below is the number of fights shown.
    UpdateData away;
    away.AddPlayerPropVal("coin", 12800);
    away.AddPlayerPropVal("exp", 640);
    away.AddGood("1", 6);
    away.AddGood("14", 2);
    TimeRewardPresenter::Plugged()->ShowTimeRewards(away, 37);
    Step(12);
    Picture("timereward-" + shape);
    Pages().ClosePagesRetainBottom();
    Pages().OpenPage("ExchangeNormalScenePage", "exchange=True");
    Step(12);
    Picture("scenes-" + shape);
    Pages().OpenPage("ExchangeNormalChapterPage", "sceneId=scene-1");
    Step(12);
    Picture("chapters-" + shape);
    Pages().ClosePagesRetainBottom();
    auto* story = dynamic_cast<StoryPage*>(Pages().OpenPage("StoryPage", ""));
    const auto lines = DictDataManager::Instance().dictRenwuStory->GetModels("story-1");
    story->ShowStoryById({lines.begin(), lines.end()});
    Step(12);
    Picture("story-" + shape);
    story->NextLine();
    Step(2);
    Picture("story-right-" + shape);
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

// Transforms two opposite corners and sorts them, so a mirrored object still gets a positive size:
// corners landing at x 0 and -10 give x -10 and width 10. Two corners are enough for moving,
// scaling and mirroring, but not for the bounds of a rotated object.
engine::Rect WorldRect(const engine::GameObject& object) {
    const engine::Rect local = object.LocalRect();
    const engine::Affine toWorld = object.LocalToWorld();
    const engine::Vec2 a = toWorld.Apply({local.x, local.y});
    const engine::Vec2 b = toWorld.Apply({local.Right(), local.Top()});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

// The comparisons are strict, so neighbours that only share an edge do not overlap: with spans 0
// to 10 and 10 to 20, 10 < 10 is false.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.Right() && b.x < a.Right() && a.y < b.Top() && b.y < a.Top();
}

// Equal edges count as inside, so a rectangle is inside itself.
bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.Right() <= outer.Right() && inner.Top() <= outer.Top();
}

TEST_P(HomeScreenPictureTest, TheFunctionMapsEntriesStayWholeApartAndOnTheirMountain) {
    MainPage& home = OpenHome(false);
    engine::GameObject& map = Sub<MainFunSubPage>(home).Owner();
    const engine::Rect area = WorldRect(map);
    const engine::Rect landscape = WorldRect(*map.Find("landscape"));
    EXPECT_TRUE(Inside(area, landscape)) << "the mountain covers the whole menu";
    // Drawn at its own size and centred, so that a plaque keeps its building on every shape.
    EXPECT_FLOAT_EQ(landscape.x + landscape.width / 2, area.x + area.width / 2);
    EXPECT_FLOAT_EQ(landscape.y + landscape.height / 2, area.y + area.height / 2);

    std::vector<std::pair<std::string, engine::Rect>> entries{{"eraPlate", WorldRect(*map.Find("eraPlate"))}};
    for (RedTipBtn* button : map.GetAllInChildren<RedTipBtn>())
        entries.emplace_back(button->Owner().Name(), WorldRect(button->Owner()));
    // One plate and fourteen buttons. Without this count the loops below would pass on an empty or
    // shortened list.
    ASSERT_EQ(entries.size(), 15U);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_TRUE(Inside(entries[i].second, area)) << entries[i].first << " is cut by the screen's edge";
        // Starting at i + 1 compares each pair once, 105 pairs for 15 entries, and never an entry
        // with itself.
        for (std::size_t j = i + 1; j < entries.size(); ++j) {
            EXPECT_FALSE(Overlap(entries[i].second, entries[j].second))
                << entries[i].first << " covers " << entries[j].first;
        }
    }
}

TEST_P(HomeScreenPictureTest, TheMarqueeRunsRightUnderThePlayerBar) {
    MainPage& home = OpenHome();
    engine::GameObject* tip = app->GetScene().Find("/UIRoot/AttentionRoot/MulityPopMessage/tip").Get();
    ASSERT_NE(tip, nullptr);
    ASSERT_TRUE(tip->ActiveInHierarchy()) << "the first tick starts a tip";
    const engine::Vec2 screen = app->GetScene().ScreenSize();
    const float barBottom = home.Owner().Find("topBar")->WorldPosition().y - 96;
    // The tip's position is taken as its middle, so half its height leads to the upper edge; y
    // grows upwards.
    const float tipTop = tip->WorldPosition().y + tip->Size().y / 2;
    EXPECT_FLOAT_EQ(tip->Size().x, screen.x) << "across the whole screen";
    EXPECT_LE(tipTop, barBottom);
    // Together with the line before, this leaves a narrow band: with the bar's bottom at 1000, a
    // tip top of 1000 or 993 passes, while 1001 and 992 fail.
    EXPECT_GT(tipTop, barBottom - 8) << "right under the bar, above what the sub-pages show";
}

// Runs every TEST_P of the suite once for each shape, with the shape's name in the test's name.
INSTANTIATE_TEST_SUITE_P(Shapes, HomeScreenPictureTest, test::ScreenShapes(), test::ScreenShapeName);

}  // namespace
}  // namespace PELQ
