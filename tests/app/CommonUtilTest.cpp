/*
 * Pins the exact strings of the joiners, splitters and rich-text helpers, and the lookup of a
 * number by name through a small record defined here.
 */
#include <gmock/gmock.h>

#include "app/util/CommonUtil.h"
#include "app/util/RichTextUtil.h"
#include "base/Numbers.h"

namespace PELQ {
namespace {

TEST(CommonUtil, JoinersEndWithTheSeparatorAndSplittersMayDropEmptyParts) {
    // CombineArray writes each position before its element, which CombineList does not.
    EXPECT_EQ(CommonUtil::CombineArray({"a", "b"}, "|"), "0:a|1:b|");
    EXPECT_EQ(CommonUtil::CombineDict(base::OrderedMap<std::string, int>{{"x", 2}, {"a", 1}}, ";"), "x:2;a:1;");
    EXPECT_EQ(CommonUtil::CombineDict(base::OrderedMap<std::string, double>{{"x", 0.1}}, ","), "x:0.1,");
    EXPECT_EQ(CommonUtil::CombineList(std::vector<int>{3, 5}, ","), "3,5,");
    EXPECT_EQ(CommonUtil::CombineList(std::vector<std::string>{}, ","), "");
    EXPECT_THAT(CommonUtil::GetSplitString("1,,2", ',', CommonUtil::SplitOptions::Drop),
                testing::ElementsAre("1", "2"));
    EXPECT_THAT(CommonUtil::GetSplitString("1,,2", ','), testing::ElementsAre("1", "", "2"));
    // The trailing '&' would leave an empty third part; with Drop only 4 and 5 remain.
    EXPECT_THAT(CommonUtil::GetIntSplitString("4&5&", '&', CommonUtil::SplitOptions::Drop), testing::ElementsAre(4, 5));
    EXPECT_THROW(CommonUtil::GetIntSplitString("4&x", '&'), base::FormatError);
}

class Record : public NamedNumbers {
public:
    std::optional<double> NumberNamed(std::string_view name) const override {
        if (name == "attack") return 12.5;
        // No value, unlike zero, tells the caller that the name is unknown; GetRefVal turns it
        // into 0.
        return std::nullopt;
    }
};

TEST(CommonUtil, NamedMembersAreReadOrGiveZero) {
    const Record record;
    EXPECT_EQ(CommonUtil::GetRefVal(&record, "attack"), 12.5);
    EXPECT_EQ(CommonUtil::GetRefVal(&record, "defence"), 0);
    EXPECT_EQ(CommonUtil::GetRefVal(nullptr, "attack"), 0);
}

TEST(RichTextUtil, QualitiesGiveTheirColoursAndFrames) {
    EXPECT_EQ(RichTextUtil::AddColor("x", 13), "<Color=#ae73fe>x</Color>");
    EXPECT_EQ(RichTextUtil::AddColor("x", 9), "<Color=#FFFF00>x</Color>");
    // A half channel rounds up: 0.5 times 255 is 127.5, which becomes 128, or 80 in hex. The alpha
    // of 0 leaves no trace in the tag.
    EXPECT_EQ(RichTextUtil::AddColor("x", engine::Color{1, 0.5F, 0, 0}), "<Color=#FF8000>x</Color>");
    EXPECT_EQ(RichTextUtil::Blom("x"), "<B>x</B>");
    EXPECT_EQ(QulityToSprite::GetFrameByQuality(16), "UI_kuang_big_bian_red");
    EXPECT_EQ(QulityToSprite::GetDiByQuality(16), "UI_kuang_big_di_white");
    // Quality 9 is yellow as text but gets the white frame, so the two mappings have to be kept
    // separately.
    EXPECT_EQ(QulityToSprite::GetFrameByQuality(9), "UI_kuang_big_bian_white");
    EXPECT_EQ(QulityToSprite::GetSuiPianByQuality(13), "UI_kuang_sui_zi");
    EXPECT_EQ(QulityToSprite::GetDiByQuality(14), "UI_kuang_big_di_yellow");
}

}  // namespace
}  // namespace PELQ
