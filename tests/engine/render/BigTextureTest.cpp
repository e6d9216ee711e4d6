#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "base/TemporaryFolder.h"
#include "engine/assets/ImageCodec.h"
#include "engine/assets/PackedAssetStore.h"
#include "engine/device/Window.h"
#include "engine/frame/Application.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/SpriteImage.h"

namespace engine {
namespace {

constexpr std::uint32_t kRed = 0xFF0000FFU;
constexpr std::uint32_t kBlue = 0xFFFF0000U;

Image Shot(Renderer& renderer, const base::TemporaryFolder& folder) {
    const auto file = folder.Path() / "shot.png";
    EXPECT_TRUE(renderer.SavePng(file));
    return ReadImageFile(file).value_or(Image{});
}

std::uint32_t PixelAt(const Image& image, int x, int y) {
    return image.pixels.at(static_cast<std::size_t>(y * image.width + x));
}

int Channel(std::uint32_t pixel, int shift) {
    return static_cast<int>((pixel >> static_cast<unsigned>(shift)) & 0xFFU);
}

/// How the triangles of one screen-sized quad reach the renderer. SDL copies some shapes as a rectangle and fills the
/// others triangle by triangle, and its triangle filler overflows on big textures.
struct QuadShape {
    const char* name;
    std::vector<int> indices;
    /// The colour of the lower-right corner; the others are white.
    Color32 lowerRight;
    /// How much of the picture is left out on each side, as a fraction of its size: a part of the picture that does
    /// not end on whole texels, as a landscape fitted to the screen's shape shows.
    float inset = 0;
};

class BigTextureTest : public ::testing::TestWithParam<QuadShape> {};

TEST_P(BigTextureTest, AScreenSizedPictureDrawsWholeWhateverTheTriangles) {
    auto window = Window::Open({.width = 720, .height = 1280, .headless = true});
    Renderer& renderer = window->GetRenderer();
    // The size of the built-in backdrop: left half red, right half blue.
    std::vector<std::uint32_t> pixels(640 * 1136);
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = i % 640 < 320 ? kRed : kBlue;
    const TextureId texture = renderer.CreateTexture(640, 1136, pixels, true);
    ASSERT_NE(texture, kNoTexture);

    const Color32 white{255, 255, 255, 255};
    // Upper left, upper right, lower right, lower left; and the same corners again for separate triangles.
    const float near = GetParam().inset;
    const float far = 1 - near;
    std::vector<Vertex> corners = {{{0, 0}, {near, near}, white},
                                   {{720, 0}, {far, near}, white},
                                   {{720, 1280}, {far, far}, GetParam().lowerRight},
                                   {{0, 1280}, {near, far}, white}};
    corners.insert(corners.end(), corners.begin(), corners.end());
    renderer.BeginFrame({0, 0, 0, 255});
    renderer.DrawTriangles(texture, corners, GetParam().indices);
    renderer.EndFrame();

    const base::TemporaryFolder folder;
    const Image picture = Shot(renderer, folder);
    ASSERT_EQ(picture.width, 720);
    for (const int y : {2, 640, 900, 1277}) {
        const std::uint32_t left = PixelAt(picture, 60, y);
        const std::uint32_t right = PixelAt(picture, 660, y);
        EXPECT_GT(Channel(left, 0), 200) << "left at " << y;
        EXPECT_LT(Channel(left, 16), 40) << "left at " << y;
        EXPECT_LT(Channel(right, 0), 40) << "right at " << y;
        EXPECT_GT(Channel(right, 16), 200) << "right at " << y;
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, BigTextureTest,
                         ::testing::Values(QuadShape{"CutFromUpperLeft", {0, 1, 2, 0, 2, 3}, {255, 255, 255, 255}},
                                           QuadShape{"CutFromLowerLeft", {3, 0, 1, 1, 2, 3}, {255, 255, 255, 255}},
                                           QuadShape{"CornersOfTwoColours", {0, 1, 2, 0, 2, 3}, {235, 235, 235, 255}},
                                           QuadShape{"SeparateTriangles", {0, 1, 2, 4, 6, 7}, {255, 255, 255, 255}},
                                           QuadShape{
                                               "PartOfThePicture", {0, 1, 2, 0, 2, 3}, {255, 255, 255, 255}, 0.1003F}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BigTextureTintTest, ACopiedPictureKeepsItsTintAndAlpha) {
    auto window = Window::Open({.width = 720, .height = 1280, .headless = true});
    Renderer& renderer = window->GetRenderer();
    const std::vector<std::uint32_t> white(640 * 1136, 0xFFFFFFFFU);
    const TextureId texture = renderer.CreateTexture(640, 1136, white, true);
    // Half-transparent yellow over black.
    const Color32 tint{255, 255, 0, 128};
    const Vertex corners[] = {
        {{0, 0}, {0, 0}, tint}, {{720, 0}, {1, 0}, tint}, {{720, 1280}, {1, 1}, tint}, {{0, 1280}, {0, 1}, tint}};
    const int indices[] = {3, 0, 1, 1, 2, 3};
    renderer.BeginFrame({0, 0, 0, 255});
    renderer.DrawTriangles(texture, corners, indices);
    renderer.EndFrame();

    const base::TemporaryFolder folder;
    const std::uint32_t drawn = PixelAt(Shot(renderer, folder), 360, 640);
    EXPECT_NEAR(Channel(drawn, 0), 128, 3);
    EXPECT_NEAR(Channel(drawn, 8), 128, 3);
    EXPECT_EQ(Channel(drawn, 16), 0);
}

TEST(BigTextureSceneTest, TheBuiltInBackdropFillsAHeadlessWindow) {
    const PackedAssetStore store = PackedAssetStore::BuiltIn();
    const auto backdrop = store.LoadImage("textures/UI/Backdrop");
    ASSERT_TRUE(backdrop);
    auto window = Window::Open({.width = 720, .height = 1280, .headless = true});
    Application app({window.get(), &window->GetRenderer(), nullptr, &store, nullptr});
    GameObject& page = app.GetScene().Create("LoadingPage");
    page.SetAnchors({0, 0}, {1, 1});
    page.Add<TextureImage>().SetTexture(app.Textures().Load("textures/UI/Backdrop"));
    app.Step();
    ASSERT_EQ(app.FramesDrawn(), 1);

    const base::TemporaryFolder folder;
    const Image picture = Shot(window->GetRenderer(), folder);
    ASSERT_EQ(picture.width, 720);
    const std::uint32_t expected = PixelAt(*backdrop, backdrop->width / 2, backdrop->height / 2);
    const std::uint32_t drawn = PixelAt(picture, 360, 640);
    for (const int shift : {0, 8, 16}) EXPECT_NEAR(Channel(drawn, shift), Channel(expected, shift), 16);
}

}  // namespace
}  // namespace engine
