/*
 * Pins down how option strings such as a=1&b=2 are parsed, saved and read as typed values.
 */
#include <gtest/gtest.h>

#include "base/Numbers.h"
#include "ui/base/PageOptions.h"

namespace {

using PELQ::PageOptions;

std::string Pairs(const PageOptions& options) {
    std::string text;
    for (const auto& [key, value] : options.All()) text += "[" + key + ":" + value + "]";
    return text;
}

TEST(PageOptions, ParsesItemsAtEveryAmpersandAndCutsAtEveryEquals) {
    // Empty items are skipped, and an item with no equals sign is dropped. In a=1=2 only the first
    // two parts count. A later duplicate wins, an empty key or value is kept, and keys differ by
    // case.
    const struct {
        const char* text;
        const char* pairs;
    } cases[] = {
        {"a=1&&b=2", "[a:1][b:2]"},
        {"a=1=2", "[a:1]"},
        {"flag", ""},
        {"a=1&a=2", "[a:2]"},
        {"", ""},
        {"a=&=b", "[a:][:b]"},
        {"x=1&y=2&", "[x:1][y:2]"},
        {"A=1&a=2", "[A:1][a:2]"},
    };
    for (const auto& c : cases) {
        PageOptions options;
        options.Parse(c.text);
        EXPECT_EQ(Pairs(options), c.pairs) << c.text;
    }
}

TEST(PageOptions, SavedFormEndsWithTheSeparatorAndParsesBackTheSame) {
    PageOptions options;
    options.Parse("a=1");
    options.Set("b", "2");
    EXPECT_EQ(options.Save(), "a=1&b=2&");
    PageOptions again;
    again.Parse(options.Save());
    EXPECT_EQ(Pairs(again), Pairs(options));
    EXPECT_EQ(PageOptions().Save(), "");
}

TEST(PageOptions, TypedGettersReadTheirValuesAndTreatAbsentKeysAsZeroOrDefault) {
    PageOptions options;
    // Only the word true counts as true, in either case and with blanks around it; 1 does not. A
    // default applies just to a missing key, so f stays false though its default is true.
    options.Parse("t=TRUE&u= true &one=1&f=False&n=-42&big=9000000000&word=abc");
    EXPECT_TRUE(options.GetBool("t", false));
    EXPECT_TRUE(options.GetBool("u", false));
    EXPECT_FALSE(options.GetBool("one", false));
    EXPECT_FALSE(options.GetBool("f", true));
    EXPECT_FALSE(options.GetBool("missing", false));
    EXPECT_TRUE(options.GetBool("missing", true));
    EXPECT_EQ(options.GetInt("n"), -42);
    EXPECT_EQ(options.GetInt("missing"), 0);
    EXPECT_EQ(options.GetLong("big"), 9000000000LL);
    EXPECT_EQ(options.GetLong("missing"), 0);
    EXPECT_EQ(options.Get("missing"), "");
    // 9000000000 is beyond 2147483647, the largest 32-bit int, so GetInt throws where GetLong
    // reads it.
    EXPECT_THROW(options.GetInt("big"), base::FormatError);
    EXPECT_THROW(options.GetInt("word"), base::FormatError);
}

}  // namespace
