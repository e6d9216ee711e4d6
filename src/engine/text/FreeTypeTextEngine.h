#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/text/Markup.h"
#include "engine/text/TextLayout.h"

namespace engine {

/// The font files of the game's typeface, LXGW WenKai.
struct FontFiles {
    std::filesystem::path regular;
    /// The regular face stands in when there is no bold one.
    std::filesystem::path bold;
};

/// Where the typeface is installed (Debian's fonts-lxgw-wenkai), or nothing.
std::optional<FontFiles> FindGameFont();

/// The text engine on FreeType. Layout happens in layout units with the font's unhinted advances, so that a text
/// measures the same whatever the window's scale; only the glyph pictures depend on the scale. They are rasterised at
/// the pixel size they are drawn at and kept on shelf-packed glyph pages, one set a renderer. The pages are bounded:
/// when a frame needs a page beyond the limit (as while a window is being resized, each size bringing its own glyphs),
/// all glyphs are given up and the texts lay themselves out again; the pages go at the end of that frame, once
/// nothing draws from them. The same happens when one of several pages has not been on the screen for a while (it
/// holds the glyphs of pages that were closed), and when every one of several pages has shown for longer (the numbers
/// of a fight that changed while a page was open lie among that page's glyphs), so that what is shown comes to lie on
/// as few pages as it needs.
class FreeTypeTextEngine final : public TextEngine {
public:
    /// Finds the game's font; throws DeviceError, with a message for the player, when it is not installed.
    static std::unique_ptr<FreeTypeTextEngine> Open();

    /// Throws DeviceError when a file is not a font.
    explicit FreeTypeTextEngine(const FontFiles& files);
    ~FreeTypeTextEngine() override;
    FreeTypeTextEngine(const FreeTypeTextEngine&) = delete;
    FreeTypeTextEngine& operator=(const FreeTypeTextEngine&) = delete;

    Vec2 Measure(std::string_view text, const TextStyle& style, float wrapWidth) override;
    LaidOutText Layout(std::string_view text, const TextStyle& style, Vec2 boxSize, float pixelsPerUnit,
                       Renderer& renderer) override;
    void DropGlyphs(Renderer& renderer) override;
    unsigned long long GlyphGeneration() const override { return generation_; }
    void EndFrame(Renderer& renderer, std::span<const TextureId> shown) override;

    /// Glyph pages of 1024 x 256 pixels that a renderer keeps at most, unless one frame alone needs more.
    static constexpr int kMaximumPages = 24;
    /// Drawn frames (ten seconds of a fight) after which a page that none of them showed, while there are others, has
    /// the glyphs given up and laid out anew.
    static constexpr int kUnshownPageFrames = 300;
    /// Drawn frames (half a minute of a fight) in a row in which every one of several pages showed, after which the
    /// glyphs are given up and the texts on the screen laid out anew on as few pages as they need. When that needed as
    /// many pages again, the next try waits twice as long, up to four times, until the screen needs more pages.
    static constexpr int kGatherFrames = 900;

private:
    struct Face;
    struct Shaped;
    struct GlyphPages;
    struct CachedGlyph;

    Shaped Shape(std::string_view text, const TextStyle& style, float wrapWidth);
    const CachedGlyph* Rasterise(Renderer& renderer, bool bold, unsigned glyphIndex, int pixelSize);
    /// Gives up every glyph of a renderer: its pages go at the end of the frame, and every text is laid out again.
    void GiveUp(GlyphPages& pages);

    struct Library;
    std::unique_ptr<Library> library_;
    std::unique_ptr<Face> regular_;
    std::unique_ptr<Face> bold_;
    std::unordered_map<Renderer*, std::unique_ptr<GlyphPages>> pages_;
    unsigned long long generation_ = 0;
};

}  // namespace engine
