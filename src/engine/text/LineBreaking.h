#pragma once

#include <span>
#include <vector>

namespace engine {

/// One line of wrapped text: the characters [begin, end), and the width they take without their trailing blanks.
struct TextLine {
    int begin = 0;
    int end = 0;
    float width = 0;
    friend bool operator==(const TextLine&, const TextLine&) = default;
};

/// Breaks text into lines no wider than `wrapWidth` (no limit when it is 0 or less), and at every "\n". A line may
/// break between two Chinese characters, between Chinese and other text, and after a blank, but never before closing
/// punctuation nor after opening punctuation: a comma takes the character before it to the next line. A word longer
/// than a whole line is cut where it must be.
std::vector<TextLine> BreakLines(std::span<const char32_t> text, std::span<const float> advances, float wrapWidth);

/// Characters that the line breaker treats as Chinese (ideographs, kana, hangul, full-width forms and CJK punctuation).
bool IsWideCharacter(char32_t c);
bool IsClosingPunctuation(char32_t c);
bool IsOpeningPunctuation(char32_t c);

}  // namespace engine
