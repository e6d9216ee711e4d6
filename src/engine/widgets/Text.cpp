/*
 * Turns a styled string into glyph quads: the application's text engine measures it, and the draw
 * context's lays it out. Fill keeps the last layout with the key it was made from, and lays out
 * again only when the key differs. It also notes the engine's glyph generation, which Outdated
 * compares with the current one to tell when the mesh no longer matches the glyphs.
 */
#include "engine/widgets/Text.h"

#include "base/Strings.h"
#include "engine/frame/Application.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

/// Takes away `<color=...>`, `</color>`, `<b>` and `</b>` in any letter case.
std::string StripMarkup(std::string_view text) {
    std::string plain;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            // An opening bracket that is never closed is plain text and stays.
            const std::size_t end = text.find('>', i);
            if (end != std::string_view::npos) {
                const std::string tag = base::ToLower(text.substr(i + 1, end - i - 1));
                if (tag == "b" || tag == "/b" || tag == "/color" || tag.starts_with("color=")) {
                    i = end + 1;
                    continue;
                }
            }
        }
        // An unknown tag is kept: only its bracket is copied here and the scan goes on from the
        // next character, so a known tag that opens inside it is still found.
        plain += text[i++];
    }
    return plain;
}

}  // namespace

Text::Text() {
    // Pointer hits pass through a label by default, so it does not take the taps meant for what
    // lies behind it.
    SetRaycastTarget(false);
}

void Text::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    MarkDirty();
}

std::string Text::PlainText() const {
    return style_.richText ? StripMarkup(text_) : text_;
}

void Text::SetStyle(const TextStyle& style) {
    style_ = style;
    MarkDirty();
}

void Text::SetFontSize(float size) {
    style_.fontSize = size;
    MarkDirty();
}

void Text::SetAlign(HorizontalAlign align) {
    style_.align = align;
    MarkDirty();
}

TextStyle Text::EffectiveStyle() const {
    // Alpha applies to every glyph, markup colours included, so the engine sets them opaque.
    TextStyle style = style_;
    const Color color = GetColor();
    // Fill multiplies the real alpha in afterwards, so a fade leaves the layout key equal and the
    // layout is reused.
    style.color = {color.r, color.g, color.b, 1};
    return style;
}

Vec2 Text::PreferredSize() const {
    TextEngine* engine = App().Text();
    if (!engine || text_.empty()) return {0, 0};
    // Wrapped text is measured against the box's current width, so that must be set first. Other
    // text passes 0, as PreferredWidth does for the unwrapped width.
    const float width = style_.overflow == TextOverflow::Wrap ? Owner().Size().x : 0;
    return engine->Measure(text_, EffectiveStyle(), width);
}

float Text::PreferredWidth() const {
    TextEngine* engine = App().Text();
    if (!engine || text_.empty()) return 0;
    return engine->Measure(text_, EffectiveStyle(), 0).x;
}

void Text::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Value("text", text_);
    fields.Value("fontSize", style_.fontSize);
    fields.Value("bold", style_.bold);
    fields.Value("richText", style_.richText);
    fields.Enum(
        "align", style_.align,
        {{"left", HorizontalAlign::Left}, {"center", HorizontalAlign::Center}, {"right", HorizontalAlign::Right}});
    fields.Enum("verticalAlign", style_.verticalAlign,
                {{"top", VerticalAlign::Top}, {"middle", VerticalAlign::Middle}, {"bottom", VerticalAlign::Bottom}});
    fields.Enum("overflow", style_.overflow, {{"wrap", TextOverflow::Wrap}, {"overflow", TextOverflow::Overflow}});
    fields.Value("lineSpacing", style_.lineSpacing);
}

bool Text::Outdated(const DrawContext& context) const {
    return context.text && context.text->GlyphGeneration() != glyphGeneration_;
}

void Text::Fill(Mesh& mesh, const DrawContext& context) {
    if (!context.text || !context.renderer || text_.empty()) return;
    // Taken before the layout: glyphs given up during it leave this mesh outdated for the next frame.
    glyphGeneration_ = context.text->GlyphGeneration();
    const Rect area = Owner().LocalRect();
    LayoutKey key{text_,           EffectiveStyle(), {area.width, area.height}, context.pixelsPerUnit, glyphGeneration_,
                  context.renderer};
    // The key holds everything given to Layout plus the glyph generation, so a new generation
    // forces a new layout even when text, style and box are the same.
    if (!laidOutFrom_ || !(*laidOutFrom_ == key)) {
        laidOut_ = context.text->Layout(key.text, key.style, key.boxSize, key.pixelsPerUnit, *context.renderer);
        // Moved only after Layout has read the key's text and style.
        laidOutFrom_ = std::move(key);
    }
    // In a box whose top is at 50, a glyph placed 10 down and 12 high spans 28 to 40.
    for (const PlacedGlyph& glyph : laidOut_.glyphs) {
        // Glyphs are placed from the box's upper-left corner, y down.
        const Rect quad{area.x + glyph.area.x, area.Top() - glyph.area.y - glyph.area.height, glyph.area.width,
                        glyph.area.height};
        Color color = glyph.color;
        color.a *= GetColor().a;
        mesh.AddQuad(quad, glyph.uv, color, glyph.texture);
    }
}

}  // namespace engine
