/*
 * Pins down how numbers are parsed, printed and converted, above all where text is refused and
 * where a value is clamped.
 */
#include <gtest/gtest.h>

#include "base/Numbers.h"

namespace base {
namespace {

TEST(Numbers, OnlyWholeTextsParse) {
    EXPECT_EQ(TryParse<int>(" +12 "), 12);
    EXPECT_EQ(TryParse<std::int64_t>("2147483648"), 2147483648);
    EXPECT_EQ(TryParse<double>("-1234.5e1"), -12345.0);
    EXPECT_EQ(TryParse<float>(".5"), 0.5f);
    // 2147483648 is 2^31, one above the largest int, though the 64-bit parse above accepts it.
    for (const char* text : {"", "12x", "1.5", "+-1", "2147483648", "1,000"}) EXPECT_FALSE(TryParse<int>(text)) << text;
    for (const char* text : {"", ",1", "1,5", "-1,234.5e1", "1.2,3", "nan", "inf", "1e999"}) {
        EXPECT_FALSE(TryParse<double>(text)) << text;
        EXPECT_FALSE(TryParse<float>(text)) << text;
    }
    // An id from the network is its digits alone.
    EXPECT_EQ(TryParseExact<std::int64_t>("-21"), -21);
    for (const char* text : {" 21", "21 ", "+21", "", "2 1"}) EXPECT_FALSE(TryParseExact<std::int64_t>(text)) << text;
    EXPECT_THROW(Parse<int>("x"), FormatError);
}

TEST(Numbers, PrintingHidesBinaryNoise) {
    // The sum is 0.30000000000000004 in binary doubles, and the print drops the digits that only
    // come from rounding.
    EXPECT_EQ(ToString(0.1 + 0.2), "0.3");
    EXPECT_EQ(ToString(0.7f), "0.7");
    EXPECT_EQ(ToString(1200.0), "1200");
    EXPECT_EQ(ToString(1e15), "1E+15");
    EXPECT_EQ(ToString(-0.0), "0");
}

TEST(Numbers, FixedPointKeepsItsDecimals) {
    EXPECT_EQ(ToFixed(12, 2), "12.00");
    EXPECT_EQ(ToFixed(0.1234 * 100, 2), "12.34");
    EXPECT_EQ(ToFixed(-0.5, 2), "-0.50");
    EXPECT_EQ(ToFixed(1234567.0, 2), "1234567.00") << "no grouping of thousands";
}

TEST(Numbers, ConversionSaturates) {
    // Fractions are cut towards zero, values out of range stop at the nearest limit and NaN
    // becomes 0.
    EXPECT_EQ(Saturate<int>(-2.9), -2);
    EXPECT_EQ(Saturate<int>(3e9f), INT32_MAX);
    EXPECT_EQ(Saturate<std::int64_t>(-1e300), INT64_MIN);
    EXPECT_EQ(Saturate<int>(std::nan("")), 0);
    EXPECT_EQ(Saturate<int>(INT64_MAX), INT32_MAX);
}

}  // namespace
}  // namespace base
