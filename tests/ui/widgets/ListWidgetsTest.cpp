/*
 * Runs the tab bar, the pooled list rows, the star row and the battle number text on a small scene
 * built in code. Each test makes a full-size canvas with Screen(), hangs plain objects under it
 * and sets the component's references by hand before calling it. Tests that tap or drag step the
 * app first, so that the new scene has run before input reaches it. The pool tests refill a list
 * in one order, Hide() and then a run of GetTaskItem() calls, which hands the same rows out again
 * from the first.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/draw/Canvas.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/SpriteImage.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Toggle.h"
#include "tests/ui/support/BoxTemplates.h"
#include "tests/ui/support/Taps.h"
#include "ui/pool/ListItems.h"
#include "ui/widgets/ToggleGroupComponents.h"

namespace {

using PELQ::ToggleHelper;
using PELQ::UIToggleGroupComponent;
using ::testing::ElementsAre;

/// A row that counts its taps.
class Row : public PELQ::UIScroolRectItem {
public:
    void OnClick() override { ++clicks; }
    // Each pooled row keeps its own count, so a test can tell which row took a tap.
    int clicks = 0;
};

class ListWidgetsTest : public test::UIFixture {
protected:
    // Creates a new object on every call, so a test calls it once and keeps the reference.
    engine::GameObject& Screen() {
        engine::GameObject& screen = Scene().Create("Screen");
        screen.SetAnchors({0, 0}, {1, 1});
        screen.Add<engine::Canvas>();
        return screen;
    }
};

TEST_F(ListWidgetsTest, TabBarCallsTheScreenOnceForCodeAndOnceWithSoundForAPlayersTap) {
    engine::GameObject& screen = Screen();
    engine::GameObject& bar = screen.AddChild("bar");
    bar.SetSize({480, 60});
    auto& group = bar.Add<engine::ToggleGroup>();
    std::vector<engine::GameObject*> tabs;
    for (int i = 0; i < 4; ++i) {
        engine::GameObject& tab = bar.AddChild("tab" + std::to_string(i));
        tab.SetSize({110, 60});
        // The tabs stand at -180, -60, 60 and 180. At 110 wide and 120 apart they leave a gap of
        // 10, so a tap on one cannot land on its neighbour.
        tab.SetAnchoredPosition({-180 + 120.0F * static_cast<float>(i), 0});
        tab.Add<test::Block>();
        tab.Add<engine::Toggle>();
        tab.Add<ToggleHelper>();
        engine::GameObject& dot = tab.AddChild("dot");
        tab.Add<PELQ::RedTipBtn>().redTip = engine::Ref<engine::GameObject>(dot);
        tabs.push_back(&tab);
    }
    auto& tabBar = bar.Add<UIToggleGroupComponent>();
    tabBar.tg = engine::Ref<engine::ToggleGroup>(group);
    std::vector<int> heard;
    // Loading selects tab 0 but does not report it: the callback hears only changes made
    // afterwards.
    tabBar.DoLoad([&](int index) { heard.push_back(index); });
    EXPECT_EQ(tabBar.GetCurrentToggleIndex(), 0);
    EXPECT_TRUE(heard.empty());
    // The test never switches the dot off itself, so it is the component that hides it.
    EXPECT_FALSE(tabBar.GetRedTipByIndex(1)->redTip->ActiveSelf());

    // A change made by code reaches the callback without a sound; the tap below gives both.
    tabBar.OpenWithToggleIndex(2);
    EXPECT_THAT(heard, ElementsAre(2));
    EXPECT_TRUE(sound.played.empty());
    EXPECT_TRUE(tabs[2]->Get<engine::Toggle>()->IsOn());
    EXPECT_FALSE(tabs[0]->Get<engine::Toggle>()->IsOn());

    Step();
    test::Tap(App(), *tabs[0]);
    EXPECT_THAT(heard, ElementsAre(2, 0));
    EXPECT_THAT(sound.played, ElementsAre("audio/ui/Back"));
    EXPECT_EQ(tabBar.GetCurrentToggleIndex(), 0);
    // Refreshing reports the current tab again although the selection did not change, hence the
    // second 0.
    tabBar.FreshToggleUI();
    EXPECT_THAT(heard, ElementsAre(2, 0, 0));
    // Four tabs have the indices 0 to 3, so 4 is the first one out of range.
    EXPECT_THROW(tabBar.OpenWithToggleIndex(4), std::out_of_range);
}

TEST_F(ListWidgetsTest, PooledRowsAreReusedInMakingOrderAndHiddenOnesStayHidden) {
    engine::GameObject& screen = Screen();
    engine::GameObject& list = screen.AddChild("list");
    engine::GameObject& prototype = screen.AddChild("row");
    prototype.SetSize({100, 40});
    auto& row = prototype.Add<Row>();
    PELQ::UIItemPoolCtrl<Row> pool;
    // Hide() comes first to free the rows of the previous fill for reuse.
    const auto fill = [&](int count) {
        pool.Hide();
        for (int i = 0; i < count; ++i) pool.GetTaskItem(list, row);
    };
    fill(5);
    // A copy, so that the rows of the first fill can still be compared after the pool's own list
    // changes.
    const std::vector<engine::Ref<Row>> made = pool.items;
    fill(3);
    // The pool keeps all five rows, while Count() gives only the three handed out since Hide().
    EXPECT_EQ(pool.items.size(), 5U);
    EXPECT_EQ(pool.Count(), 3);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(pool.items[static_cast<std::size_t>(i)]->Showing(), i < 3) << i;
    EXPECT_EQ(pool.items[0], made[0]);
    // Growing from five to seven makes two rows; index 6 is the last of them and must hang under
    // the list too.
    fill(7);
    EXPECT_EQ(pool.items.size(), 7U);
    EXPECT_EQ(pool.items[6]->Owner().Parent(), &list);
}

TEST_F(ListWidgetsTest, DraggingAPooledListScrollsItWithoutAClickAndHiddenRowsTakeNoTaps) {
    engine::GameObject& screen = Screen();
    engine::GameObject& view = screen.AddChild("view");
    view.SetSize({400, 300});
    view.Add<engine::HitArea>();
    view.Add<engine::Clip>();
    auto& scroll = view.Add<engine::ScrollView>();
    engine::GameObject& content = view.AddChild("content");
    // Anchored along the top edge with the pivot there, the content takes the view's width and
    // hangs down 1000. In a view 300 high that leaves 700 to scroll.
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5F, 1});
    content.SetSizeDelta({0, 1000});
    auto& grid = content.Add<engine::Grid>();
    grid.SetCellSize({400, 50});
    grid.SetConstraint(engine::Grid::Constraint::FixedColumns, 1);
    test::BoxTemplates::LinkField(scroll, "content", content);
    engine::GameObject& prototype = screen.AddChild("row");
    prototype.SetSize({400, 50});
    prototype.Add<test::Block>();
    auto& rowTemplate = prototype.Add<Row>();
    // The template lies on the screen itself, so it is switched off to keep it out of the input.
    prototype.SetActive(false);

    PELQ::UIItemPoolCtrl<Row> pool;
    for (int i = 0; i < 20; ++i) pool.GetTaskItem(content, rowTemplate);
    // After this refill rows 0 to 2 show and rows 3 to 19 are hidden.
    pool.Hide();
    for (int i = 0; i < 3; ++i) pool.GetTaskItem(content, rowTemplate);
    Step(2);

    Row& first = *pool.items[0];
    const float before = content.AnchoredPosition().y;
    // The drag starts on a row that also takes clicks, so it shows that the scroll view wins the
    // gesture.
    test::Drag(App(), first.Owner(), {0, 120});
    EXPECT_GT(content.AnchoredPosition().y, before);
    EXPECT_EQ(first.clicks, 0);

    // Back to the top with the leftover speed removed, so that the first row is in view and at
    // rest when it is tapped.
    scroll.SetNormalizedPosition({0, 1});
    scroll.StopMovement();
    Step(30);
    test::Tap(App(), first.Owner());
    EXPECT_EQ(first.clicks, 1);
    Row& hidden = *pool.items[4];
    test::Tap(App(), hidden.Owner());
    EXPECT_EQ(hidden.clicks, 0);
}

TEST_F(ListWidgetsTest, StarRowShowsExactlyTheAskedNumber) {
    engine::GameObject& screen = Screen();
    engine::GameObject& stars = screen.AddChild("stars");
    engine::GameObject& holder = stars.AddChild("starTrans");
    engine::GameObject& star = stars.AddChild("starItem");
    star.SetSize({20, 20});
    // The object stays off until both references are set, so that nothing run on activation finds
    // them empty.
    stars.SetActive(false);
    auto& row = stars.Add<PELQ::StarComponent>();
    row.starTrans = engine::Ref<engine::GameObject>(holder);
    row.starItem = engine::Ref<engine::GameObject>(star);
    stars.SetActive(true);
    // Counts the showing items, because the pool also keeps hidden ones and its size would not
    // shrink.
    const auto shown = [&] {
        int count = 0;
        for (const auto& item : row.pool.items) count += item->Showing() ? 1 : 0;
        return count;
    };
    row.FreshStars(5);
    EXPECT_EQ(shown(), 5);
    row.FreshStars(3);
    EXPECT_EQ(shown(), 3);
    EXPECT_TRUE(row.pool.items[2]->Showing());
    EXPECT_FALSE(row.pool.items[3]->Showing());
    row.FreshStars(0);
    EXPECT_EQ(shown(), 0);
    EXPECT_FALSE(star.ActiveSelf());
}

TEST_F(ListWidgetsTest, BattleNumbersShowDamageLifeStealAndValues) {
    engine::GameObject& item = Screen().AddChild("number");
    auto& number = item.Add<PELQ::TextNumComponent>();
    for (auto* field : {&number.num, &number.dmg, &number.dmgDesc}) {
        *field = engine::Ref<engine::Text>(item.AddChild("t").Add<engine::Text>());
    }
    // The fraction is cut towards zero, not rounded: 1234.9 gives 1234 and -87.6 gives -87. The
    // last argument adds the word for a critical hit.
    number.ShowExportProp(1, 1234.9, true);
    EXPECT_EQ(number.dmg->GetText(), "1234");
    EXPECT_EQ(number.dmgDesc->GetText(), "暴击");
    number.ShowExportProp(1, -87.6, false);
    EXPECT_EQ(number.dmg->GetText(), "-87");
    EXPECT_EQ(number.dmgDesc->GetText(), "");
    // Property 26 brings its own word even without the critical flag.
    number.ShowExportProp(26, 40, false);
    EXPECT_EQ(number.dmgDesc->GetText(), "吸血");
    EXPECT_EQ(number.num->GetText(), "");
    // The fractions below one become percentages without trailing zeros, while 3 stays a plain
    // number.
    EXPECT_EQ(PELQ::TextNumComponent::FormatValue(0.125), "12.5%");
    EXPECT_EQ(PELQ::TextNumComponent::FormatValue(0.35), "35%");
    EXPECT_EQ(PELQ::TextNumComponent::FormatValue(3), "3");
}

}  // namespace
