#include <gmock/gmock.h>

#include "engine/frame/Application.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/FrameAnimation.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Particles.h"
#include "engine/widgets/SpriteImage.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/WebTextView.h"
#include "tests/engine/support/EngineFixture.h"

namespace {

using engine::GameObject;
using ::testing::ElementsAre;

class WidgetsTest : public test::EngineFixture {
protected:
    GameObject& page = Scene().Create("page");
};

TEST_F(WidgetsTest, AToggleCallsBackAtOnceOnlyOnARealChangeAlsoWhenCodeSetsIt) {
    auto& group = page.Add<engine::ToggleGroup>();
    std::vector<std::string> calls;
    std::vector<engine::Toggle*> tabs;
    for (const char* name : {"a", "b", "c"}) {
        auto& tab = page.AddChild(name).Add<engine::Toggle>();
        tab.SetGroup(&group);
        // Takes name by value, since the loop variable is gone when the callback runs; calls is
        // shared by reference and records the order across all tabs.
        tab.onValueChanged.Add([&calls, name](bool on) { calls.push_back(std::string(name) + (on ? "+" : "-")); });
        tabs.push_back(&tab);
    }
    tabs[0]->SetIsOn(true);
    tabs[0]->SetIsOn(true);
    EXPECT_THAT(calls, ElementsAre("a+"));
    tabs[2]->SetIsOn(true);
    // The tab that was on reports its change before the new one does, so a listener never hears of
    // two tabs being on.
    EXPECT_THAT(calls, ElementsAre("a+", "a-", "c+"));
    EXPECT_EQ(group.ActiveToggle(), tabs[2]);
    calls.clear();
    // Silences the whole switch, also the call of the tab that the group turns off for it.
    tabs[1]->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(tabs[2]->IsOn());
    // A tap on the one that is on keeps it on.
    engine::PointerEvent event;
    tabs[1]->OnPointerClick(event);
    EXPECT_TRUE(tabs[1]->IsOn());
    EXPECT_TRUE(calls.empty());
}

TEST_F(WidgetsTest, AFrameAnimationPlaysAllSpritesOfItsAtlasFifteenASecondAndRestartsOnActivation) {
    std::vector<engine::SpriteInfo> frames;
    for (int i = 0; i < 6; ++i) frames.push_back({"f" + std::to_string(i), "", {i * 8, 0, 8, 8}});
    assets.AddAtlas("atlas/hit", 48, 8, frames);
    auto& animation = page.Add<engine::FrameAnimation>();
    animation.SetLoop(false);
    int finished = 0;
    animation.onFinished.Add([&] { ++finished; });
    animation.SetAtlas("atlas/hit");
    EXPECT_EQ(animation.FrameCount(), 6);
    // Six frames at 15 a second take 6 / 15 = 0.4 s.
    EXPECT_DOUBLE_EQ(animation.Duration(), 0.4);
    Step(4);  // 4/30 s: frame 2 at 15 a second
    EXPECT_EQ(animation.CurrentFrame(), 2);
    // The test adds no SpriteImage itself: the animation brings one and shows its frames through
    // it.
    EXPECT_EQ(page.Get<engine::SpriteImage>()->GetSprite()->info.name, "f2");
    // Now at 14/30 s, past the end at 0.4 s. Without looping the last frame stays, and the end is
    // reported once.
    Step(10);
    EXPECT_EQ(animation.CurrentFrame(), 5);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(animation.Playing());
    page.SetActive(false);
    page.SetActive(true);
    EXPECT_TRUE(animation.Playing());
    EXPECT_EQ(animation.CurrentFrame(), 0);
}

TEST_F(WidgetsTest, AnInputFieldFiltersLimitsComposesAndDeletes) {
    GameObject& label = page.AddChild("textComponent");
    auto& shown = label.Add<engine::Text>();
    auto& field = page.Add<engine::InputField>();
    // Linked by hand, as a template does by name.
    engine::Fields fields = engine::Fields::Of(field);
    for (auto& entry : fields.All()) {
        // Finds the field by its name and points it at the label, without which the input would
        // have nothing to show its text in.
        if (entry.name == "textComponent") entry.linkTo(entry.address, label);
    }
    std::vector<std::string> changes;
    field.onValueChanged.Add([&](const std::string& text) { changes.push_back(text); });
    field.SetCharacterLimit(4);
    field.Focus();
    field.OnText("青云");
    // Unfinished input shows in the label but isn't part of the value yet, so it appears neither
    // in Value() nor among the changes.
    field.OnComposition("ni", 2);
    EXPECT_EQ(shown.GetText(), "青云ni");
    field.OnText("你好世界");
    // The limit counts characters, not bytes: two of four places are taken, so only the first two
    // of the new ones fit.
    EXPECT_EQ(field.Value(), "青云你好");
    field.OnKey(engine::Key::Backspace);
    field.OnKey(engine::Key::Home);
    // Home puts the caret before 青, so Delete takes that one. Moving the caret alone reports no
    // change.
    field.OnKey(engine::Key::Delete);
    EXPECT_EQ(field.Value(), "云你");
    EXPECT_THAT(changes, ElementsAre("青云", "青云你好", "青云你", "云你"));

    field.SetText("");
    field.SetFilter(engine::InputField::Filter::Integer);
    field.OnText("-12a3\n4");
    // The letter is refused and the limit of 4 still holds, so the sign and three digits fill the
    // field and the last 4 finds no room.
    EXPECT_EQ(field.Value(), "-123");
}

TEST_F(WidgetsTest, AGridPlacesActiveChildrenAndKeepsTheCellsOfHiddenOnes) {
    page.SetSizeDelta({300, 300});
    auto& grid = page.Add<engine::Grid>();
    grid.SetCellSize({100, 50});
    grid.SetSpacing({0, 10});
    std::vector<GameObject*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(&page.AddChild("cell"));
    cells[1]->SetLocalScale(0);
    cells[2]->SetActive(false);
    grid.Arrange();
    // Four children are active: the one scaled to 0 still counts, the inactive one doesn't. A
    // width of 300 holds three cells of 100, so they need two rows.
    EXPECT_EQ(grid.Cells(), (std::pair{3, 2}));
    // Positions are cell centres measured from the page's centre, with y growing upwards: -150 +
    // 50 = -100 and 150 - 25 = 125. The next row lies 50 + 10 lower, at 65.
    EXPECT_EQ(cells[0]->LocalPosition(), (engine::Vec2{-100, 125}));
    EXPECT_EQ(cells[3]->LocalPosition(), (engine::Vec2{100, 125}));
    EXPECT_EQ(cells[4]->LocalPosition(), (engine::Vec2{-100, 65}));
    EXPECT_EQ(page.Size(), (engine::Vec2{300, 300}));
}

TEST_F(WidgetsTest, ParticlesLiveTheirLifetimeOnScaledTime) {
    auto& particles = page.Add<engine::Particles>();
    Step(15);
    EXPECT_GT(particles.Count(), 0);
    App().GetTime().SetScale(0);
    const int before = particles.Count();
    Step(30);
    // At time scale 0 particles neither appear nor die, so the count stands still over a whole
    // second of frames.
    EXPECT_EQ(particles.Count(), before);
}

// Records the addresses asked for and holds back the callbacks, so that a test decides when a page
// arrives, even after its view is gone.
class Pages : public engine::PageFetcher {
public:
    void Fetch(const std::string& url, std::function<void(std::optional<std::string>)> done) override {
        asked.push_back(url);
        answers.push_back(std::move(done));
    }
    std::vector<std::string> asked;
    std::vector<std::function<void(std::optional<std::string>)>> answers;
};

TEST_F(WidgetsTest, AWebViewShowsThePageTextAndDropsALateAnswer) {
    EXPECT_EQ(
        engine::WebTextView::HtmlToText("<html><head><title>x</title></head><body><h1>公告</h1><p>今日&amp;明日</p>"
                                        "<script>var a;</script>维护<br>结束</body></html>"),
        "公告\n今日&明日\n维护\n结束");
    Pages pages;
    App().SetPageFetcher(&pages);
    GameObject& view = page.AddChild("view");
    auto& text = view.AddChild("text").Add<engine::Text>();
    auto& web = view.Add<engine::WebTextView>();
    engine::Fields fields = engine::Fields::Of(web);
    // Links the text through the last field in the list, so this depends on the order in which
    // WebTextView lists its fields.
    fields.All().back().linkTo(fields.All().back().address, text.Owner());
    web.Show("file:///etc/passwd");
    // An address that isn't a web one is turned down before the fetcher is asked, and the view
    // shows the failure at once.
    EXPECT_TRUE(pages.asked.empty());
    EXPECT_EQ(text.GetText(), engine::WebTextView::kFailed);
    web.Show("https://example.com/notice");
    EXPECT_EQ(text.GetText(), engine::WebTextView::kLoading);
    pages.answers[0]("<p>维护公告</p>");
    EXPECT_EQ(text.GetText(), "维护公告");
    web.Show("https://example.com/help");
    view.Destroy();
    // The view is destroyed by now, so its callback has to notice that and leave the text alone.
    pages.answers[1]("<p>too late</p>");
    Step();
    // pages ends with this test body, while the application belongs to the fixture and lives on,
    // so its pointer must be cleared first.
    App().SetPageFetcher(nullptr);
}

TEST_F(WidgetsTest, ALabelThatFadesOrMovesKeepsItsLayoutAndOneThatChangesIsLaidOutAgain) {
    GameObject& box = page.AddChild("label");
    box.SetSizeDelta({200, 40});
    auto& label = box.Add<engine::Text>();
    label.SetText("伤害");
    Step();
    ASSERT_EQ(text.layouts, 1);
    const float left = renderer.AllVertices().front().position.x;
    label.SetColor({1, 1, 1, 0.5F});
    box.SetAnchoredPosition({30, 0});
    Step();
    EXPECT_EQ(text.layouts, 1);
    ASSERT_FALSE(renderer.AllVertices().empty());
    // An alpha of 0.5 is 127.5 out of 255, rounded up. The new alpha and the shift of 30 reach the
    // vertices though nothing was laid out again.
    EXPECT_EQ(renderer.AllVertices().front().color.a, 128);
    EXPECT_EQ(renderer.AllVertices().front().position.x, left + 30);
    const std::function<void()> changes[] = {
        [&] { label.SetText("暴击"); },
        [&] {
            // Keeps the alpha and changes the colour itself, which does need a new layout, unlike
            // the fading above.
            label.SetColor({1, 0, 0, 0.5F});
        },
        [&] { label.SetFontSize(30); },
        [&] {
            box.SetSizeDelta({100, 40});
        },
    };
    // The changes build on one another, and each must cost exactly one layout: none would leave
    // old text on the screen, more would be wasted work.
    for (const auto& change : changes) {
        const int before = text.layouts;
        change();
        Step();
        EXPECT_EQ(text.layouts, before + 1);
    }
}

}  // namespace
