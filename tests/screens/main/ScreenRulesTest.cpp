/*
 * Checks small rules behind what the main screens show: which log lines stay visible, how dates,
 * drops and speeds are worked out, and how text and pictures are fitted in. Most tests call a
 * static function with fixed values and compare the result. The two log tests instead build a
 * working window in the scene through LogWindowOfFour, post text to it and read back its lines.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "base/PlayerText.h"
#include "battle/view/RequestCopy.h"
#include "engine/scene/Scene.h"
#include "engine/text/Markup.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Text.h"
#include "screens/common/CoverTexture.h"
#include "screens/main/battle/MainBattleSubPage.h"
#include "screens/main/battle/MainMiJingSubPage.h"
#include "screens/main/fun/GameCalendar.h"
#include "screens/main/widgets/NormalLogComponent.h"
#include "tests/screens/support/ScreenFixture.h"

namespace PELQ {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// Holds the builder that the log tests share; the other tests take little more from the fixture
// than its clock and the loaded tables.
class ScreenRulesTest : public test::ScreenFixture {
protected:
    ScreenRulesTest() : ScreenFixture(0, 0) {}

    /// A log window of four 35-unit lines over its own grid.
    MainPageBattleInfoComponent& LogWindowOfFour() {
        // Made inactive, so that the window sets itself up once its parts are given, as a template's does.
        engine::GameObject& root = UITools::Scene().Create("log");
        root.SetActive(false);
        engine::GameObject& grid = root.AddChild("grid");
        grid.Add<engine::Grid>().SetCellSize({400, 35});
        engine::GameObject& line = root.AddChild("battleInfoItem");
        line.AddChild("text").Add<engine::Text>();
        auto& window = root.Add<MainPageBattleInfoComponent>();
        window.grid = engine::Ref<engine::Grid>(*grid.Get<engine::Grid>());
        window.battleInfoItem = engine::Ref<engine::GameObject>(line);
        // The heights set the line counts: 140 / 35 gives at most four lines, and 70 / 35 a least
        // height of two.
        window.gridMaxHeight = 140;
        window.girdMinHeight = 70;
        root.SetActive(true);
        return window;
    }
};

TEST_F(ScreenRulesTest, ALogWindowKeepsItsNewestLinesAndNeverMoreThanFit) {
    struct Case {
        const char* name;
        std::vector<std::string> posts;
        std::vector<std::string> shown;
    };
    // A post is split at its line breaks, and "\r\n" counts as one break. In the first case the
    // lines a to e make five, one more than fits, so a is dropped.
    const Case cases[] = {
        {"three then two: the oldest drops off", {"a\nb\nc", "d\r\ne"}, {"b", "c", "d", "e"}},
        {"empty posts and bare breaks add nothing", {"a", "", "\r\n\n"}, {"a"}},
        {"one post longer than the window keeps its last lines", {"x", "1\n2\n3\n4\n5\n6"}, {"3", "4", "5", "6"}},
        {"a full window goes on scrolling", {"1\n2\n3\n4", "5", "6"}, {"3", "4", "5", "6"}},
    };
    for (const Case& c : cases) {
        // A new window for each case keeps the lines of one case from counting towards the next.
        MainPageBattleInfoComponent& window = LogWindowOfFour();
        for (const std::string& post : c.posts) window.AddBattleInfoItem(post);
        EXPECT_THAT(window.LineTexts(), ElementsAreArray(c.shown)) << c.name;
        EXPECT_EQ(window.maxItemCount, 4);
        EXPECT_LE(window.grid->Owner().Size().y, 140) << c.name;
    }
    MainPageBattleInfoComponent& growing = LogWindowOfFour();
    EXPECT_FLOAT_EQ(growing.grid->Owner().Size().y, 70) << "it starts at its least height";
    // Three lines need 3 * 35 = 105, more than the least height of 70, so the grid has to grow by
    // one line.
    growing.AddBattleInfoItem("1\n2\n3");
    EXPECT_FLOAT_EQ(growing.grid->Owner().Size().y, 105) << "past the least lines it grows a line at a time";
}

// A cleared window shows what is posted after, and nothing of what it held: a page that posts its whole log at each
// opening shows each line once.
TEST_F(ScreenRulesTest, AClearedLogWindowShowsOnlyWhatIsPostedAfter) {
    MainPageBattleInfoComponent& window = LogWindowOfFour();
    window.AddBattleInfoItem("a\nb");
    window.Clear();
    // If Clear left the old lines behind, the five lines a, b, a, b, c would be cut to the last
    // four, and b, a, b, c would show.
    window.AddBattleInfoItem("a\nb\nc");
    std::vector<std::string> shown;
    // Reads the objects in the grid as well as LineTexts(), so that a leftover line still on
    // screen is caught even when the window's own list is right.
    for (const engine::GameObject* line : window.grid->Owner().Children()) {
        if (!line->ActiveSelf()) continue;
        const auto text = line->GetInChildren<engine::Text>(engine::Inactive::Include);
        shown.push_back(text ? text->GetText() : std::string());
    }
    EXPECT_THAT(shown, ElementsAre("a", "b", "c"));
    EXPECT_THAT(window.LineTexts(), ElementsAre("a", "b", "c"));
}

TEST_F(ScreenRulesTest, TheEraCountsWholeGameYearsAndAStartThatIsNoDateCountsAsAbsent) {
    const base::DateTime start(2026, 3, 4);
    // One real day makes 8082 game days, and the part of a year left over is dropped, not rounded.
    EXPECT_EQ(GameCalendar::EraYears(start, start + base::FromSeconds(86400)), 22) << "8082 / 365 = 22.14";
    EXPECT_EQ(GameCalendar::EraYears(start, start), 0);
    EXPECT_EQ(GameCalendar::ParseZoneStart("2026#3#4"), start);
    EXPECT_EQ(GameCalendar::ParseZoneStart("##2026##3#4#"), start) << "empty parts are dropped";
    // Covers too few parts, a month and a day that do not exist, a part that is no number, and a
    // number with something after it. They must give nullopt and not a date moved to the nearest
    // valid one.
    for (const char* notADate : {"", "2026#3", "2026#13#1", "2026#2#30", "abc#1#1", "2026#3#4x"}) {
        EXPECT_EQ(GameCalendar::ParseZoneStart(notADate), std::nullopt) << notADate;
    }
    // Ten million years of 365 days are 3.65 billion days, more than a signed 32-bit integer
    // holds, so the day count needs a wider type.
    EXPECT_GT(GameCalendar::EraYears(base::DateTime(1, 1, 1), clock.UtcNow()), 10'000'000)
        << "from year 1 the era is very long";
}

TEST_F(ScreenRulesTest, ANameInsideColouredTextShowsAsTyped) {
    engine::TextStyle style;
    // The name holds a bold pair and an unclosed colour tag. Unescaped, they would be taken as
    // markup and vanish from the text.
    const std::string name = "<b>剑</b><color=#ff0000>仙";
    const std::string line = "<color=#57a6ff>" + PlayerText::EscapeMarkup(name) + "</color>说";
    std::u32string shown;
    bool anyBold = false;
    for (const auto& character : engine::ParseMarkup(line, style)) {
        shown += character.code;
        // The text alone could come out right while the style still leaked, so boldness is
        // gathered over all the characters.
        anyBold = anyBold || character.bold;
    }
    EXPECT_EQ(shown, U"<b>剑</b><color=#ff0000>仙说");
    EXPECT_FALSE(anyBold);
}

TEST_F(ScreenRulesTest, MergedDropsAddUpPerItemInFirstSeenOrder) {
    const std::vector<Drop> drops{{"good", "", "3", 3},
                                  {"player", "coin", "", 100},
                                  {"good", "", "3", 2},
                                  {"good", "", "1", 1},
                                  {"player", "coin", "", 50}};
    // Two drops merge when their type, property and object name agree: good 3 gives 3 + 2 = 5 and
    // coin 100 + 50 = 150. The checks by index depend on the order of first appearance.
    const auto merged = MainMiJingSubPage::MergeDrops(drops);
    ASSERT_EQ(merged.size(), 3U);
    EXPECT_EQ(merged[0].objName, "3");
    EXPECT_EQ(merged[0].objNum, 5);
    EXPECT_EQ(merged[1].propName, "coin");
    EXPECT_EQ(merged[1].objNum, 150);
    EXPECT_EQ(merged[2].objName, "1");
    EXPECT_THAT(MainMiJingSubPage::MergeDrops({}), IsEmpty());
}

TEST_F(ScreenRulesTest, TheSpeedCyclesUpToTheVipLimit) {
    std::vector<float> speeds;
    float speed = 1;
    // Each result is fed back in as the next speed. With a limit of 3, starting from 1, that gives
    // 2 and 3, then wraps to 1 and goes on to 2; with a limit of 1 the speed stays where it is.
    for (int i = 0; i < 4; ++i) speeds.push_back(speed = MainMiJingSubPage::NextSpeed(speed, 3));
    EXPECT_THAT(speeds, ElementsAre(2, 3, 1, 2));
    EXPECT_EQ(MainMiJingSubPage::NextSpeed(1, 1), 1);
}

TEST_F(ScreenRulesTest, TheCaptionNamesTheNextQueuedFight) {
    EXPECT_EQ(MainBattleSubPage::NextCopyCaption(nullptr), "");
    // The first copy of the table is used whatever it holds, so the expected caption allows for a
    // copy without a name.
    const auto* copy = DictDataManager::Instance().dictChapterCopy->getList()->front();
    const RequestCopy named(copy->id);
    EXPECT_EQ(MainBattleSubPage::NextCopyCaption(&named),
              copy->name.empty() ? "即将挑战BOSS" : "即将挑战" + copy->name);
}

TEST_F(ScreenRulesTest, ALandscapeCoversItsRectangleWithoutStretching) {
    // Covering the width scales the picture by 852 / 720 = 1.183, which makes it about 1515 high.
    // Of that 1136 shows, or 0.75, and the 0.25 left over is split into 0.125 above and below.
    const engine::Rect wide = CoverTexture::CoverUv({720, 1280}, {852, 1136});
    EXPECT_NEAR(wide.width, 1, 0.003) << "a wider screen shows the whole width";
    EXPECT_NEAR(wide.height, 0.75, 0.002) << "and crops the height";
    EXPECT_NEAR(wide.y, 0.125, 0.002) << "around the middle";
    const engine::Rect exact = CoverTexture::CoverUv({720, 1280}, {640, 1137.7F});
    EXPECT_GT(exact.x, 0) << "a texel stays inside the picture";
    EXPECT_LT(exact.x + exact.width, 1);
    // Shown at its own size, 1.125 pixels a unit, the picture's whole width shows, copied texel for texel: no margin
    // resizes it by two texels.
    const engine::Rect own = CoverTexture::CoverUv({720, 1280}, {640, 945.8F}, 0.5F, 1.125F);
    EXPECT_EQ(own.x, 0);
    EXPECT_EQ(own.width, 1);
    // 945.8 units at 1.125 pixels a unit are 1064 whole texels, and the (1280 - 1064) / 2 = 108
    // left on either side centre the band.
    EXPECT_NEAR(own.height * 1280, 1064, 1e-3);
    EXPECT_NEAR(own.y * 1280, 108, 1e-3);
    // The renderer copies a band of whole texels instead of filling its triangles.
    for (const engine::Rect& uv : {wide, exact, CoverTexture::CoverUv({720, 1280}, {524, 168}, 0.22F)}) {
        for (const float texels : {uv.x * 720, uv.width * 720, uv.y * 1280, uv.height * 1280}) {
            // UVs are fractions of the picture, so they are multiplied by its 720 by 1280 size
            // before being compared with whole numbers; the tolerance takes up float rounding.
            EXPECT_NEAR(texels, std::round(texels), 1e-3);
        }
        // The band also has to stay at least one texel away from the top and bottom edges of the
        // picture.
        EXPECT_GE(uv.y, 1.0F / 1280);
        EXPECT_LE(uv.y + uv.height, 1 - 1.0F / 1280);
    }
}

}  // namespace
}  // namespace PELQ
