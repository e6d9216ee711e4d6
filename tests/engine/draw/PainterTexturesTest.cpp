#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/draw/Painter.h"
#include "engine/draw/Texture.h"
#include "engine/widgets/SpriteImage.h"
#include "tests/engine/draw/PainterFixture.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::SpriteImage;
using engine::Vec2;

/// The pictures that pages show: when the renderer holds them, lets them go and has them back.
class PainterTexturesTest : public test::PainterFixture {};

TEST_F(PainterTexturesTest, AnApplicationThatGoesFreesItsTexturesOnTheRendererThatStays) {
    assets.AddAtlas("atlas/ui", 64, 64, {{"a", "", {0, 0, 16, 16}}});
    // A restarted client: a new application each time, drawing on the same renderer.
    for (int restart = 0; restart < 3; ++restart) {
        if (restart > 0) App().GetPainter().SetSortingLayers({"Scene", "Default", "Guider"});
        GameObject& page = CanvasRoot("page", "Default", 0);
        GameObject& icon = page.AddChild("icon");
        icon.SetSizeDelta({16, 16});
        icon.Add<SpriteImage>().SetSprite(App().Textures().FindSprite("ui/a"));
        Step();
        ASSERT_EQ(renderer.draws.size(), 1U) << restart;
        EXPECT_EQ(renderer.textures.size(), 1U) << restart;
        app.reset();
    }
    EXPECT_TRUE(renderer.textures.empty());
}

TEST_F(PainterTexturesTest, APictureLongUndrawnLeavesTheRendererAndIsDecodedAgainWhenItShowsAgain) {
    assets.sizesKnown = true;
    assets.AddImage("textures/scene", 64, 64);
    assets.AddAtlas("atlas/ui", 32, 32, {{"a", "", {0, 0, 16, 16}}});
    GameObject& page = CanvasRoot("page", "Default", 0);
    GameObject& scene = ShownPicture(page, "scene", "textures/scene", {64, 64});
    // Pixels made at run time cannot be had again, so their copy stays however long they are hidden.
    GameObject& made = page.AddChild("made");
    made.SetSizeDelta({8, 8});
    made.Add<engine::TextureImage>().SetTexture(
        engine::Texture::FromImage("made", {8, 8, std::vector<std::uint32_t>(64, ~0U)}));
    GameObject& icon = page.AddChild("icon");
    icon.SetSizeDelta({16, 16});
    icon.Add<SpriteImage>().SetSprite(App().Textures().FindSprite("ui/a"));
    const auto uploadedOfSize = [&](int side) {
        return std::count_if(renderer.textures.begin(), renderer.textures.end(),
                             [&](const auto& texture) { return texture.second.first == side; });
    };
    DrawnFrames(1);
    ASSERT_EQ(renderer.textures.size(), 3U);
    const int decodesAtStart = assets.decodes;

    scene.SetAnchoredPosition({GameObject::kParkedX, 0});
    made.SetAnchoredPosition({GameObject::kParkedX, 0});
    // An absence of a minute, as of a page looked at again, keeps the copy.
    DrawnFrames(engine::TextureCache::kLongestUndrawnFrames / 2);
    EXPECT_EQ(uploadedOfSize(64), 1);
    DrawnFrames(engine::TextureCache::kLongestUndrawnFrames / 2 + 1);
    EXPECT_EQ(uploadedOfSize(64), 0);
    EXPECT_EQ(uploadedOfSize(8), 1);
    // The picture drawn all along stays as it was.
    EXPECT_EQ(uploadedOfSize(32), 1);
    EXPECT_EQ(renderer.draws.size(), 1U);

    scene.SetAnchoredPosition({0, 0});
    DrawnFrames(1);
    EXPECT_EQ(uploadedOfSize(64), 1);
    EXPECT_EQ(assets.decodes, decodesAtStart + 1);
    ASSERT_EQ(renderer.draws.size(), 2U);
    for (const auto& draw : renderer.draws) EXPECT_TRUE(renderer.textures.contains(draw.texture)) << draw.texture;
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(PainterTexturesTest, UndrawnPicturesAreHeldWithinTheirLimitTheLongestUndrawnGoingFirst) {
    // Portraits of pages left one after another, more than the limit on undrawn pictures holds, beside an atlas.
    assets.sizesKnown = true;
    constexpr int kWidth = 720;
    constexpr int kHeight = 1000;
    static_assert(static_cast<long long>(kWidth) * kHeight < engine::TextureCache::kBackdropPixels);
    const std::size_t bytes = std::size_t{kWidth} * kHeight * 4;
    const int pictures = static_cast<int>(engine::TextureCache::kUndrawnBytes / bytes) + 2;
    assets.AddAtlas("atlas/ui", 32, 32, {{"a", "", {0, 0, 16, 16}}});
    GameObject& page = CanvasRoot("page", "Default", 0);
    GameObject& icon = page.AddChild("icon");
    icon.SetSizeDelta({16, 16});
    icon.Add<SpriteImage>().SetSprite(App().Textures().FindSprite("ui/a"));
    std::vector<GameObject*> portraits;
    for (int i = 0; i < pictures; ++i) {
        const std::string path = "textures/portrait-" + std::to_string(i);
        assets.AddImage(path, kWidth, kHeight - i);
        portraits.push_back(&ShownPicture(page, "portrait" + std::to_string(i), path, {72, 100}));
    }
    const auto held = [&](int i) {
        return std::count_if(renderer.textures.begin(), renderer.textures.end(), [&](const auto& texture) {
            return texture.second == std::pair{kWidth, kHeight - i};
        });
    };
    DrawnFrames(1);
    ASSERT_EQ(renderer.textures.size(), static_cast<std::size_t>(pictures) + 1);
    // Each page left a frame after the one before it.
    for (GameObject* portrait : portraits) {
        portrait->SetActive(false);
        DrawnFrames(1);
    }
    DrawnFrames(engine::TextureCache::kIdleFrames + 1);
    // The two left first go, so that what stays fits the limit; the others stay on, and so does the atlas drawn.
    EXPECT_EQ(held(0), 0);
    EXPECT_EQ(held(1), 0);
    for (int i = 2; i < pictures; ++i) EXPECT_EQ(held(i), 1) << i;
    EXPECT_EQ(renderer.textures.size(), static_cast<std::size_t>(pictures) - 1);
    const int decodes = assets.decodes;
    portraits.back()->SetActive(true);
    DrawnFrames(1);
    EXPECT_EQ(assets.decodes, decodes) << "a page shown again within the time shows its picture at once";
    portraits.back()->SetActive(false);

    // Undrawn for long enough, every one goes, however little they hold.
    DrawnFrames(engine::TextureCache::kLongestUndrawnFrames + 1);
    for (int i = 0; i < pictures; ++i) EXPECT_EQ(held(i), 0) << i;
    EXPECT_EQ(renderer.textures.size(), 1U);
    portraits.front()->SetActive(true);
    DrawnFrames(1);
    EXPECT_EQ(held(0), 1);
    EXPECT_EQ(assets.decodes, decodes + 1);
    for (const auto& draw : renderer.draws) EXPECT_TRUE(renderer.textures.contains(draw.texture)) << draw.texture;
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(PainterTexturesTest, ALandscapeHeldAtASmallerShownSizeGoesUndrawnAsBeforeAndIsNotHeldAsAPortraitIs) {
    // Shown smaller than its pixels, a landscape is held at that size, which is less than a backdrop's pixels; it is
    // still a landscape, and goes undrawn as one would, not after the portraits' longer time.
    assets.sizesKnown = true;
    assets.AddImage("textures/scene", 720, 1280);
    GameObject& page = CanvasRoot("page", "Default", 0);
    static_assert(600LL * 1000 < engine::TextureCache::kBackdropPixels);
    GameObject& scene = ShownPicture(page, "scene", "textures/scene", {600, 1000});
    Step();
    ASSERT_EQ(renderer.textures.size(), 1U);
    EXPECT_EQ(renderer.textures.begin()->second, (std::pair{600, 1000}));
    scene.SetActive(false);
    DrawnFrames(engine::TextureCache::kIdleFrames + 2);
    EXPECT_TRUE(renderer.textures.empty());
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(PainterTexturesTest, APictureThatStaysOnScreenKeepsItsCopyWhileOnlyWhatChangesIsRedrawn) {
    assets.sizesKnown = true;
    assets.AddImage("textures/scene", 64, 64);
    GameObject& page = CanvasRoot("page", "Default", 0);
    ShownPicture(page, "scene", "textures/scene", {64, 64});
    GameObject& mover = Block(&page, "mover", 1, {200, 200});
    Step();
    const int decodes = assets.decodes;
    for (unsigned long long frame = 0; frame < engine::TextureCache::kIdleFrames + 10; ++frame) {
        mover.SetAnchoredPosition({200, 200 + static_cast<float>(frame % 50)});
        Step();
    }
    ASSERT_FALSE(renderer.areas.empty()) << "only the block is redrawn";
    EXPECT_EQ(renderer.draws.size(), 1U);
    EXPECT_EQ(renderer.textures.size(), 1U) << "the picture's copy stays while it shows";
    EXPECT_EQ(assets.decodes, decodes);
}

TEST_F(PainterTexturesTest, PicturesThatOneFrameShowsFirstDecodeTogether) {
    // Eight portraits that take a while each, shown at once, as a page's list of them: they decode side by side, as
    // many on other threads as the cache allows while the frame decodes the others itself, and each is uploaded once,
    // whole.
    assets.sizesKnown = true;
    assets.decodeTime = std::chrono::milliseconds(30);
    GameObject& page = CanvasRoot("page", "Default", 0);
    for (int i = 0; i < 8; ++i) {
        const std::string path = "textures/portrait-" + std::to_string(i);
        assets.AddImage(path, 40 + i, 56);
        ShownPicture(page, "portrait" + std::to_string(i), path, {40.0F + static_cast<float>(i), 56})
            .SetAnchoredPosition({50.0F * static_cast<float>(i), 0});
    }
    Step();
    EXPECT_EQ(assets.decodes, 8);
    EXPECT_GT(assets.mostDecodingAtOnce, 1);
    EXPECT_LE(assets.mostDecodingAtOnce, static_cast<int>(engine::TextureCache::kMostDecodingAhead) + 1);
    ASSERT_EQ(renderer.textures.size(), 8U);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(std::count_if(renderer.textures.begin(), renderer.textures.end(),
                                [&](const auto& texture) {
                                    return texture.second == std::pair{40 + i, 56};
                                }),
                  1)
            << i;
    }
    // Shown again, nothing is decoded again.
    DrawnFrames(1);
    EXPECT_EQ(assets.decodes, 8);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(PainterTexturesTest, ABackdropDrawnSmallerIsHeldAtItsShownSizeAndWholeOnlyWhileItIsShownLarger) {
    assets.sizesKnown = true;
    assets.AddImage("textures/scene", 720, 1280);
    GameObject& page = CanvasRoot("page", "Default", 0);
    GameObject& scene = page.AddChild("scene");
    scene.SetAnchors({0, 0}, {1, 1});
    scene.Add<engine::TextureImage>().SetTexture(App().Textures().Load("textures/scene"));
    const auto drawnFrames = [&](unsigned long long frames) {
        for (unsigned long long frame = 0; frame < frames; ++frame) {
            App().Redraw();
            Step();
            // The frame in which a copy is replaced still draws the old one, which goes at its end.
            if (frame == 0) continue;
            for (const auto& draw : renderer.draws) ASSERT_TRUE(renderer.textures.contains(draw.texture)) << frame;
        }
    };
    const auto heldAs = [&](std::pair<int, int> size) {
        return renderer.textures.size() == 1 && renderer.textures.begin()->second == size;
    };
    Step();
    EXPECT_TRUE(heldAs({640, 1136})) << "one copy, at the screen's size";
    EXPECT_EQ(assets.decodes, 1);

    // A second graphic that shows it smaller draws from the same copy.
    GameObject& small = ShownPicture(page, "small", "textures/scene", {320, 568});
    drawnFrames(3);
    EXPECT_TRUE(heldAs({640, 1136}));
    EXPECT_EQ(assets.decodes, 1);

    // Shown larger than that copy, it is held whole, and both draw from the whole one...
    GameObject& large = ShownPicture(page, "large", "textures/scene", {700, 1250});
    drawnFrames(3);
    EXPECT_TRUE(heldAs({720, 1280}));
    EXPECT_EQ(assets.decodes, 2);
    // ... until the larger one has gone for a while: then it is held at its shown size again.
    large.SetActive(false);
    drawnFrames(engine::TextureCache::kWholeFrames + 3);
    EXPECT_TRUE(heldAs({640, 1136}));
    EXPECT_EQ(assets.decodes, 3);
    // Shown larger again soon after that, as by two graphics on one screen, it stays whole while it lives.
    large.SetActive(true);
    drawnFrames(3 * engine::TextureCache::kWholeFrames);
    EXPECT_TRUE(heldAs({720, 1280}));
    EXPECT_EQ(assets.decodes, 4) << "not decoded again and again";

    // A picture smaller than a backdrop is held as it is.
    assets.AddImage("textures/icon", 200, 200);
    small.Get<engine::TextureImage>()->SetTexture(App().Textures().Load("textures/icon"));
    DrawnFrames(1);
    EXPECT_EQ(std::count_if(renderer.textures.begin(), renderer.textures.end(),
                            [](const auto& texture) {
                                return texture.second == std::pair{200, 200};
                            }),
              1);
    EXPECT_TRUE(log.Errors().empty());
}

}  // namespace
