/*
 * Checks a headless window and its renderer by drawing small frames, saving them as PNG files and
 * comparing the pixels read back. Most tests share a fixture that opens the window, and follow one
 * path: make a texture, begin a frame, set a clip if needed, draw triangles, end the frame, then
 * take the picture. Tests of resized drawing also read two running counters of the SDL renderer,
 * which tell whether a picture was resized straight onto the screen or had a copy made. There the
 * order of frames matters, because the first drawing of a texture at some size takes another way
 * than the second. The last two tests open windows of their own to check failures.
 */
#include <cstdint>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "base/TemporaryFolder.h"
#include "engine/assets/ImageCodec.h"
#include "engine/device/Window.h"
#include "engine/render/SdlRenderer.h"
#include "tests/support/ScopedEnvironment.h"

namespace engine {
namespace {

// Red sits in the lowest byte and alpha in the highest, so Rgba(10, 20, 30) is 0xFF1E140A. Alpha
// is widened before its shift because 255 << 24 does not fit in the int that a byte is promoted
// to.
constexpr std::uint32_t Rgba(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) {
    return r | (g << 8U) | (b << 16U) | (static_cast<std::uint32_t>(a) << 24U);
}

// Pixels lie row after row from the top. The index is not checked, so x and y must be inside the
// image: in a picture 64 wide, x = 64 would read the first pixel of the next row.
std::uint32_t PixelAt(const Image& image, int x, int y) {
    return image.pixels[static_cast<std::size_t>(y * image.width + x)];
}

/// Two triangles covering `area`, in one colour.
void FillQuad(Renderer& renderer, Rect area, Color32 color, TextureId texture = kNoTexture) {
    // The y axis points down, so Top() is the edge of larger y and takes the texture's last row.
    // The area {8, 8, 16, 16} covers pixels 8 to 23 both ways.
    const Vertex corners[] = {
        {{area.x, area.y}, {0, 0}, color},
        {{area.Right(), area.y}, {1, 0}, color},
        {{area.Right(), area.Top()}, {1, 1}, color},
        {{area.x, area.Top()}, {0, 1}, color},
    };
    // The two triangles share the diagonal from corner 0 to corner 2.
    const int indices[] = {0, 1, 2, 0, 2, 3};
    renderer.DrawTriangles(texture, corners, indices);
}

// GoogleTest builds a new fixture for each test, so textures and the renderer's counters do not
// carry over from one test to another.
class HeadlessWindowTest : public ::testing::Test {
protected:
    // The order of these members matters: the renderer is reached through the window, so the
    // window has to be initialised first.
    std::unique_ptr<Window> window = Window::Open({.width = 64, .height = 48, .headless = true});
    Renderer& renderer = window->GetRenderer();
    base::TemporaryFolder folder;

    // Saves the surface and decodes the file again. PNG is lossless, so tests may compare pixels
    // exactly. Each call overwrites the same file but returns an image of its own, so earlier
    // pictures stay valid for comparison. If reading fails, the test is marked as failed and an
    // empty image comes back.
    Image Picture() {
        const auto file = folder.Path() / "shot.png";
        EXPECT_TRUE(renderer.SavePng(file));
        auto image = ReadImageFile(file);
        EXPECT_TRUE(image.has_value());
        return image.value_or(Image{});
    }
};

TEST_F(HeadlessWindowTest, SavedPictureShowsWhatTheFrameDrew) {
    renderer.BeginFrame({10, 20, 30, 255});
    FillQuad(renderer, {8, 8, 16, 16}, {200, 40, 30, 255});
    // Half-transparent white over the clear colour blends, it does not replace.
    FillQuad(renderer, {40, 8, 16, 16}, {255, 255, 255, 128});
    renderer.EndFrame();

    const Image picture = Picture();
    ASSERT_EQ(picture.width, 64);
    ASSERT_EQ(picture.height, 48);
    EXPECT_EQ(PixelAt(picture, 0, 0), Rgba(10, 20, 30));
    EXPECT_EQ(PixelAt(picture, 8, 8), Rgba(200, 40, 30));
    // The square starts at 8 and is 16 wide, so 23 is its last pixel and 24 is already the clear
    // colour. The two checks together catch an edge that is off by one.
    EXPECT_EQ(PixelAt(picture, 23, 23), Rgba(200, 40, 30));
    EXPECT_EQ(PixelAt(picture, 24, 24), Rgba(10, 20, 30));
    const std::uint32_t blended = PixelAt(picture, 48, 16);
    // Red is expected at 10 + 245 / 2 = 132, while blending with alpha 128 gives about 133; the
    // tolerance of 2 leaves room for rounding.
    EXPECT_NEAR(static_cast<int>(blended & 0xFFU), 10 + (255 - 10) / 2, 2);
}

TEST_F(HeadlessWindowTest, TexturesAreTintedUpdatedAndClipped) {
    std::vector<std::uint32_t> white(4 * 4, Rgba(255, 255, 255));
    const TextureId texture = renderer.CreateTexture(4, 4, white, false);
    ASSERT_NE(texture, kNoTexture);
    const std::vector<std::uint32_t> green(2 * 2, Rgba(0, 255, 0));
    // Stretched over 64x48, a texel covers 16x12 pixels, so the green part fills columns 0 to 31
    // of rows 0 to 23. Pixel (2, 2) falls in it and (24, 30) in the white that remains.
    renderer.UpdateTexture(texture, {0, 0, 2, 2}, green);

    renderer.BeginFrame({0, 0, 0, 255});
    renderer.SetClip(PixelRect{0, 0, 32, 48});
    FillQuad(renderer, {0, 0, 64, 48}, {255, 0, 255, 255}, texture);
    // A clip of nothing hides everything; SDL alone would read it as no clip.
    renderer.SetClip(PixelRect{40, 0, 0, 48});
    // This quad covers (40, 30), so the black expected there proves both that the first clip cut
    // the magenta quad and that the empty clip hid this one.
    FillQuad(renderer, {32, 0, 32, 48}, {255, 255, 255, 255});
    renderer.SetClip(std::nullopt);
    renderer.EndFrame();

    const Image picture = Picture();
    // The upper-left quarter of the texture was replaced by green, which a magenta tint turns black.
    EXPECT_EQ(PixelAt(picture, 2, 2), Rgba(0, 0, 0));
    EXPECT_EQ(PixelAt(picture, 24, 30), Rgba(255, 0, 255));
    EXPECT_EQ(PixelAt(picture, 40, 30), Rgba(0, 0, 0)) << "drawn outside the clip";
    renderer.DestroyTexture(texture);
}

TEST_F(HeadlessWindowTest, ResizedCopiesThatAFrameDrawsStayPastTheLimitOfTheirBytes) {
    // Forty sizes of one picture, 13 MiB of copies, in every frame. The first frame resizes each onto the screen, the
    // second makes their copies, and the third draws from them.
    const std::vector<std::uint32_t> white(200 * 200, Rgba(255, 255, 255));
    const TextureId texture = renderer.CreateTexture(200, 200, white, true);
    // The counters belong to SdlRenderer, not to the Renderer interface. Casting to a reference
    // throws if the renderer is of another type, so the test fails instead of going on.
    auto& sdl = dynamic_cast<SdlRenderer&>(renderer);
    const auto frame = [&] {
        renderer.BeginFrame({0, 0, 0, 255});
        for (int i = 0; i < 40; ++i) {
            // The widths run from 300 to 339, so no two quads of a frame can share a copy.
            FillQuad(renderer, {0, 0, 300.0F + static_cast<float>(i), 300}, {255, 255, 255, 255}, texture);
        }
        renderer.EndFrame();
    };
    frame();
    EXPECT_EQ(sdl.FittedCopiesMade(), 0U);
    EXPECT_EQ(sdl.ResizedOnto(), 40U);
    frame();
    const unsigned long long made = sdl.FittedCopiesMade();
    EXPECT_EQ(made, 40U);
    frame();
    // Had a copy been dropped between the frames, its quad would have to be resized again, raising
    // this counter or the next one above 40.
    EXPECT_EQ(sdl.FittedCopiesMade(), made) << "copies that the screen shows were freed and made again";
    EXPECT_EQ(sdl.ResizedOnto(), 40U);
    renderer.DestroyTexture(texture);
}

TEST_F(HeadlessWindowTest, APictureResizedOntoTheScreenLooksAsItsCopyDoes) {
    // Drawn for the first time, a resized picture is resized straight onto the screen, only within the clip; drawn
    // again, from its copy. Both give the same pixels, however the picture is turned, tinted or filtered.
    std::vector<std::uint32_t> texels;
    std::uint32_t seed = 99;
    for (int i = 0; i < 30 * 20; ++i) {
        seed = seed * 1664525U + 1013904223U;
        // Every seventh texel is fully clear but keeps its colour bits; the others get the top bit
        // of alpha set, so their alpha is at least 128. The fixed seed gives the same picture in
        // each run.
        texels.push_back(i % 7 == 0 ? (seed & 0x00FFFFFFU) : seed | 0x80000000U);
    }
    struct Case {
        const char* what;
        Rect target;
        bool mirrored;
        Color32 tint;
        bool smooth;
    };
    const Case cases[] = {
        {"grown", {3, 4, 41, 27}, false, {255, 255, 255, 255}, true},
        {"shrunk", {10, 9, 17, 11}, false, {255, 255, 255, 255}, true},
        {"mirrored", {2, 2, 37, 23}, true, {255, 255, 255, 255}, true},
        {"tinted and faded", {5, 1, 44, 30}, false, {200, 120, 255, 150}, true},
        {"nearest texels", {0, 3, 45, 26}, true, {255, 255, 255, 255}, false},
    };
    auto& sdl = dynamic_cast<SdlRenderer&>(renderer);
    const Color32 clear{30, 60, 90, 255};
    const PixelRect clip{9, 6, 21, 17};
    for (const Case& test : cases) {
        // Each case needs a new texture: one that was drawn before could already have a copy, and
        // the first frame would not be resized onto the screen.
        const TextureId texture = renderer.CreateTexture(30, 20, texels, test.smooth);
        const Rect& area = test.target;
        // Mirroring swaps the texture's left and right edges while the corners on the screen stay
        // in place.
        const float left = test.mirrored ? 1.0F : 0.0F;
        const float right = 1.0F - left;
        const Vertex corners[] = {
            {{area.x, area.y}, {left, 0}, test.tint},
            {{area.Right(), area.y}, {right, 0}, test.tint},
            {{area.Right(), area.Top()}, {right, 1}, test.tint},
            {{area.x, area.Top()}, {left, 1}, test.tint},
        };
        const int indices[] = {0, 1, 2, 0, 2, 3};
        const auto frame = [&](std::optional<PixelRect> within) {
            renderer.BeginFrame(clear);
            renderer.SetClip(within);
            renderer.DrawTriangles(texture, corners, indices);
            renderer.SetClip(std::nullopt);
            renderer.EndFrame();
            return Picture();
        };
        // The counters keep growing from case to case, so each case compares with the values it
        // started from.
        const unsigned long long onto = sdl.ResizedOnto();
        const unsigned long long made = sdl.FittedCopiesMade();
        // The clipped frame must come first, as it is the one resized directly. The second frame,
        // without a clip, makes the copy and gives the reference pixels.
        const Image clipped = frame(clip);
        EXPECT_EQ(sdl.ResizedOnto(), onto + 1) << test.what;
        const Image copied = frame(std::nullopt);
        EXPECT_EQ(sdl.FittedCopiesMade(), made + 1) << test.what;
        int wrong = 0;
        for (int y = 0; y < 48; ++y) {
            for (int x = 0; x < 64; ++x) {
                // The clip's far edges are exclusive: it holds columns 9 to 29 and rows 6 to 22.
                // Outside it the clipped frame must show the clear colour.
                const bool inside = x >= clip.x && x < clip.x + clip.width && y >= clip.y && y < clip.y + clip.height;
                const std::uint32_t expected = inside ? PixelAt(copied, x, y) : Rgba(30, 60, 90);
                if (PixelAt(clipped, x, y) != expected) ++wrong;
            }
        }
        EXPECT_EQ(wrong, 0) << test.what;
        // Two frames that drew nothing would also agree with each other. Pixel (20, 12) lies
        // inside the clip and inside every case's target, so it shows that something was drawn.
        EXPECT_NE(PixelAt(copied, 20, 12), Rgba(30, 60, 90)) << test.what << ": the picture was drawn";
        renderer.DestroyTexture(texture);
    }
}

TEST_F(HeadlessWindowTest, APartStretchedFarBeyondItsTexelsGetsNoCopy) {
    // The middle of a sliced panel, a few texels drawn over most of the screen: resized onto it in every frame.
    const std::vector<std::uint32_t> texels = {Rgba(10, 200, 30), Rgba(200, 10, 30), Rgba(30, 10, 200),
                                               Rgba(90, 90, 90, 128)};
    const TextureId texture = renderer.CreateTexture(2, 2, texels, true);
    auto& sdl = dynamic_cast<SdlRenderer&>(renderer);
    const auto frame = [&] {
        renderer.BeginFrame({0, 0, 0, 255});
        // Two texels become 50 pixels across and 40 down, a stretch of 25 and 20 times. The second
        // frame is the one that would make a copy of a less stretched picture.
        FillQuad(renderer, {4, 4, 50, 40}, {255, 255, 255, 255}, texture);
        renderer.EndFrame();
        return Picture();
    };
    const Image first = frame();
    const Image second = frame();
    EXPECT_EQ(sdl.FittedCopiesMade(), 0U);
    EXPECT_EQ(sdl.ResizedOnto(), 2U);
    EXPECT_EQ(first.pixels, second.pixels);
    EXPECT_NE(PixelAt(first, 10, 10), Rgba(0, 0, 0));
    renderer.DestroyTexture(texture);
}

TEST_F(HeadlessWindowTest, AResizedPictureDrawnInAreasHasThePixelsOfAWholeFrame) {
    // A filtered picture of 3x5 texels of every colour, stretched to 37x23 and turned: drawn in two areas that cut it,
    // each pixel there is the one that the whole frame drew.
    std::vector<std::uint32_t> texels;
    for (int i = 0; i < 15; ++i) {
        // The factors keep red, green and alpha within a byte for i up to 14: red ends at 238,
        // green at 73 and alpha at 240. Blue would reach 560, hence the remainder. No texel is
        // opaque, so blending with the clear colour is tested too.
        texels.push_back(Rgba(static_cast<std::uint8_t>(i * 17), static_cast<std::uint8_t>(255 - i * 13),
                              static_cast<std::uint8_t>(i * 40 % 256), static_cast<std::uint8_t>(100 + i * 10)));
    }
    const TextureId texture = renderer.CreateTexture(3, 5, texels, true);
    const Color32 tint{250, 200, 255, 230};
    // The texture runs backwards along both axes, which amounts to half a turn.
    const Vertex corners[] = {
        {{45, 3}, {0, 1}, tint},
        {{8, 3}, {1, 1}, tint},
        {{8, 26}, {1, 0}, tint},
        {{45, 26}, {0, 0}, tint},
    };
    const int indices[] = {0, 1, 2, 0, 2, 3};
    const Color32 clear{30, 60, 90, 255};
    renderer.BeginFrame(clear);
    renderer.DrawTriangles(texture, corners, indices);
    renderer.EndFrame();
    const Image whole = Picture();

    // The first area lies wholly inside the picture. The second reaches past its right edge at 45
    // and its lower edge at 26, so it also compares pixels of the clear colour.
    const PixelRect areas[] = {{11, 5, 9, 13}, {30, 17, 20, 20}};
    // Covers the surface with black first, so that pixels left over from the whole frame cannot
    // pass for ones drawn in the areas.
    renderer.BeginFrame({0, 0, 0, 255});
    renderer.EndFrame();
    renderer.BeginPartialFrame(clear, areas, {});
    for (const PixelRect& area : areas) {
        renderer.SetClip(area);
        renderer.DrawTriangles(texture, corners, indices);
    }
    renderer.SetClip(std::nullopt);
    renderer.EndFrame();
    const Image inAreas = Picture();
    int compared = 0;
    for (const PixelRect& area : areas) {
        for (int y = area.y; y < area.y + area.height; ++y) {
            for (int x = area.x; x < area.x + area.width; ++x) {
                ASSERT_EQ(PixelAt(inAreas, x, y), PixelAt(whole, x, y)) << x << "," << y;
                ++compared;
            }
        }
    }
    // The areas hold 117 and 400 pixels; the count shows that the loops did compare all 517.
    EXPECT_EQ(compared, 9 * 13 + 20 * 20);
    EXPECT_NE(PixelAt(whole, 20, 10), Rgba(30, 60, 90)) << "the picture was drawn";
    renderer.DestroyTexture(texture);
}

TEST_F(HeadlessWindowTest, APictureResizedBeforeItsUploadLooksAsItsResizedCopyWould) {
    // A 40x30 picture of stripes and a gradient, drawn at 24x18: once as the renderer fits it, once resized first.
    Image picture{40, 30, std::vector<std::uint32_t>(40 * 30)};
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 40; ++x) {
            const auto shade = static_cast<std::uint8_t>(x * 6);
            // The largest values are 39 * 6 = 234 and 29 * 8 = 232, so both gradients fit in a
            // byte without wrapping. The green stripes are three pixels apart, fine enough for a
            // different filter to show.
            picture.pixels[static_cast<std::size_t>(y * 40 + x)] =
                Rgba(shade, (x + y) % 3 == 0 ? 255 : 0, static_cast<std::uint8_t>(y * 8), 255);
        }
    }
    const auto drawn = [&](TextureId texture, float width, float height) {
        renderer.BeginFrame({0, 0, 0, 255});
        FillQuad(renderer, {0, 0, width, height}, {255, 255, 255, 255}, texture);
        renderer.EndFrame();
        return Picture();
    };
    const TextureId whole = renderer.CreateTexture(40, 30, picture.pixels, true);
    const Image fitted = drawn(whole, 24, 18);
    const auto resized = ResizeImage(picture, 24, 18);
    ASSERT_TRUE(resized);
    ASSERT_EQ(resized->pixels.size(), 24U * 18U);
    const TextureId small = renderer.CreateTexture(24, 18, resized->pixels, true);
    // Drawn at exactly its own size, the small texture puts one texel on each pixel, so this
    // picture shows what ResizeImage made.
    const Image plain = drawn(small, 24, 18);
    // Both go through the same filter: held at its shown size, a picture looks exactly as its resized copy.
    for (int y = 0; y < 18; ++y) {
        for (int x = 0; x < 24; ++x) {
            for (unsigned shift = 0; shift < 32; shift += 8) {
                const auto channel = [&](const Image& image) {
                    return static_cast<int>((PixelAt(image, x, y) >> shift) & 0xFFU);
                };
                ASSERT_EQ(channel(plain), channel(fitted)) << x << "," << y << " bits " << shift;
            }
        }
    }
    // A width of zero yields no image instead of an empty one.
    EXPECT_FALSE(ResizeImage(picture, 0, 18));
    renderer.DestroyTexture(whole);
    renderer.DestroyTexture(small);
}

TEST_F(HeadlessWindowTest, RotatedQuadTurnsClockwiseAboutItsPivot) {
    std::vector<std::uint32_t> red(8 * 2, Rgba(255, 0, 0));
    const TextureId texture = renderer.CreateTexture(8, 2, red, true);
    renderer.BeginFrame({0, 0, 0, 255});
    // A bar 30 wide and 4 high from (32, 22), turned by 90 degrees about its left end, points down.
    renderer.DrawRotated(texture, {0, 0, 8, 2}, {32, 22, 30, 4}, 90, {32, 24}, {255, 255, 255, 255});
    renderer.EndFrame();

    const Image picture = Picture();
    EXPECT_EQ(PixelAt(picture, 32, 40), Rgba(255, 0, 0));
    EXPECT_EQ(PixelAt(picture, 50, 24), Rgba(0, 0, 0));
}

TEST_F(HeadlessWindowTest, APictureWhoseTextureRunsBackwardsIsDrawnMirrored) {
    const std::vector<std::uint32_t> stripes = {Rgba(255, 0, 0), Rgba(0, 255, 0), Rgba(0, 0, 255), Rgba(255, 255, 255)};
    const TextureId texture = renderer.CreateTexture(4, 1, stripes, false);
    const Color32 white{255, 255, 255, 255};
    // Left to right the texture runs from its last column to its first, and top to bottom as it is.
    const Vertex corners[] = {
        {{0, 0}, {1, 0}, white},
        {{8, 0}, {0, 0}, white},
        {{8, 4}, {0, 1}, white},
        {{0, 4}, {1, 1}, white},
    };
    const int indices[] = {0, 1, 2, 0, 2, 3};
    renderer.BeginFrame({0, 0, 0, 255});
    renderer.DrawTriangles(texture, corners, indices);
    renderer.EndFrame();

    const Image picture = Picture();
    // Each of the four texels is two pixels wide, so the mirrored order is white at 0 and 1, blue
    // at 2 and 3, green at 4 and 5, red at 6 and 7.
    EXPECT_EQ(PixelAt(picture, 0, 1), Rgba(255, 255, 255));
    EXPECT_EQ(PixelAt(picture, 3, 1), Rgba(0, 0, 255));
    EXPECT_EQ(PixelAt(picture, 5, 2), Rgba(0, 255, 0));
    EXPECT_EQ(PixelAt(picture, 7, 3), Rgba(255, 0, 0));
    EXPECT_EQ(PixelAt(picture, 8, 1), Rgba(0, 0, 0)) << "nothing beyond the quad";

    renderer.BeginFrame({0, 0, 0, 255});
    renderer.SetClip(PixelRect{0, 0, 4, 4});
    renderer.DrawTriangles(texture, corners, indices);
    renderer.SetClip(std::nullopt);
    renderer.EndFrame();
    const Image clipped = Picture();
    // The left half of the quad needs the right half of the texture. Cutting the texture on the
    // wrong side would show green or red here instead of blue.
    EXPECT_EQ(PixelAt(clipped, 3, 1), Rgba(0, 0, 255));
    EXPECT_EQ(PixelAt(clipped, 5, 2), Rgba(0, 0, 0)) << "the mirrored copy keeps to the clip";
}

TEST_F(HeadlessWindowTest, ResizingChangesTheDrawingSurface) {
    window->Resize(100, 30);
    EXPECT_EQ(window->Size(), (PixelRect{0, 0, 100, 30}));
    renderer.BeginFrame({0, 0, 0, 255});
    // The quad fills the lower right corner of the new size and starts beyond the old width of 64,
    // so it would be missing if the surface had kept its size. The renderer reference taken before
    // resizing is still used.
    FillQuad(renderer, {90, 20, 10, 10}, {0, 0, 255, 255});
    renderer.EndFrame();
    const Image picture = Picture();
    EXPECT_EQ(picture.width, 100);
    EXPECT_EQ(PixelAt(picture, 95, 25), Rgba(0, 0, 255));
}

TEST_F(HeadlessWindowTest, HeadlessWindowDeliversNoEventsAndKeepsItsOwnClipboard) {
    InputEvent event;
    EXPECT_FALSE(window->PollEvent(event));
    window->SetClipboard("云阶");
    // The text is not ASCII, so this also checks that its bytes come back unchanged.
    EXPECT_EQ(window->Clipboard(), "云阶");
}

TEST(WindowTest, NoDisplayIsADeviceErrorWithAMessage) {
    test::ScopedEnvironment environment;
    // Has to be set before the window opens, since SDL reads the variable when it starts its video
    // part. The window below is not asked to be headless, so it needs a real driver.
    environment.Set("SDL_VIDEODRIVER", "no-such-driver");
    try {
        Window::Open({.width = 10, .height = 10});
        // FAIL records the failure and returns from the test; it does not throw, so the handler
        // below cannot swallow it.
        FAIL() << "a window opened without a display";
    } catch (const DeviceError& error) {
        EXPECT_NE(std::string(error.what()).find("显示器"), std::string::npos) << error.what();
    }
}

TEST(WindowTest, SavingToAFolderThatCannotBeMadeFails) {
    auto window = Window::Open({.width = 8, .height = 8, .headless = true});
    window->GetRenderer().BeginFrame({});
    window->GetRenderer().EndFrame();
    // On Linux no folder can be made under /proc, not even by root, so the result does not depend
    // on who runs the test. A frame is finished first, so that the path is what makes saving fail.
    EXPECT_FALSE(window->GetRenderer().SavePng("/proc/no/such/shot.png"));
}

}  // namespace
}  // namespace engine
