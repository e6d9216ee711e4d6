/*
 * Draws a full screen of interface sprites and text into a headless window at three sizes and
 * checks that nine-sliced frames show no visible line where their slices meet. The helper class
 * loads the sprite atlas and backdrop as textures. It turns layout rectangles, written for a width
 * of 640, into whole window pixels, and sends sprites and glyphs to the renderer as textured
 * quads. The test saves the whole screen as a PNG, then draws the dialog frame by itself, reads
 * that picture back and compares the pixels on both sides of the slice edges. Drawing calls belong
 * between the renderer's BeginFrame and EndFrame.
 */
#include <cmath>
#include <cstdlib>
#include <map>

#include <gtest/gtest.h>

#include "base/TemporaryFolder.h"
#include "engine/assets/ImageCodec.h"
#include "engine/assets/PackedAssetStore.h"
#include "engine/device/Window.h"
#include "engine/text/FreeTypeTextEngine.h"

namespace engine {
namespace {

/// Draws the built-in UI kit as a screen would, through the real renderer, text engine and packed content: a backdrop,
/// a dialog with its title, buttons, tabs, a toggle, a slider, an input frame, a scroll bar and icons. The picture is
/// kept where CLOUDSTAIR_PICTURES points, for a person to look at.
class UiKitPicture {
public:
    // Only the width sets the scale: 1080 gives 1.6875 and 768 gives 1.2. The height of the window
    // has no say, so at 768x1024 the layout's 1136 units come to 1363 pixels and its lowest parts
    // fall below the window.
    UiKitPicture(int width, int height)
        : window_(Window::Open({.width = width, .height = height, .headless = true})),
          renderer_(window_->GetRenderer()),
          scale_(static_cast<float>(width) / 640.0F) {
        const auto kit = store_.LoadImage("atlas/UIKit");
        kit_ = renderer_.CreateTexture(kit->width, kit->height, kit->pixels, true);
        // The atlas size in texels is the divisor that turns sprite areas into texture coordinates
        // in Sliced.
        kitSize_ = {static_cast<float>(kit->width), static_cast<float>(kit->height)};
        const auto sprites = store_.Atlas("atlas/UIKit");
        // Sprites are copied into the map by name, so Sliced does not depend on the list staying
        // alive. Of two sprites with the same name the later one would win.
        for (const SpriteInfo& sprite : *sprites) sprites_[sprite.name] = sprite;
        const auto backdrop = store_.LoadImage("textures/UI/Backdrop");
        backdrop_ = renderer_.CreateTexture(backdrop->width, backdrop->height, backdrop->pixels, true);
    }

    float Scale() const { return scale_; }
    Renderer& GetRenderer() { return renderer_; }

    // Later quads cover earlier ones, so the order of the calls is the stacking order: a plate
    // comes before its label, a track before its fill and its knob.
    void Draw() {
        renderer_.BeginFrame({27, 34, 38, 255});
        Quad(backdrop_, Pixels({0, 0, 640, 1136}), {0, 0, 1, 1}, {255, 255, 255, 255});
        Sliced("mask", {0, 0, 640, 1136});
        Sliced("dialog", {60, 300, 520, 420});
        Sliced("title_plate", {200, 276, 240, 56});
        Label("招募弟子", {200, 276, 240, 56}, 26, {0.106F, 0.133F, 0.149F, 1}, true);
        Sliced("close", {532, 290, 56, 56});
        Sliced("tab_on", {96, 360, 112, 52});
        Sliced("tab_off", {212, 360, 112, 52});
        Sliced("tab_off", {328, 360, 112, 52});
        Sliced("tab_off", {444, 360, 112, 52});
        Label("装备", {96, 360, 112, 52}, 22, {0.106F, 0.133F, 0.149F, 1}, false);
        Label("丹药", {212, 360, 112, 52}, 22, {0.647F, 0.69F, 0.675F, 1}, false);
        Label("功法", {328, 360, 112, 52}, 22, {0.647F, 0.69F, 0.675F, 1}, false);
        Label("材料", {444, 360, 112, 52}, 22, {0.647F, 0.69F, 0.675F, 1}, false);
        Sliced("red_dot", {520, 356, 20, 20});
        Sliced("divider", {100, 420, 440, 16});
        // Label tints glyph by glyph, which lets the coloured spans differ from the base colour
        // passed here.
        Label(
            "是否消耗<color=#3fe0c0>280灵石</color>招募一名弟子？再招募 3 次必得<color=#bc7cf2>紫色</color>品质，"
            "<b>突破成功</b>，晋入筑基四层。",
            {100, 440, 440, 100}, 22, {0.965F, 0.933F, 0.855F, 1}, false);
        Sliced("icon_coin", {110, 548, 60, 60});
        Sliced("icon_lingshi", {180, 548, 60, 60});
        Sliced("icon_settings", {250, 548, 60, 60});
        Sliced("icon_mail", {320, 548, 60, 60});
        Sliced("icon_back", {390, 548, 60, 60});
        Sliced("toggle_on", {470, 556, 84, 44});
        Sliced("knob", {512, 558, 40, 40});
        Sliced("slider_track", {110, 624, 330, 20});
        Sliced("slider_fill", {110, 624, 230, 20});
        // The knob spans 322 to 362 and so covers the end of the fill at 340. Both are centred on
        // y 634.
        Sliced("knob", {322, 614, 40, 40});
        Sliced("input_frame", {110, 656, 330, 48});
        Label("道号", {126, 656, 300, 48}, 22, {0.647F, 0.69F, 0.675F, 1}, false, HorizontalAlign::Left);
        Sliced("scroll_track", {540, 420, 12, 180});
        Sliced("scroll_thumb", {540, 450, 12, 60});
        Sliced("button_secondary", {110, 730, 200, 64});
        Sliced("button_primary", {330, 730, 200, 64});
        // The label's box is 60 high on a plate of 64, which puts the middle of the text 2 units
        // above the middle of the plate.
        Label("取消", {110, 730, 200, 60}, 26, {0.965F, 0.933F, 0.855F, 1}, false);
        Label("确定", {330, 730, 200, 60}, 26, {0.965F, 0.933F, 0.855F, 1}, false);
        Sliced("panel", {40, 860, 560, 110});
        Label("通关青岚谷  <color=#5fc872>进度 10/10</color>", {64, 880, 300, 70}, 22, {0.965F, 0.933F, 0.855F, 1},
              false, HorizontalAlign::Left);
        Sliced("button_disabled", {420, 885, 150, 60});
        Label("已领取", {420, 885, 150, 56}, 23, {0.8F, 0.82F, 0.8F, 1}, false);
        Sliced("list_row", {40, 990, 560, 80});
        Sliced("check_box", {60, 1010, 40, 40});
        Sliced("check_mark", {60, 1010, 40, 40});
        Label("自动使用蓝色装备", {110, 1000, 300, 60}, 22, {0.965F, 0.933F, 0.855F, 1}, false, HorizontalAlign::Left);
        Sliced("arrow_down", {540, 1020, 28, 20});
        Sliced("spinner", {288, 200, 64, 64});
        Sliced("toast", {120, 1080, 400, 48});
        Label("次数不足", {120, 1080, 400, 48}, 22, {0.965F, 0.933F, 0.855F, 1}, false);
        renderer_.EndFrame();
    }

    /// The area of a layout rectangle (y down from the top here, for brevity) in whole window pixels.
    PixelRect Pixels(Rect area) const {
        // Both edges are rounded and the size is their difference, so rectangles that share a
        // layout edge share a pixel edge. At scale 1.2 the tab at x 96, 112 wide, runs from 115.2
        // to 249.6, that is from 115 to 250, and is 135 wide; rounding the width by itself would
        // give 134. Top() is y plus height, which is the lower edge on the screen here.
        const int left = static_cast<int>(std::lround(area.x * scale_));
        const int top = static_cast<int>(std::lround(area.y * scale_));
        return {left, top, static_cast<int>(std::lround(area.Right() * scale_)) - left,
                static_cast<int>(std::lround(area.Top() * scale_)) - top};
    }

    /// Nine quads whose shared edges fall on the same whole pixels, so that no seam can open between them.
    void Sliced(const std::string& name, Rect area) {
        // A name the atlas lacks throws std::out_of_range instead of leaving a hole in the
        // picture.
        const SpriteInfo& sprite = sprites_.at(name);
        const PixelRect target = Pixels(area);
        // Borders are stored as left, bottom, right, top, in atlas texels, and one texel counts as
        // one layout unit when they are scaled below.
        const float left = sprite.border[0], bottom = sprite.border[1], right = sprite.border[2],
                    top = sprite.border[3];
        // The four cut positions across. Borders keep their scaled size and the middle takes what
        // is left. For a border of 56 and the dialog at scale 1.6875, the edges 101 and 979 and a
        // border of 94.5, rounded to 95, give 101, 196, 884 and 979.
        const int xs[] = {target.x, target.x + static_cast<int>(std::lround(left * scale_)),
                          target.x + target.width - static_cast<int>(std::lround(right * scale_)),
                          target.x + target.width};
        const int ys[] = {target.y, target.y + static_cast<int>(std::lround(top * scale_)),
                          target.y + target.height - static_cast<int>(std::lround(bottom * scale_)),
                          target.y + target.height};
        // The matching cuts in the atlas stay unscaled. Rows are counted from the top, as in the
        // window, so the top border comes first in both lists.
        const float us[] = {static_cast<float>(sprite.area.x), sprite.area.x + left,
                            sprite.area.x + sprite.area.width - right,
                            static_cast<float>(sprite.area.x + sprite.area.width)};
        const float vs[] = {static_cast<float>(sprite.area.y), sprite.area.y + top,
                            sprite.area.y + sprite.area.height - bottom,
                            static_cast<float>(sprite.area.y + sprite.area.height)};
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                const PixelRect part{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
                // A sprite without borders has empty outer columns and rows and comes down to its
                // one middle quad. Where the borders are wider than the target, the middle would
                // get a negative size and is left out as well.
                if (part.width <= 0 || part.height <= 0) continue;
                const Rect uv{us[column] / kitSize_.x, vs[row] / kitSize_.y, (us[column + 1] - us[column]) / kitSize_.x,
                              (vs[row + 1] - vs[row]) / kitSize_.y};
                Quad(kit_, part, uv, {255, 255, 255, 255});
            }
        }
    }

private:
    void Quad(TextureId texture, PixelRect target, Rect uv, Color32 color) {
        const float x = static_cast<float>(target.x);
        const float y = static_cast<float>(target.y);
        const float r = static_cast<float>(target.x + target.width);
        const float b = static_cast<float>(target.y + target.height);
        // The corners go round from the upper left, and the two triangles share the diagonal from
        // corner 0 to corner 2. Positions are pixel edges, so a quad ending at x 196 and one
        // starting there touch without overlapping.
        const Vertex corners[] = {{{x, y}, {uv.x, uv.y}, color},
                                  {{r, y}, {uv.Right(), uv.y}, color},
                                  {{r, b}, {uv.Right(), uv.Top()}, color},
                                  {{x, b}, {uv.x, uv.Top()}, color}};
        const int indices[] = {0, 1, 2, 0, 2, 3};
        renderer_.DrawTriangles(texture, corners, indices);
    }

    void Label(std::string_view text, Rect box, float size, Color color, bool bold,
               HorizontalAlign align = HorizontalAlign::Center) {
        const TextStyle style{.fontSize = size,
                              .color = color,
                              .bold = bold,
                              .align = align,
                              .verticalAlign = VerticalAlign::Middle,
                              .lineSpacing = 1.15F};
        const PixelRect origin = Pixels(box);
        // Layout gets the box in layout units together with the scale. The glyph areas it returns
        // are in layout units too, relative to the box's upper left corner, hence the scaling and
        // the added origin below.
        const auto laidOut = text_->Layout(text, style, {box.width, box.height}, scale_, renderer_);
        for (const PlacedGlyph& glyph : laidOut.glyphs) {
            const PixelRect target{origin.x + static_cast<int>(std::lround(glyph.area.x * scale_)),
                                   origin.y + static_cast<int>(std::lround(glyph.area.y * scale_)),
                                   static_cast<int>(std::lround(glyph.area.width * scale_)),
                                   static_cast<int>(std::lround(glyph.area.height * scale_))};
            // The cast cuts off the fraction: 0.133 times 255 is 33.915 and becomes 33. Components
            // must stay within 0 to 1, since converting a float that does not fit the byte is
            // undefined.
            const Color32 tint{
                static_cast<std::uint8_t>(glyph.color.r * 255), static_cast<std::uint8_t>(glyph.color.g * 255),
                static_cast<std::uint8_t>(glyph.color.b * 255), static_cast<std::uint8_t>(glyph.color.a * 255)};
            Quad(glyph.texture, target, glyph.uv, tint);
        }
    }

    PackedAssetStore store_ = PackedAssetStore::BuiltIn();
    std::unique_ptr<FreeTypeTextEngine> text_ = FreeTypeTextEngine::Open();
    // Has to be declared before renderer_, which refers to the renderer this window hands out:
    // members are initialised in the order of declaration, whatever the order in the constructor's
    // list.
    std::unique_ptr<Window> window_;
    Renderer& renderer_;
    float scale_;
    TextureId kit_ = kNoTexture;
    Vec2 kitSize_;
    TextureId backdrop_ = kNoTexture;
    std::map<std::string, SpriteInfo> sprites_;
};

// Pixels are stored row by row. Nothing checks the range, so x and y must lie inside the image.
std::uint32_t At(const Image& image, int x, int y) {
    return image.pixels[static_cast<std::size_t>(y * image.width + x)];
}

// Adds up the distances of the three low bytes and leaves out the top one, alpha. The result runs
// from 0 to 765; 0xFF0A141E against 0xFF0C1419 gives 5 + 0 + 2 = 7. The bytes become signed before
// the subtraction, which would otherwise wrap round.
int Difference(std::uint32_t a, std::uint32_t b) {
    int total = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        total += std::abs(static_cast<int>((a >> shift) & 0xFFU) - static_cast<int>((b >> shift) & 0xFFU));
    }
    return total;
}

// The parameter is the window's width and height in pixels.
class UiKitPictureTest : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(UiKitPictureTest, NineSlicedFramesShowNoSeams) {
    const auto [width, height] = GetParam();
    UiKitPicture picture(width, height);
    const base::TemporaryFolder folder;
    const char* keep = std::getenv("CLOUDSTAIR_PICTURES");
    // Without the variable the picture goes to the temporary folder. The window size in the name
    // keeps the runs from overwriting each other's picture.
    const auto file = (keep ? std::filesystem::path(keep) : folder.Path()) /
                      ("uikit-" + std::to_string(width) + "x" + std::to_string(height) + ".png");
    picture.Draw();
    ASSERT_TRUE(picture.GetRenderer().SavePng(file));

    // A dialog alone: across its stretched middle, every slice edge meets its neighbour without a visible line.
    const Rect area{60, 300, 520, 420};
    // A frame with nothing but the dialog keeps the tabs and texts of the full screen away from
    // the sampled lines, where they would count as differences.
    picture.GetRenderer().BeginFrame({27, 34, 38, 255});
    picture.Sliced("dialog", area);
    picture.GetRenderer().EndFrame();
    ASSERT_TRUE(picture.GetRenderer().SavePng(folder.Path() / "dialog.png"));
    const auto image = ReadImageFile(folder.Path() / "dialog.png");
    ASSERT_TRUE(image);
    const PixelRect dialog = picture.Pixels(area);
    // Rounded just as Sliced rounds its borders, so that the probes hit the slice edges exactly.
    // The 56 has to agree with the dialog sprite's border in the atlas; otherwise the probes would
    // compare pixels inside one slice.
    const int border = static_cast<int>(std::lround(56 * picture.Scale()));
    const int row = dialog.y + dialog.height / 2;
    // Each edge is the first pixel of the slice to its right, and edge - 1 the last one of the
    // slice to its left. At scale 1 the edges are 116 and 524. The limit of 12 is for all three
    // channels together and leaves room for soft shading.
    for (const int edge : {dialog.x + border, dialog.x + dialog.width - border}) {
        EXPECT_LE(Difference(At(*image, edge - 1, row), At(*image, edge, row)), 12) << "at x " << edge;
    }
    const int column = dialog.x + dialog.width / 2;
    for (const int edge : {dialog.y + border, dialog.y + dialog.height - border}) {
        EXPECT_LE(Difference(At(*image, column, edge - 1), At(*image, column, edge)), 12) << "at y " << edge;
    }
}

// The scales are 1, 1.6875 and 1.2. The last two put most layout edges on fractions of a pixel,
// where the rounding decides whether slices meet.
INSTANTIATE_TEST_SUITE_P(WindowSizes, UiKitPictureTest,
                         ::testing::Values(std::pair{640, 1136}, std::pair{1080, 2340}, std::pair{768, 1024}));

}  // namespace
}  // namespace engine
