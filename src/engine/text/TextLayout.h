#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"
#include "engine/render/Renderer.h"

namespace engine {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };
/// What happens to text that is wider or taller than its box.
enum class TextOverflow { Wrap, Overflow };

/// How a label sets its text. Sizes are in layout units.
struct TextStyle {
    float fontSize = 24;
    Color color;
    bool bold = false;
    /// Whether `<color=#rrggbb>`, `</color>`, `<b>` and `</b>` (any letter case) are markup or plain text.
    bool richText = true;
    HorizontalAlign align = HorizontalAlign::Left;
    VerticalAlign verticalAlign = VerticalAlign::Top;
    TextOverflow overflow = TextOverflow::Wrap;
    float lineSpacing = 1;
    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

/// One glyph placed in its box: `area` in layout units from the box's upper-left corner, y down.
struct PlacedGlyph {
    Rect area;
    Rect uv;
    TextureId texture = kNoTexture;
    Color color;
};

struct LaidOutText {
    std::vector<PlacedGlyph> glyphs;
    /// The size that the whole text needs at the given width.
    Vec2 size;
    int lineCount = 0;
};

/// Measures, wraps and rasterises text with the game's font. Lines break between Chinese characters and at spaces,
/// never before closing punctuation. Measuring needs no renderer, so a label knows its preferred size as soon as its
/// text is set, even while inactive; glyphs are rasterised at the pixel size they are drawn at, so text is sharp at
/// any window size. Main thread only.
class TextEngine {
public:
    virtual ~TextEngine() = default;

    /// The size the text needs; `wrapWidth` <= 0 means one line per line break.
    virtual Vec2 Measure(std::string_view text, const TextStyle& style, float wrapWidth) = 0;
    /// Places the glyphs in a box of `boxSize` units, rasterised at `pixelsPerUnit`, on `renderer`'s glyph pages.
    virtual LaidOutText Layout(std::string_view text, const TextStyle& style, Vec2 boxSize, float pixelsPerUnit,
                               Renderer& renderer) = 0;
    /// Forgets the glyph pages of `renderer` (it is going away or the window scale changed).
    virtual void DropGlyphs(Renderer& renderer) = 0;
    /// Grows whenever glyphs were given up, so that text laid out before must be laid out again.
    virtual unsigned long long GlyphGeneration() const { return 0; }
    /// Frees the glyph pages given up during the frame that `renderer` has just presented, whose visible graphics drew
    /// from the textures `shown`.
    virtual void EndFrame(Renderer& /*renderer*/, std::span<const TextureId> /*shown*/) {}
};

}  // namespace engine
