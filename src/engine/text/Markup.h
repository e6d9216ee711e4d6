#pragma once

#include <string_view>
#include <vector>

#include "engine/Geometry.h"
#include "engine/text/TextLayout.h"

namespace engine {

/// One character of a label's text with the look that its markup gives it.
struct StyledCharacter {
    char32_t code = 0;
    Color color;
    bool bold = false;
    friend bool operator==(const StyledCharacter&, const StyledCharacter&) = default;
};

/// Reads `<color=#rrggbb>`, `</color>`, `<b>` and `</b>` in any letter case when the style takes rich text; they nest,
/// and a colour keeps the style's alpha. Anything else that looks like a tag, and a closing tag with nothing open, is
/// plain text, so that a player's name with angle brackets shows as it was typed.
std::vector<StyledCharacter> ParseMarkup(std::string_view text, const TextStyle& style);

}  // namespace engine
