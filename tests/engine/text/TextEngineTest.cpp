/*
 * Checks the way from marked-up text to pixels: parsing into styled characters, measuring, layout
 * into placed glyphs, and the drawn picture. Layout takes a renderer, so those tests open a
 * headless window, while measuring works without one. DrawAndCount draws a layout, saves the frame
 * and counts its pixels, which lets sharpness and colour be compared as numbers. The last tests
 * cover finding the game font and refusing a file that is no font.
 */
#include <cmath>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/TemporaryFolder.h"
#include "engine/assets/ImageCodec.h"
#include "engine/device/Window.h"
#include "engine/text/FreeTypeTextEngine.h"
#include "engine/text/Markup.h"

namespace engine {
namespace {

TEST(Markup, ColoursAndBoldNestInAnyLetterCase) {
    const TextStyle style{.color = {1, 1, 1, 0.5F}};
    // A colour tag replaces red, green and blue only: b and c keep the style's alpha of 0.5.
    // Closing tags bring back what held before them, so d equals a.
    const auto characters = ParseMarkup("a<COLOR=#FF0000>b<b>c</B></color>d", style);
    ASSERT_EQ(characters.size(), 4U);
    EXPECT_EQ(characters[0], (StyledCharacter{'a', style.color, false}));
    EXPECT_EQ(characters[1], (StyledCharacter{'b', {1, 0, 0, 0.5F}, false}));
    EXPECT_EQ(characters[2], (StyledCharacter{'c', {1, 0, 0, 0.5F}, true}));
    EXPECT_EQ(characters[3], (StyledCharacter{'d', style.color, false}));
}

TEST(Markup, WhatIsNotMarkupStaysText) {
    // Keeps only the code points, so a tag that was understood vanishes from the result and one
    // that was refused stays readable in it.
    auto text = [](std::string_view source, bool rich = true) {
        std::u32string codes;
        for (const auto& c : ParseMarkup(source, {.richText = rich})) codes.push_back(c.code);
        return codes;
    };
    EXPECT_EQ(text("<b>粗</b>", false), U"<b>粗</b>");
    EXPECT_EQ(text("<color=#12345>x"), U"<color=#12345>x");
    EXPECT_EQ(text("<color=#GG0000>x"), U"<color=#GG0000>x");
    EXPECT_EQ(text("a</color></b>b"), U"a</color></b>b");
    EXPECT_EQ(text("<i>x</i>"), U"<i>x</i>");
    // An opening tag counts even when nothing closes it, unlike the stray closing tags above,
    // which stay text.
    EXPECT_EQ(text("<b>open"), U"open");
}

class TextEngineTest : public ::testing::Test {
protected:
    std::unique_ptr<FreeTypeTextEngine> text = FreeTypeTextEngine::Open();
};

TEST_F(TextEngineTest, MeasuringNeedsNoRendererAndAgreesWithLayout) {
    const TextStyle style{.fontSize = 24};
    const Vec2 one = text->Measure("是否消耗灵石招募一名弟子", style, 0);
    // Twelve full-width characters of 24 make about 288; the tolerance of a tenth leaves room for
    // the font's own advances.
    EXPECT_NEAR(one.x, 12 * 24, 12 * 24 * 0.1);
    EXPECT_GT(one.y, 24);

    // The width of 132 holds five characters of 24 but not six, so twelve break into 5 + 5 + 2,
    // three lines.
    const Vec2 wrapped = text->Measure("是否消耗灵石招募一名弟子", style, 24 * 5.5F);
    EXPECT_NEAR(wrapped.y, 3 * one.y, 0.01);
    EXPECT_LE(wrapped.x, 24 * 5.5F);

    auto window = Window::Open({.width = 400, .height = 200, .headless = true});
    // The sizes are compared exactly: scale may change the pixels behind the glyphs, but never the
    // line breaks or the measured size, or a label would wrap differently from one window size to
    // another.
    for (const float scale : {1.0F, 1.6875F, 3.0F}) {
        const LaidOutText laidOut =
            text->Layout("是否消耗灵石招募一名弟子", style, {24 * 5.5F, 300}, scale, window->GetRenderer());
        EXPECT_EQ(laidOut.size, wrapped) << scale;
        EXPECT_EQ(laidOut.lineCount, 3);
        EXPECT_EQ(laidOut.glyphs.size(), 12U);
    }
    EXPECT_EQ(text->Measure("", style, 100), (Vec2{0, 0}));
    // Text that may overflow its box keeps to its own lines.
    const TextStyle overflowing{.fontSize = 24, .overflow = TextOverflow::Overflow};
    EXPECT_EQ(text->Measure("是否消耗灵石招募一名弟子", overflowing, 24 * 5.5F), one);
}

TEST_F(TextEngineTest, GlyphsAreRasterisedAtTheSizeTheyAreDrawnAt) {
    auto window = Window::Open({.width = 400, .height = 200, .headless = true});
    const TextStyle style{.fontSize = 20};
    const auto small = text->Layout("阶", style, {100, 100}, 1, window->GetRenderer());
    const auto large = text->Layout("阶", style, {100, 100}, 3, window->GetRenderer());
    ASSERT_EQ(small.glyphs.size(), 1U);
    ASSERT_EQ(large.glyphs.size(), 1U);
    // The same area in layout units, three times the pixels behind it.
    EXPECT_NEAR(small.glyphs[0].area.width, large.glyphs[0].area.width, 1.0);
    EXPECT_NEAR(large.glyphs[0].uv.width / small.glyphs[0].uv.width, 3.0, 0.4);
}

TEST_F(TextEngineTest, AlignmentPlacesLinesInTheBox) {
    auto window = Window::Open({.width = 64, .height = 64, .headless = true});
    // Gives the left edge of a single glyph about 20 wide in a box of 200, so the expected values
    // are near 0, (200 - 20) / 2 = 90 and 200 - 20 = 180.
    auto firstX = [&](HorizontalAlign align) {
        const TextStyle style{.fontSize = 20, .align = align};
        return text->Layout("云", style, {200, 50}, 1, window->GetRenderer()).glyphs.at(0).area.x;
    };
    EXPECT_LT(firstX(HorizontalAlign::Left), 5);
    EXPECT_NEAR(firstX(HorizontalAlign::Center), 90, 6);
    EXPECT_NEAR(firstX(HorizontalAlign::Right), 180, 6);
    const TextStyle bottom{.fontSize = 20, .verticalAlign = VerticalAlign::Bottom};
    const auto glyph = text->Layout("云", bottom, {200, 50}, 1, window->GetRenderer()).glyphs.at(0);
    // Layout has y growing downwards: a glyph at the bottom of a box 50 high starts below the
    // middle, and Top(), its larger y, ends at the box's edge, give or take half a unit.
    EXPECT_GT(glyph.area.y, 25);
    EXPECT_LE(glyph.area.Top(), 50.5);
}

/// Draws laid-out text with each layout unit `pixels` window pixels wide, and counts the pixels by their red channel.
struct Counts {
    int solid = 0;
    int partial = 0;
    int red = 0;
    int white = 0;
};

// Works on a black background, so any red in the picture comes from a glyph. The picture goes
// through a PNG file, and the counts are taken from what was read back.
Counts DrawAndCount(Renderer& renderer, const LaidOutText& laidOut, float pixels) {
    renderer.BeginFrame({0, 0, 0, 255});
    for (const PlacedGlyph& glyph : laidOut.glyphs) {
        // Alpha is fixed at 255, so a partly lit pixel comes from the glyph's edge and not from a
        // see-through style.
        const Color32 color{static_cast<std::uint8_t>(glyph.color.r * 255),
                            static_cast<std::uint8_t>(glyph.color.g * 255),
                            static_cast<std::uint8_t>(glyph.color.b * 255), 255};
        const Rect a{glyph.area.x * pixels, glyph.area.y * pixels, glyph.area.width * pixels,
                     glyph.area.height * pixels};
        const Rect uv = glyph.uv;
        const Vertex corners[] = {{{a.x, a.y}, {uv.x, uv.y}, color},
                                  {{a.Right(), a.y}, {uv.Right(), uv.y}, color},
                                  {{a.Right(), a.Top()}, {uv.Right(), uv.Top()}, color},
                                  {{a.x, a.Top()}, {uv.x, uv.Top()}, color}};
        // Two triangles share the diagonal from corner 0 to corner 2 and cover the glyph's
        // rectangle.
        const int indices[] = {0, 1, 2, 0, 2, 3};
        renderer.DrawTriangles(glyph.texture, corners, indices);
    }
    renderer.EndFrame();
    const base::TemporaryFolder folder;
    EXPECT_TRUE(renderer.SavePng(folder.Path() / "text.png"));
    const auto picture = ReadImageFile(folder.Path() / "text.png");
    Counts counts;
    // A picture that can't be read counts as an empty one, so the caller's expectations fail on
    // zeros instead of the test crashing here.
    for (const std::uint32_t pixel : picture.value_or(Image{}).pixels) {
        // Red lies in the lowest byte of a pixel, green in the one above it.
        const int r = static_cast<int>(pixel & 0xFFU);
        const int g = static_cast<int>((pixel >> 8U) & 0xFFU);
        // One pixel can raise several counts. A full white one is solid and white, a full red one
        // solid and red, and an edge pixel with red at 128 is only partial.
        if (r >= 250) ++counts.solid;
        if (r > 10 && r < 250) ++counts.partial;
        if (r > 200 && g < 20) ++counts.red;
        if (g > 200) ++counts.white;
    }
    return counts;
}

TEST_F(TextEngineTest, DrawnTextIsSharpAndColoured) {
    auto window = Window::Open({.width = 200, .height = 100, .headless = true});
    Renderer& renderer = window->GetRenderer();
    const TextStyle style{.fontSize = 32};
    const std::string_view sample = "<color=#ff0000>云</color>阶";

    // Rasterised at scale 2 and drawn at 2 pixels a unit, each glyph pixel meets one window pixel.
    const Counts sharp = DrawAndCount(renderer, text->Layout(sample, style, {100, 50}, 2, renderer), 2);
    EXPECT_GT(sharp.red, 60);
    EXPECT_GT(sharp.white, 60);
    // The same text from glyphs rasterised at half the size and stretched: its strokes are mostly blur.
    const Counts stretched = DrawAndCount(renderer, text->Layout(sample, style, {100, 50}, 1, renderer), 2);
    EXPECT_GT(sharp.solid, stretched.solid * 3 / 2);
    EXPECT_LT(sharp.partial, stretched.partial);
    text->DropGlyphs(renderer);
}

TEST(GameFont, IsFound) {
    const auto files = FindGameFont();
    // Stops the test when the font isn't installed, before files is dereferenced below.
    ASSERT_TRUE(files) << "install fonts-lxgw-wenkai";
    EXPECT_THAT(files->regular.string(), ::testing::HasSubstr("LXGWWenKai-Regular"));
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(GameFont, AFileThatIsNotAFontIsADeviceError) {
    const base::TemporaryFolder folder;
    const auto file = folder.Path() / "broken.ttf";
    // The file exists and can be read, since it holds a valid picture, so the error must come from
    // its content and not from a missing file.
    ASSERT_TRUE(WritePng(file, {1, 1, {0}}));
    EXPECT_THROW(FreeTypeTextEngine({file, file}), DeviceError);
}

}  // namespace
}  // namespace engine
