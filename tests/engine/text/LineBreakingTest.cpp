/*
 * Checks how BreakLines cuts text into lines, given one advance per character and a width to fit.
 * Wrap makes every character 1 wide and turns the returned ranges back into text for the table of
 * cases, while the blanks test compares the ranges and widths themselves.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/Strings.h"
#include "engine/text/LineBreaking.h"

namespace engine {
namespace {

/// Breaks `text`, where every character is 1 wide, and gives the lines as text.
std::vector<std::string> Wrap(std::string_view text, float width) {
    // Advances and line ranges count code points, so the text is decoded first: 云 is three bytes
    // in UTF-8 but one entry here.
    const std::u32string codes = base::DecodeUtf8(text);
    const std::vector<float> advances(codes.size(), 1.0F);
    std::vector<std::string> lines;
    for (const TextLine& line : BreakLines(codes, advances, width)) {
        lines.push_back(base::EncodeUtf8(std::u32string_view(codes).substr(line.begin, line.end - line.begin)));
    }
    return lines;
}

struct Case {
    const char* text;
    float width;
    std::vector<std::string> lines;
};

TEST(LineBreaking, FollowsTheRulesOfChineseAndOfSpaces) {
    // A width of 0 turns wrapping off. "Level 10 " fits in 8 because its last blank isn't counted;
    // at 7 the 10 moves down whole.
    const Case cases[] = {
        {"", 4, {}},
        {"云阶之上", 0, {"云阶之上"}},
        {"云阶之上有仙人", 4, {"云阶之上", "有仙人"}},
        // A closing mark never starts a line: it takes the character before it along.
        {"突破成功，晋入筑基", 4, {"突破成", "功，晋入", "筑基"}},
        {"是否消耗灵石？", 6, {"是否消耗灵", "石？"}},
        {"他说：“好。”", 5, {"他说：", "“好。”"}},
        // An opening mark never ends a line.
        {"获得《太虚真诀》", 3, {"获得", "《太虚", "真诀》"}},
        {"one two three", 8, {"one two ", "three"}},
        {"Level 10 达成", 8, {"Level 10 ", "达成"}},
        {"Level 10 达成", 7, {"Level ", "10 达成"}},
        {"abcdefghij", 4, {"abcd", "efgh", "ij"}},
        {"第一行\n第二行", 10, {"第一行", "第二行"}},
        {"末行\n", 10, {"末行", ""}},
        {"进度10/10", 5, {"进度", "10/10"}},
    };
    for (const Case& c : cases) EXPECT_EQ(Wrap(c.text, c.width), c.lines) << c.text << " in " << c.width;
}

TEST(LineBreaking, TrailingBlanksTakeNoWidth) {
    const std::u32string codes = U"ab  cd";
    const std::vector<float> advances(codes.size(), 2.0F);
    // Four characters take 8 and a fifth would make 10, past 9. The last number of a TextLine
    // leaves the blanks out: 2 × 2 = 4.
    const auto lines = BreakLines(codes, advances, 9);
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines[0], (TextLine{0, 4, 4}));
    EXPECT_EQ(lines[1], (TextLine{4, 6, 4}));
}

TEST(LineBreaking, PunctuationWithNothingBeforeItHangsPastTheEdge) {
    EXPECT_EQ(Wrap("好。。", 1), (std::vector<std::string>{"好。。"}));
}

}  // namespace
}  // namespace engine
