#pragma once

#include <string>

#include "base/Strings.h"
#include "engine/text/TextLayout.h"

namespace test {

/// Lays text out as a row of squares, one a character and as wide as the font size, wrapping at the box's width and
/// at line breaks. Enough for the scene's tests to see sizes and glyph quads without a font.
class FakeTextEngine : public engine::TextEngine {
public:
    engine::Vec2 Measure(std::string_view text, const engine::TextStyle& style, float wrapWidth) override {
        return Place(text, style, wrapWidth, nullptr).size;
    }
    engine::LaidOutText Layout(std::string_view text, const engine::TextStyle& style, engine::Vec2 boxSize, float,
                               engine::Renderer& renderer) override {
        if (page_ == engine::kNoTexture) page_ = renderer.CreateTexture(64, 64, {}, true);
        ++layouts;
        return Place(text, style, style.overflow == engine::TextOverflow::Wrap ? boxSize.x : 0, &page_);
    }
    void DropGlyphs(engine::Renderer&) override { page_ = engine::kNoTexture; }

    int layouts = 0;

private:
    static engine::LaidOutText Place(std::string_view text, const engine::TextStyle& style, float wrapWidth,
                                     const engine::TextureId* page) {
        engine::LaidOutText out;
        const float size = style.fontSize;
        float x = 0;
        float y = 0;
        float widest = 0;
        int lines = text.empty() ? 0 : 1;
        for (const char32_t c : base::DecodeUtf8(text)) {
            if (c == U'\n' || (wrapWidth > 0 && x + size > wrapWidth + 0.01F && x > 0)) {
                x = 0;
                y += size;
                ++lines;
                if (c == U'\n') continue;
            }
            if (page) out.glyphs.push_back({{x, y, size, size}, {0, 0, 1, 1}, *page, style.color});
            x += size;
            widest = std::max(widest, x);
        }
        out.size = {widest, static_cast<float>(lines) * size};
        out.lineCount = lines;
        return out;
    }

    engine::TextureId page_ = engine::kNoTexture;
};

}  // namespace test
