#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/Clock.h"
#include "engine/assets/AssetStore.h"
#include "engine/device/Window.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/Graphic.h"
#include "engine/draw/Painter.h"
#include "engine/draw/Texture.h"
#include "engine/frame/Application.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/SpriteImage.h"
#include "tests/engine/support/RecordingRenderer.h"
#include "tests/engine/support/WholeRedraw.h"
#include "tests/support/LogCapture.h"

namespace engine {
namespace {

/// Two triangles whose corners differ in colour, which SDL fills triangle by triangle.
class Gradient : public Graphic {
protected:
    void Fill(Mesh& mesh, const DrawContext&) override {
        const Rect area = Owner().LocalRect();
        mesh.vertices = {{{area.x, area.y}, {}, {1, 0, 0, 1}},
                         {{area.Right(), area.y}, {}, {0, 1, 0, 0.5F}},
                         {{area.Right(), area.Top()}, {}, {0, 0, 1, 1}},
                         {{area.x, area.Top()}, {}, GetColor()}};
        mesh.indices = {0, 1, 2, 0, 2, 3};
    }
};

/// A picture with no two neighbouring texels alike and a translucent band, so that a texel drawn a pixel off shows.
std::shared_ptr<Texture> Pattern(const std::string& name, int width, int height, bool smooth) {
    Image image{width, height, {}};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const auto r = static_cast<std::uint32_t>((x * 37 + y * 11) & 0xFF);
            const auto g = static_cast<std::uint32_t>((x * 5 + y * 53) & 0xFF);
            const auto b = static_cast<std::uint32_t>((x * y * 3) & 0xFF);
            const std::uint32_t a = y * 4 / height == 1 ? 0x80U : 0xFFU;
            image.pixels.push_back(r | (g << 8U) | (b << 16U) | (a << 24U));
        }
    }
    auto texture = Texture::FromImage(name, std::move(image));
    texture->SetSmooth(smooth);
    return texture;
}

/// A scene of every kind of draw on a real software renderer, at a window size that scales every picture by a
/// fraction: each frame that it draws in areas is compared with a whole redraw of the same frame.
class ChangedAreasTest : public ::testing::Test {
protected:
    ChangedAreasTest() {
        clock.Stop();
        window = Window::Open({.width = 405, .height = 720, .headless = true});
        app =
            std::make_unique<Application>(AppServices{window.get(), &window->GetRenderer(), nullptr, nullptr, &clock});
    }

    GameObject& Picture(GameObject& parent, const char* name, Rect area, std::shared_ptr<Texture> texture,
                        Rect uv = {0, 0, 1, 1}) {
        GameObject& object = parent.AddChild(name);
        object.SetAnchors({0, 0});
        object.SetPivot({0, 0});
        object.SetAnchoredPosition({area.x, area.y});
        object.SetSizeDelta({area.width, area.height});
        auto& image = object.Add<TextureImage>();
        image.SetTexture(std::move(texture));
        image.SetUv(uv);
        return object;
    }

    /// The frame just drawn against a whole redraw of it; counts the frames drawn in areas.
    void ExpectSameAsWhole(int frame) {
        const Painter::Stats stats = app->GetPainter().LastStats();
        if (stats.areas > 0) {
            ++framesInAreas;
            pixelsInAreas += stats.pixels;
        }
        const auto difference = test::CompareWithWholeRedraw(*app, window->GetRenderer());
        EXPECT_EQ(difference.pixels, 0) << "frame " << frame << " (" << stats.areas
                                        << " areas): " << difference.Where();
    }

    base::Clock clock;
    test::LogCapture log;
    std::unique_ptr<Window> window;
    std::unique_ptr<Application> app;
    int framesInAreas = 0;
    long long pixelsInAreas = 0;
};

TEST_F(ChangedAreasTest, EveryFrameDrawnInAreasIsTheWholeRedrawOfIt) {
    GameObject& screen = app->GetScene().Create("screen");
    screen.SetAnchors({0, 0}, {1, 1});
    screen.Add<Canvas>();
    Picture(screen, "landscape", {0, 0, 640, 1136}, Pattern("landscape", 300, 500, true));
    auto atlas = Pattern("atlas", 64, 64, false);
    auto frameSprite = std::make_shared<Sprite>();
    frameSprite->info.area = {0, 0, 48, 48};
    for (float& border : frameSprite->info.border) border = 12;
    frameSprite->atlas = atlas;
    GameObject& panel = screen.AddChild("panel");
    panel.SetAnchors({0, 0});
    panel.SetPivot({0, 0});
    panel.SetAnchoredPosition({60.3F, 700.6F});
    panel.SetSizeDelta({333, 211});
    panel.Add<SpriteImage>().SetSprite(frameSprite);
    // Facing left: the picture runs backwards and is copied mirrored.
    GameObject& fighter =
        Picture(screen, "fighter", {40, 300, 97, 131}, Pattern("fighter", 40, 60, false), {1, 0, -1, 1});
    GameObject& sword = Picture(screen, "sword", {300, 420, 120, 24}, Pattern("sword", 30, 8, true));
    GameObject& band = screen.AddChild("band");
    band.SetAnchors({0, 0});
    band.SetPivot({0, 0});
    band.SetAnchoredPosition({20, 100});
    band.SetSizeDelta({600, 90});
    auto& bandColour = band.Add<Gradient>();
    // A list that scrolls under its clip, in a group that fades.
    GameObject& list = screen.AddChild("list");
    list.SetAnchors({0, 0});
    list.SetPivot({0, 0});
    list.SetAnchoredPosition({380.5F, 520.2F});
    list.SetSizeDelta({200, 150});
    list.Add<Clip>();
    auto& group = list.Add<CanvasGroup>();
    GameObject& content = list.AddChild("content");
    content.SetAnchors({0, 0});
    content.SetPivot({0, 0});
    content.SetSizeDelta({200, 600});
    for (int i = 0; i < 8; ++i) {
        Picture(content, "row", {3, static_cast<float>(i) * 71.3F, 190, 64}, Pattern("row", 50, 17, i % 2 == 0));
    }
    GameObject* spark = nullptr;

    std::mt19937 random(7);
    std::uniform_real_distribution<float> step(-9, 9);
    app->Step();
    for (int frame = 1; frame <= 120; ++frame) {
        Vec2 at = fighter.AnchoredPosition();
        if (at.x >= GameObject::kParkedX) at.x -= GameObject::kParkedX;
        at = {std::clamp(at.x + step(random), 0.0F, 560.0F), std::clamp(at.y + step(random), 200.0F, 900.0F)};
        fighter.SetAnchoredPosition({frame % 13 < 3 ? at.x + GameObject::kParkedX : at.x, at.y});
        sword.SetRotation(static_cast<float>(frame) * 7.3F);
        if (frame % 3 == 0) bandColour.SetColor({0.2F, 0.9F, 0.4F, static_cast<float>(frame % 4) / 3});
        if (frame % 5 == 0) content.SetAnchoredPosition({0, -static_cast<float>(frame) * 3.7F});
        if (frame % 7 == 0) group.SetAlpha(static_cast<float>(frame % 3) / 2);
        if (frame % 11 == 0) panel.SetActive(!panel.ActiveSelf());
        if (frame % 17 == 0) {
            if (spark) {
                spark->Destroy();
                spark = nullptr;
            } else {
                spark = &Picture(screen, "spark", {step(random) + 200, step(random) + 600, 31, 29},
                                 Pattern("spark", 9, 9, true));
            }
        }
        app->Step();
        ExpectSameAsWhole(frame);
        if (HasFailure()) break;
    }
    // Most frames change a small part of the screen, and were drawn in areas.
    EXPECT_GT(framesInAreas, 90);
    EXPECT_LT(pixelsInAreas / std::max(framesInAreas, 1), 405LL * 720 / 4);
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

TEST_F(ChangedAreasTest, GraphicsThatAppearAboveAllElseAreDrawnOverTheLastFrame) {
    GameObject& screen = app->GetScene().Create("screen");
    screen.SetAnchors({0, 0}, {1, 1});
    screen.Add<Canvas>();
    Picture(screen, "landscape", {0, 0, 640, 1136}, Pattern("landscape", 300, 500, true));
    GameObject& band = screen.AddChild("band");
    band.SetAnchors({0, 0});
    band.SetPivot({0, 0});
    band.SetAnchoredPosition({20, 400});
    band.SetSizeDelta({600, 200});
    band.Add<Gradient>();
    // Kept above everything, at the top of the screen.
    GameObject& badge = Picture(screen, "badge", {500, 1000, 100, 100}, Pattern("badge", 20, 20, true));
    app->Step();
    const auto expectFrame = [&](const char* what, bool over) {
        SCOPED_TRACE(what);
        app->Step();
        EXPECT_EQ(app->GetPainter().LastStats().drawnOver, over);
        ExpectSameAsWhole(0);
    };

    // A page over the screen: a half-transparent backdrop and a panel, in a canvas of its own above the rest.
    GameObject& page = app->GetScene().Create("page");
    page.SetAnchors({0, 0}, {1, 1});
    page.Add<Canvas>().SetOrder(5);
    Picture(page, "backdrop", {0, 0, 640, 1136}, Pattern("backdrop", 16, 16, false))
        .Get<TextureImage>()
        ->SetColor({0, 0, 0, 0.6F});
    Picture(page, "panel", {60, 200, 520, 700}, Pattern("panel", 40, 60, true));
    expectFrame("a page that opens over the screen", true);
    page.Destroy();
    expectFrame("the page that closes", false);

    // Beside what stays above: drawn over, the badge untouched.
    GameObject& mark = Picture(screen, "mark", {40, 40, 80, 80}, Pattern("mark", 9, 9, true));
    mark.SetSiblingIndex(badge.SiblingIndex());
    expectFrame("a picture below the badge that does not touch it", true);
    // Under the badge and the band, which stay over it: redrawn where they cross it, drawn over elsewhere.
    GameObject& under = Picture(screen, "under", {450, 380, 180, 700}, Pattern("under", 30, 90, true));
    under.SetSiblingIndex(1);
    expectFrame("a picture under what stays", true);
    // Above all, in the frame in which something under it moves: that is redrawn, and the picture drawn over it.
    Picture(screen, "spark", {200, 380, 60, 60}, Pattern("spark", 9, 9, true));
    band.SetAnchoredPosition({24, 400});
    expectFrame("a picture over another that moves", true);
    // Wholly under something that moves over it: redrawn with it.
    GameObject& low = Picture(screen, "low", {30, 420, 60, 60}, Pattern("low", 9, 9, true));
    low.SetSiblingIndex(1);
    band.SetAnchoredPosition({20, 404});
    expectFrame("a picture under another that moves", false);
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

/// A solid box, for counting what the painter draws.
class Box : public Graphic {
protected:
    void Fill(Mesh& mesh, const DrawContext&) override {
        mesh.AddQuad(Owner().LocalRect(), {0, 0, 1, 1}, GetColor(), kNoTexture);
    }
};

class ChangedAreasChoiceTest : public ::testing::Test {
protected:
    ChangedAreasChoiceTest() { clock.Stop(); }

    GameObject& Block(const char* name, Rect area) {
        GameObject& object = app.GetScene().Create(name);
        object.SetAnchors({0, 0});
        object.SetPivot({0, 0});
        object.SetAnchoredPosition({area.x, area.y});
        object.SetSizeDelta({area.width, area.height});
        object.Add<Box>();
        return object;
    }

    base::Clock clock;
    test::RecordingRenderer renderer{640, 1136};
    Application app{AppServices{nullptr, &renderer, nullptr, nullptr, &clock}};
};

TEST_F(ChangedAreasChoiceTest, AChangeRedrawsItsOldAndNewPlaceAndWhatOverlapsThemOnly) {
    GameObject& ground = Block("ground", {0, 0, 640, 1136});
    GameObject& mover = Block("mover", {100, 100, 20, 20});
    Block("far", {500, 900, 30, 30});
    app.Step();
    ASSERT_TRUE(renderer.areas.empty()) << "the first frame is drawn whole";

    mover.SetAnchoredPosition({100, 110});
    app.Step();
    // Old and new places overlap: one area, from y 1136 - 130 to 1136 - 100, two pixels wider on every side.
    ASSERT_EQ(renderer.areas.size(), 1U);
    EXPECT_EQ(renderer.areas[0], (PixelRect{98, 1004, 24, 34}));
    ASSERT_EQ(renderer.draws.size(), 1U) << "ground and mover in one batch, the far block not at all";
    EXPECT_EQ(renderer.draws[0].vertices.size(), 8U);
    EXPECT_EQ(renderer.draws[0].clip, renderer.areas[0]);

    // A still frame draws nothing; parked objects cost nothing; a graphic that goes leaves its old place to redraw.
    const long long drawn = app.FramesDrawn();
    app.Step(3);
    EXPECT_EQ(app.FramesDrawn(), drawn);
    GameObject& parked = Block("parked", {GameObject::kParkedX, 0, 50, 50});
    parked.Get<Box>()->SetColor({1, 0, 0, 1});
    app.Step();
    EXPECT_EQ(app.FramesDrawn(), drawn);
    parked.SetAnchoredPosition({300, 300});
    app.Step();
    ASSERT_EQ(renderer.areas.size(), 1U);
    EXPECT_EQ(renderer.areas[0], (PixelRect{298, 784, 54, 54}));
    parked.SetActive(false);
    app.Step();
    ASSERT_EQ(renderer.areas.size(), 1U);
    EXPECT_EQ(renderer.areas[0], (PixelRect{298, 784, 54, 54}));

    // Far-apart changes stay apart, up to the most areas a frame has.
    for (int i = 0; i < 3; ++i) Block("dot", {10.0F + static_cast<float>(i) * 200, 500, 4, 4});
    app.Step();
    EXPECT_EQ(renderer.areas.size(), 3U);
    for (int i = 0; i < 20; ++i) Block("dot", {10.0F + static_cast<float>(i) * 30, 700, 4, 4});
    app.Step();
    EXPECT_EQ(renderer.areas.size(), Painter::kMostAreas);
    (void)ground;
}

TEST_F(ChangedAreasChoiceTest, ANewOrderANewSizeOrHalfTheScreenChangedRedrawsWhole) {
    GameObject& ground = Block("ground", {0, 0, 640, 1136});
    GameObject& a = Block("a", {100, 100, 50, 50});
    Block("b", {120, 120, 50, 50});
    app.Step();
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"a small change, drawn in an area",
         [&] {
             a.SetAnchoredPosition({101, 100});
         }},
        {"a change of order", [&] { a.SetAsLastSibling(); }},
        {"more than half the screen",
         [&] {
             ground.Get<Box>()->SetColor({0, 0, 1, 1});
         }},
        {"a new screen size", [&] { renderer.SetViewport(320, 568); }},
        {"a forced redraw", [&] { app.Redraw(); }},
    };
    for (const Case& each : cases) {
        each.change();
        app.Step();
        EXPECT_EQ(renderer.areas.empty(), &each != &cases[0]) << each.what;
    }
}

}  // namespace
}  // namespace engine
