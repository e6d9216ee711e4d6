/*
 * Checks splitting at several separators and the conversion between UTF-8 and code points.
 */
#include <gmock/gmock.h>

#include "base/Strings.h"

namespace base {
namespace {

TEST(Strings, SplitKeepsOrDropsEmptyParts) {
    EXPECT_THAT(Split("1,,2;", ",;"), testing::ElementsAre("1", "", "2", ""));
    EXPECT_THAT(Split("1,,2;", ",;", EmptyParts::Drop), testing::ElementsAre("1", "2"));
}

TEST(Strings, Utf8SurvivesARoundTripAndMalformedBytesAreReplaced) {
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("aé云😀")), "aé云😀");
    // Each malformed run gives one replacement: a cut-off sequence, an overlong zero and an
    // encoded surrogate. The x between them survives.
    EXPECT_EQ(DecodeUtf8("\xE4\xBAx\xC0\x80\xED\xA0\x80"), U"\uFFFDx\uFFFD\uFFFD");
}

}  // namespace
}  // namespace base
