/*
 * Pins down how the text of a table cell becomes a number, a string or a list. The parsers treat
 * bad input in different ways: whole numbers turn into -2 with a logged line, floating-point cells
 * throw, and lists of doubles end early. Log captures stand beside the values because -2 is also a
 * valid cell.
 */
#include <gmock/gmock.h>

#include "base/Numbers.h"
#include "data/DictTypeConvert.h"
#include "tests/support/LogCapture.h"

namespace PELQ {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(DictTypeConvert, IntegersAreCutAtThePointAndABadOneIsMinusTwoWithOneLine) {
    // The cell is cut at the point before parsing, so 7.95 gives 7 without rounding, x.5 logs just
    // x, and .5 leaves nothing to parse. A cell of -2 gives the same value as a failure, and the
    // empty log is what tells them apart. 2147483648 is one more than an int holds.
    const struct {
        std::string_view cell;
        int value;
        std::vector<std::string> log;
    } cases[] = {
        {"7.95", 7, {}},
        {"-3.2", -3, {}},
        {" 12 ", 12, {}},
        {"-2", -2, {}},
        {"", -2, {"错误表信息："}},
        {"abc", -2, {"错误表信息：abc"}},
        {"x.5", -2, {"错误表信息：x"}},
        {".5", -2, {"错误表信息："}},
        {"2147483648", -2, {"错误表信息：2147483648"}},
        {"1,000", -2, {"错误表信息：1,000"}},
    };
    for (const auto& c : cases) {
        // A new capture for each case keeps earlier error lines out of the comparison.
        const ::test::LogCapture log;
        EXPECT_EQ(DictTypeConvert::ParseInt(c.cell), c.value) << c.cell;
        EXPECT_EQ(log.Errors(), c.log) << c.cell;
    }
}

TEST(DictTypeConvert, LongsTakeWhatIntsCannot) {
    const ::test::LogCapture log;
    EXPECT_EQ(DictTypeConvert::ParseLong("2147483648"), 2147483648LL);
    EXPECT_EQ(DictTypeConvert::ParseLong("9.9"), 9);
    EXPECT_EQ(DictTypeConvert::ParseLong("nine"), -2);
    EXPECT_THAT(log.Errors(), ElementsAre("错误表信息：nine"));
}

TEST(DictTypeConvert, FloatingPointCellsParseWithoutTheLocaleAndABadOneThrows) {
    EXPECT_EQ(DictTypeConvert::ParseDouble("1.5e2"), 150.0);
    EXPECT_EQ(DictTypeConvert::ParseDouble(" -0.25 "), -0.25);
    EXPECT_EQ(DictTypeConvert::ParseFloat("0.1"), 0.1f);
    EXPECT_THROW(DictTypeConvert::ParseDouble(""), base::FormatError);
    EXPECT_THROW(DictTypeConvert::ParseDouble("1.5x"), base::FormatError);
    EXPECT_THROW(DictTypeConvert::ParseFloat("nan"), base::FormatError);
    // A group separator is no decimal point: "1,5" is refused, never read as 15.
    EXPECT_THROW(DictTypeConvert::ParseDouble("1,5"), base::FormatError);
    EXPECT_THROW(DictTypeConvert::ParseDouble("1,234.5"), base::FormatError);
}

TEST(DictTypeConvert, StringsTurnTheirEscapesIntoLineBreaksAndNothingElse) {
    // The cell holds two characters, a backslash and an n, which become one line feed.
    EXPECT_EQ(DictTypeConvert::ParseString("a\\nb"), "a\nb");
    EXPECT_EQ(DictTypeConvert::ParseString("a\\rb\\n"), "a\rb\n");
    // Other escapes such as \t stay as written, and the trailing space is kept.
    EXPECT_EQ(DictTypeConvert::ParseString("c:\\temp \\t "), "c:\\temp \\t ");
    EXPECT_EQ(DictTypeConvert::ParseString(""), "");
}

TEST(DictTypeConvert, ListCellsSplitAtDoubleAmpersandsAndDropEmptyParts) {
    EXPECT_THAT(DictTypeConvert::SplitArray("a&&&&b"), ElementsAre("a", "b"));
    EXPECT_THAT(DictTypeConvert::SplitArray("&&a"), ElementsAre("a"));
    // The split takes the first pair from the left, so the third ampersand begins the next part.
    EXPECT_THAT(DictTypeConvert::SplitArray("a&&&b"), ElementsAre("a", "&b"));
    EXPECT_THAT(DictTypeConvert::ParseArrayString(" x && y"), ElementsAre(" x ", " y"));
    // Unlike ParseString, list elements keep their escapes and their spaces.
    EXPECT_THAT(DictTypeConvert::ParseArrayString("a\\nb"), ElementsAre("a\\nb"));
    EXPECT_THAT(DictTypeConvert::ParseArrayString(""), IsEmpty());
    EXPECT_THAT(DictTypeConvert::ParseArrayString("&&"), IsEmpty());
    EXPECT_THAT(DictTypeConvert::ParseArrayInt(""), IsEmpty());
}

TEST(DictTypeConvert, NumberListsFollowTheirElementRules) {
    ::test::LogCapture log;
    // The empty part between the doubled separators is dropped before parsing; otherwise it would
    // add a second -2 and another log line.
    EXPECT_THAT(DictTypeConvert::ParseArrayInt("1&&2.5&&&&x"), ElementsAre(1, 2, -2));
    EXPECT_THAT(log.Errors(), ElementsAre("错误表信息：x"));

    log.Clear();
    // A bad element ends the list: 1.5 is kept, the valid 2 behind it is lost, and the whole cell
    // is logged once. The float version below throws instead.
    EXPECT_THAT(DictTypeConvert::ParseArrayDouble("1.5&&q&&2"), ElementsAre(1.5));
    EXPECT_THAT(log.Errors(), ElementsAre("1.5&&q&&2"));

    EXPECT_THAT(DictTypeConvert::ParseArrayFloat("0.5&&2"), ElementsAre(0.5f, 2.0f));
    EXPECT_THROW(DictTypeConvert::ParseArrayFloat("0.5&&z"), base::FormatError);
}

}  // namespace
}  // namespace PELQ
