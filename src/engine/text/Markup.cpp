/*
 * Turns UTF-8 text into a flat list of characters, each with its final colour and weight. The text
 * is decoded to code points first, then read left to right: a recognised tag changes the current
 * look and yields no character, while whatever fails the tests falls through and is kept as text.
 */
#include "engine/text/Markup.h"

#include <optional>

#include "base/Strings.h"

namespace engine {
namespace {

std::optional<int> HexDigit(char32_t c) {
    if (c >= '0' && c <= '9') return static_cast<int>(c - '0');
    if (c >= 'a' && c <= 'f') return static_cast<int>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F') return static_cast<int>(c - 'A' + 10);
    return std::nullopt;
}

char32_t Lower(char32_t c) {
    return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c;
}

/// Whether `text` holds `word` at `at`, ignoring letter case.
bool HasAt(const std::u32string& text, std::size_t at, std::u32string_view word) {
    // Only the text is lowered, so `word` must be given in lower case.
    if (at + word.size() > text.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (Lower(text[at + i]) != word[i]) return false;
    }
    return true;
}

/// The colour of `<color=#rrggbb>` at `at`, and the tag's length.
std::optional<std::pair<Color, std::size_t>> ColorTag(const std::u32string& text, std::size_t at, float alpha) {
    constexpr std::u32string_view opening = U"<color=#";
    // The 7 are six digits and the closing bracket; checking the length here keeps the reads below
    // inside the text.
    if (!HasAt(text, at, opening) || at + opening.size() + 7 > text.size()) return std::nullopt;
    const std::size_t digits = at + opening.size();
    if (text[digits + 6] != '>') return std::nullopt;
    float channels[3];
    for (int i = 0; i < 3; ++i) {
        const auto high = HexDigit(text[digits + 2 * i]);
        const auto low = HexDigit(text[digits + 2 * i + 1]);
        if (!high || !low) return std::nullopt;
        // For ff8000 the channels become 255 / 255 = 1, 128 / 255 = about 0.5, and 0.
        channels[i] = static_cast<float>(*high * 16 + *low) / 255.0F;
    }
    return std::pair{Color{channels[0], channels[1], channels[2], alpha}, opening.size() + 7};
}

}  // namespace

std::vector<StyledCharacter> ParseMarkup(std::string_view text, const TextStyle& style) {
    const std::u32string codes = base::DecodeUtf8(text);
    std::vector<StyledCharacter> characters;
    characters.reserve(codes.size());
    // The style's own colour lies at the bottom and is never popped, so back() is valid
    // throughout. Colour and bold are tracked apart, so their tags may close in either order.
    std::vector<Color> colors{style.color};
    int boldDepth = 0;
    for (std::size_t at = 0; at < codes.size();) {
        if (style.richText && codes[at] == '<') {
            if (const auto tag = ColorTag(codes, at, style.color.a)) {
                colors.push_back(tag->first);
                at += tag->second;
                continue;
            }
            if (HasAt(codes, at, U"</color>") && colors.size() > 1) {
                colors.pop_back();
                at += 8;
                continue;
            }
            if (HasAt(codes, at, U"<b>")) {
                ++boldDepth;
                at += 3;
                continue;
            }
            if (HasAt(codes, at, U"</b>") && boldDepth > 0) {
                --boldDepth;
                at += 4;
                continue;
            }
        }
        // A style that is bold stays bold whatever the tags say, since they only count depth.
        characters.push_back({codes[at], colors.back(), style.bold || boldDepth > 0});
        ++at;
    }
    return characters;
}

}  // namespace engine
