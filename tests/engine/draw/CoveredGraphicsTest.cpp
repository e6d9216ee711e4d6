/*
 * Draws scenes on a headless window and compares the frame that leaves covered graphics out with
 * the frame that draws everything, pixel for pixel. A step draws the first frame, whose pixels and
 * statistics are read before the painter draws the unchanged scene again with the leaving out
 * switched off. The first test runs a table of covers through a fresh application each. The second
 * keeps one application and follows a box and its cover through redraws of parts of the frame.
 */
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "base/Clock.h"
#include "engine/device/Window.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/Graphic.h"
#include "engine/draw/Painter.h"
#include "engine/draw/Texture.h"
#include "engine/frame/Application.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/SpriteImage.h"
#include "tests/support/LogCapture.h"

namespace engine {
namespace {

/// A picture with no two neighbouring texels alike, opaque but for `seeThrough` (x, y) at alpha 254.
std::shared_ptr<Texture> Pattern(const std::string& name, int width, int height,
                                 std::optional<std::pair<int, int>> seeThrough = std::nullopt) {
    Image image{width, height, {}};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Moving one texel across changes red by 37 and one texel up or down changes it by 11,
            // both modulo 256, so neighbours always differ in red at least.
            const auto r = static_cast<std::uint32_t>((x * 37 + y * 11) & 0xFF);
            const auto g = static_cast<std::uint32_t>((x * 5 + y * 53) & 0xFF);
            const auto b = static_cast<std::uint32_t>((x * y * 3 + 90) & 0xFF);
            // An empty optional equals no pair, so without `seeThrough` every texel gets 255.
            const std::uint32_t a = seeThrough == std::pair{x, y} ? 254U : 255U;
            // Red sits in the lowest byte and alpha in the highest.
            image.pixels.push_back(r | (g << 8U) | (b << 16U) | (a << 24U));
        }
    }
    return Texture::FromImage(name, std::move(image));
}

/// A solid box in its graphic's colour.
class Box : public Graphic {
protected:
    void Fill(Mesh& mesh, const DrawContext&) override {
        mesh.AddQuad(Owner().LocalRect(), {0, 0, 1, 1}, GetColor(), kNoTexture);
    }
};

// Lays `object` over `area`, measured in units from its parent's lower left corner. The pivot is
// the middle, so the position is the area's centre: {200, 400, 240, 300} gives position (320, 550)
// and size (240, 300).
GameObject& Place(GameObject& object, Rect area) {
    object.SetAnchors({0, 0});
    object.SetPivot({0.5F, 0.5F});
    object.SetAnchoredPosition({area.x + area.width / 2, area.y + area.height / 2});
    object.SetSizeDelta({area.width, area.height});
    return object;
}

/// The screen is 640 x 1136 units at 320 x 568 pixels, so that every picture is drawn resized. Under the cover lie a
/// landscape over the whole screen and a box in its middle; each case lays a cover over them, and the frame drawn
/// with what is covered left out must be the frame drawn with everything.
struct Case {
    const char* what;
    /// Builds the cover on `screen`.
    std::function<void(GameObject& screen)> cover;
    /// How many of the two graphics under it are left out.
    int hidden;
};

// The count of hidden graphics proves that something was left out, and the pixel comparison proves
// that nothing visible was. Either check alone would pass for a painter that hides nothing or too
// much.
TEST(CoveredGraphicsTest, WhatAnOpaqueCoverHidesIsLeftOutAndWhatShowsThroughIsDrawn) {
    const Rect whole{0, 0, 640, 1136};
    // Returns the image so that a case can still change its UVs, its colour or its owner's
    // rotation.
    const auto picture = [](GameObject& parent, Rect area, std::shared_ptr<Texture> texture) -> TextureImage& {
        auto& image = Place(parent.AddChild("cover"), area).Add<TextureImage>();
        image.SetTexture(std::move(texture));
        return image;
    };
    // The covers capture `picture` and `whole` by reference, so they can only run inside this
    // test. An expected 2 means landscape and box, 1 means the box alone.
    const Case cases[] = {
        {"an opaque picture over the screen", [&](GameObject& screen) { picture(screen, whole, Pattern("c", 30, 50)); },
         2},
        {"a picture facing the other way",
         [&](GameObject& screen) {
             // A width of -1 starting from 1 mirrors the picture, which still fills the same
             // rectangle.
             picture(screen, whole, Pattern("c", 30, 50)).SetUv({1, 0, -1, 1});
         },
         2},
        {"an opaque box over the screen",
         [&](GameObject& screen) {
             Place(screen.AddChild("cover"), whole).Add<Box>().SetColor({0.3F, 0.6F, 0.1F, 1});
         },
         2},
        {"two halves that together cover the screen",
         [&](GameObject& screen) {
             // Neither half hides the landscape or the box alone: the halves meet at 568, and the
             // box reaches from 400 to 700.
             picture(screen, {0, 0, 640, 568}, Pattern("c", 30, 25));
             picture(screen, {0, 568, 640, 568}, Pattern("d", 30, 25));
         },
         2},
        {"a panel of nine slices",
         [&](GameObject& screen) {
             auto sprite = std::make_shared<Sprite>();
             sprite->info.area = {0, 0, 40, 40};
             for (float& border : sprite->info.border) border = 10;
             sprite->atlas = Pattern("atlas", 40, 40);
             Place(screen.AddChild("cover"), whole).Add<SpriteImage>().SetSprite(sprite);
         },
         2},
        {"a picture a little short of the screen's top",
         [&](GameObject& screen) {
             // 1130 units are 565 of the 568 pixel rows, so the landscape shows in the top three,
             // while the box ends at 700 and stays hidden.
             picture(screen, {0, 0, 640, 1130}, Pattern("c", 30, 50));
         },
         1},
        {"one texel that is not quite opaque",
         [&](GameObject& screen) {
             picture(screen, whole, Pattern("c", 30, 50, std::pair{15, 25}));
         },
         0},
        {"a tint with alpha",
         [&](GameObject& screen) {
             picture(screen, whole, Pattern("c", 30, 50)).SetColor({1, 1, 1, 0.99F});
         },
         0},
        {"a faded group",
         [&](GameObject& screen) {
             // `screen` is here the layer that holds only the cover, so the group fades neither
             // the landscape nor the box.
             screen.Add<CanvasGroup>().SetAlpha(0.995F);
             picture(screen, whole, Pattern("c", 30, 50));
         },
         0},
        {"a clip that cuts the cover",
         [&](GameObject& screen) {
             GameObject& window = Place(screen.AddChild("window"), {0, 200, 640, 700});
             window.Add<Clip>();
             GameObject& inner = window.AddChild("inner");
             inner.SetAnchors({0, 0}, {1, 1});
             // The inner object fills the window, whose corner lies at 200, so -200 puts the
             // picture back over the whole screen. The clip leaves only 200 to 900 of it, which
             // hides the box but not the landscape.
             picture(inner, {0, -200, 640, 1136}, Pattern("c", 30, 50));
         },
         1},
        {"a cover turned a little",
         [&](GameObject& screen) { picture(screen, whole, Pattern("c", 30, 50)).Owner().SetRotation(0.5F); }, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        base::Clock clock;
        // With the clock stopped, no time passes between the two frames compared.
        clock.Stop();
        test::LogCapture log;
        auto window = Window::Open({.width = 320, .height = 568, .headless = true});
        // Declared after the window, the application is destroyed first, while the renderer it
        // draws on still exists.
        Application app(AppServices{window.get(), &window->GetRenderer(), nullptr, nullptr, &clock});
        GameObject& screen = app.GetScene().Create("screen");
        screen.SetAnchors({0, 0}, {1, 1});
        screen.Add<Canvas>();
        picture(screen, whole, Pattern("landscape", 90, 160));
        Place(screen.AddChild("box"), {200, 400, 240, 300}).Add<Box>().SetColor({0.9F, 0.1F, 0.5F, 1});
        // Added last, this layer draws over the landscape and the box, and so does whatever the
        // case puts in it.
        GameObject& top = screen.AddChild("top");
        top.SetAnchors({0, 0}, {1, 1});
        test.cover(top);
        app.Step();

        Image drawn;
        ASSERT_TRUE(window->GetRenderer().ReadPixels(drawn));
        // Read before the next draw, which replaces the statistics.
        EXPECT_EQ(app.GetPainter().LastStats().hidden, test.hidden);
        app.GetPainter().SetLeaveOutHidden(false);
        // No step comes between, so the scene is the same and only the setting differs.
        app.GetPainter().Draw(window->GetRenderer(), true);
        EXPECT_EQ(app.GetPainter().LastStats().hidden, 0);
        Image everything;
        ASSERT_TRUE(window->GetRenderer().ReadPixels(everything));
        int differ = 0;
        for (std::size_t i = 0; i < drawn.pixels.size(); ++i) differ += drawn.pixels[i] != everything.pixels[i] ? 1 : 0;
        EXPECT_EQ(differ, 0) << "pixels that differ from the frame drawn with everything";
        // The message is evaluated only when the check fails, so `front()` is not called on an
        // empty list.
        EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
    }
}

TEST(CoveredGraphicsTest, AFrameDrawnInAreasLeavesOutWhatIsCoveredAndDrawsWhatAMovingCoverUncovers) {
    base::Clock clock;
    clock.Stop();
    auto window = Window::Open({.width = 320, .height = 568, .headless = true});
    Application app(AppServices{window.get(), &window->GetRenderer(), nullptr, nullptr, &clock});
    GameObject& screen = app.GetScene().Create("screen");
    screen.SetAnchors({0, 0}, {1, 1});
    screen.Add<Canvas>();
    auto& box = Place(screen.AddChild("box"), {100, 100, 100, 100}).Add<Box>();
    box.SetColor({0.9F, 0.1F, 0.5F, 1});
    GameObject& cover = Place(screen.AddChild("cover"), {50, 50, 300, 300});
    cover.Add<TextureImage>().SetTexture(Pattern("c", 30, 30));
    app.Step();
    EXPECT_EQ(app.GetPainter().LastStats().hidden, 1);

    Image drawn;
    Image everything;
    // Ends by switching the leaving out on again and drawing once more, so that the next step
    // continues from a frame drawn in the usual way.
    const auto expectSameAsEverything = [&](const char* what) {
        SCOPED_TRACE(what);
        ASSERT_TRUE(window->GetRenderer().ReadPixels(drawn));
        app.GetPainter().SetLeaveOutHidden(false);
        app.GetPainter().Draw(window->GetRenderer(), true);
        ASSERT_TRUE(window->GetRenderer().ReadPixels(everything));
        app.GetPainter().SetLeaveOutHidden(true);
        app.GetPainter().Draw(window->GetRenderer(), true);
        int differ = 0;
        for (std::size_t i = 0; i < drawn.pixels.size(); ++i) differ += drawn.pixels[i] != everything.pixels[i] ? 1 : 0;
        EXPECT_EQ(differ, 0) << "pixels that differ from the frame drawn with everything";
    };
    // The covered box changes colour under the cover: its area is redrawn, and the box in it still left out.
    box.SetColor({0.1F, 0.8F, 0.2F, 1});
    app.Step();
    // More than zero areas means that only parts of the frame were redrawn.
    EXPECT_GT(app.GetPainter().LastStats().areas, 0);
    EXPECT_EQ(app.GetPainter().LastStats().hidden, 1);
    expectSameAsEverything("a change under the cover");
    // The cover moves off half the box: the box is drawn again where it shows.
    cover.SetAnchoredPosition({cover.AnchoredPosition().x + 120, cover.AnchoredPosition().y});
    // The cover now spans 170 to 470 across, so the box, from 100 to 200, shows its first 70
    // units. Partly covered, it has to be drawn whole or in part, and counts as hidden no longer.
    app.Step();
    EXPECT_GT(app.GetPainter().LastStats().areas, 0);
    EXPECT_EQ(app.GetPainter().LastStats().hidden, 0);
    expectSameAsEverything("the cover moved away");
}

}  // namespace
}  // namespace engine
