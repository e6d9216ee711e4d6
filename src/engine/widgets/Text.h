#pragma once

#include <optional>
#include <string>

#include "engine/draw/Graphic.h"
#include "engine/text/TextLayout.h"

namespace engine {

/// A label, set by the text engine in its rectangle. It knows its preferred size as soon as its text is set, even
/// while inactive; the colour of the graphic is the text's colour. It takes no hits unless asked.
class Text : public Graphic {
public:
    Text();

    const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    /// The text without its markup, as a player reads it.
    std::string PlainText() const;

    const TextStyle& Style() const { return style_; }
    void SetStyle(const TextStyle& style);
    void SetFontSize(float size);
    void SetAlign(HorizontalAlign align);

    /// The size the text needs, wrapped at the rectangle's width when it wraps.
    Vec2 PreferredSize() const;
    float PreferredWidth() const;
    float PreferredHeight() const { return PreferredSize().y; }

    void Describe(Fields& fields) override;

protected:
    void Fill(Mesh& mesh, const DrawContext& context) override;
    bool Outdated(const DrawContext& context) const override;

private:
    TextStyle EffectiveStyle() const;

    /// What the last layout was made from: while none of it changes, a rebuilt mesh (a fade, a move of the box)
    /// places the same glyphs again without shaping the text anew.
    struct LayoutKey {
        std::string text;
        TextStyle style;
        Vec2 boxSize;
        float pixelsPerUnit = 0;
        unsigned long long glyphGeneration = 0;
        const Renderer* renderer = nullptr;
        friend bool operator==(const LayoutKey&, const LayoutKey&) = default;
    };

    std::string text_;
    TextStyle style_;
    unsigned long long glyphGeneration_ = 0;
    std::optional<LayoutKey> laidOutFrom_;
    LaidOutText laidOut_;
};

}  // namespace engine
