/*
 * Splits text into lines in one pass over the characters, working from their advances alone.
 * Prefix sums give the width of any stretch, and the pass remembers the latest place where a line
 * may end. When a character no longer fits, the line is closed at that place and the rest opens
 * the next one.
 */
#include "engine/text/LineBreaking.h"

#include <algorithm>
#include <string_view>

namespace engine {
namespace {

constexpr std::u32string_view kClosing = U"，。、；：？！）》」』】〕〉〗〙〛”’…‥·・ー～—%,.;:!?)]}>、｡､";
constexpr std::u32string_view kOpening = U"（《「『【〔〈〖〘〚“‘([{<";

// The ideographic space 0x3000 also lies in the wide range, so blanks must be tested first: a line
// breaks after it, never before.
bool IsBlank(char32_t c) {
    return c == ' ' || c == '\t' || c == 0x3000;
}

// Reads text[i - 1], so i must be at least 1.
bool BreakAllowedBefore(std::span<const char32_t> text, std::size_t i) {
    const char32_t before = text[i - 1];
    const char32_t at = text[i];
    if (IsBlank(at) || IsClosingPunctuation(at) || IsOpeningPunctuation(before)) return false;
    return IsBlank(before) || IsWideCharacter(before) || IsWideCharacter(at);
}

}  // namespace

bool IsWideCharacter(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

bool IsClosingPunctuation(char32_t c) {
    return kClosing.find(c) != std::u32string_view::npos;
}

bool IsOpeningPunctuation(char32_t c) {
    return kOpening.find(c) != std::u32string_view::npos;
}

std::vector<TextLine> BreakLines(std::span<const char32_t> text, std::span<const float> advances, float wrapWidth) {
    const std::size_t count = std::min(text.size(), advances.size());
    std::vector<float> before(count + 1, 0);
    for (std::size_t i = 0; i < count; ++i) before[i + 1] = before[i] + advances[i];

    std::vector<TextLine> lines;
    auto emit = [&](std::size_t begin, std::size_t end) {
        std::size_t visibleEnd = end;
        while (visibleEnd > begin && IsBlank(text[visibleEnd - 1])) --visibleEnd;
        lines.push_back({static_cast<int>(begin), static_cast<int>(end), before[visibleEnd] - before[begin]});
    };
    auto lastBreakIn = [&](std::size_t begin, std::size_t end) {
        for (std::size_t i = end; i > begin; --i) {
            if (BreakAllowedBefore(text, i)) return i;
        }
        return begin;
    };

    std::size_t lineStart = 0;
    std::size_t lastBreak = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (text[i] == '\n') {
            emit(lineStart, i);
            lineStart = lastBreak = i + 1;
            continue;
        }
        if (i > lineStart && BreakAllowedBefore(text, i)) lastBreak = i;
        // A blank never overflows but hangs past the edge, and a line's first character stays even
        // when it alone is too wide, so wrapping makes no empty line.
        const bool overflows =
            wrapWidth > 0 && i > lineStart && !IsBlank(text[i]) && before[i + 1] - before[lineStart] > wrapWidth;
        if (!overflows) continue;
        // With advances of 10 and a width of 20, two ideographs and a comma reach 30 at the comma;
        // the last break is 1, giving [0, 1) and [1, 3).
        if (lastBreak > lineStart) {
            emit(lineStart, lastBreak);
            lineStart = lastBreak;
        } else if (!IsClosingPunctuation(text[i])) {
            emit(lineStart, i);
            lineStart = i;
        } else {
            // Nothing before it may end the line, so the punctuation hangs past the edge.
            continue;
        }
        lastBreak = lastBreakIn(lineStart, i);
    }
    // A final newline opens one more, empty line; empty text gives no line at all.
    if (lineStart < count || (count > 0 && text[count - 1] == '\n')) emit(lineStart, count);
    return lines;
}

}  // namespace engine
