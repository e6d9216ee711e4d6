/*
 * Feeds small hand-written tables to the chapter, copy, drop and tower loaders and checks the
 * groups their lookups return. Rows are given out of order on purpose, so that a sorted list can
 * be told from one that keeps file order. Unknown keys are asked for as well, and some checks
 * compare addresses to show that repeated calls hand back the same stored list. The last test
 * covers the names that belong to the chapter type enum.
 */
#include <gmock/gmock.h>

#include "data/ChapterTables.h"
#include "tests/data/LoadedTable.h"
#include "tests/support/LogCapture.h"

namespace PELQ {
namespace {

using test::Fields;
using test::Loaded;
using testing::ElementsAre;
using testing::IsEmpty;

using Chapter = DictChapterChapterModel;

// Five chapters in shuffled order. The row helper fills the 17 header columns by position, so a
// column added to the header needs a cell at the same place in the format string. Its last
// argument lands in is_shilianChapter.
std::unique_ptr<DictChapterChapter> Chapters() {
    std::string text =
        "id\tname\tmap\tdetail\torder\tchapter_type\tis_pata\tis_recordOrder\torder_reset_daily\t"
        "is_shilianChapter\tlevel_limit\tmax_cout\treset_cost_ruby\tbattle_boss_story_id\ttime_scale\t"
        "word\tdrop\n";
    const auto row = [&](std::string_view id, std::string_view map, int order, std::string_view type, int trial) {
        text += fmt::format("{}\tn\t{}\t\t{}\t{}\t0\t0\t0\t{}\t1\t3\t5\ts\t1.5\t\t\n", id, map, order, type, trial);
    };
    row("3", "m1", 3, "normal", 0);
    row("1", "m2", 1, "normal", 2);
    row("2", "m1", 2, "normal", 0);
    row("t1", "m1", 9, "shilian", -1);
    row("t2", "m3", 9, "shilian", 1);
    return Loaded<DictChapterChapter>(text);
}

TEST(ChapterTables, ChaptersComeSortedByTypeSceneAndTrialFromShuffledRows) {
    const auto chapters = Chapters();
    EXPECT_THAT(Fields(chapters->GetSortChaptersByType(DictChapterTypeEnum::normal), &Chapter::id),
                ElementsAre("1", "2", "3"));
    // The scene is the map column, and types mix: orders 2, 3 and 9 put the t1 row last although
    // it is no normal chapter.
    EXPECT_THAT(Fields(chapters->GetSortChaptersByScene("m1"), &Chapter::id), ElementsAre("2", "3", "t1"));
    // Membership follows a nonzero is_shilianChapter and not the type, so the normal chapter 1
    // belongs. The same number sorts: -1, 1, 2.
    EXPECT_THAT(Fields(chapters->GetSortShiLianChapters(), &Chapter::id), ElementsAre("t1", "t2", "1"));
    EXPECT_THAT(chapters->GetSortChaptersByType(DictChapterTypeEnum::tianji_boss), IsEmpty());
    EXPECT_THAT(chapters->GetSortChaptersByScene("nowhere"), IsEmpty());
    // Equal data pointers mean that the second call builds no new list.
    EXPECT_EQ(chapters->GetSortChaptersByType(DictChapterTypeEnum::normal).data(),
              chapters->GetSortChaptersByType(DictChapterTypeEnum::normal).data());
}

TEST(ChapterTables, CopiesComeByOrderWithinTheirChapterAndDropsKeepFileOrder) {
    const std::string header =
        "id\tchapter_id\tname\torder\tdrop\tenemy_id\texp\thero_exp\tcoin\truby\tgirl_val\t"
        "rewards\tfirst_rewards\tguaji_rewards\tback_ground\tcost_ruby\tcopy_icon\t"
        "check_menpai_data\n";
    const auto copies = Loaded<DictChapterCopy>(header +
                                                "c100\t1\tboss\t100\t\te1&&null&&e2\t0\t0\t0\t0\t0\t\t\t\t\t0\t\t0\n"
                                                "c2\t1\tb\t2\t\t\t0\t0\t0\t0\t0\t\t\t\t\t0\t\t0\n"
                                                "c1\t1\ta\t1\t\t\t0\t0\t0\t0\t0\t\t\t\t\t0\t\t0\n");
    // The order column sorts as a number: 1, 2, 100. Compared as text, 100 would come before 2.
    EXPECT_THAT(Fields(copies->GetModels("1"), &DictChapterCopyModel::id), ElementsAre("c1", "c2", "c100"));
    EXPECT_THAT(copies->GetModels("2"), IsEmpty());
    // The word null inside a list cell is ordinary text and stays an element.
    EXPECT_THAT(copies->GetModel("c100")->enemy_id, ElementsAre("e1", "null", "e2"));
    // Asking for the unknown chapter 2 above has added no entry to the cache.
    EXPECT_EQ(copies->chapterCaches().size(), 1u);

    const auto drops = Loaded<DictChapterCopyDrop>(
        "id\tcopy_id\tequip_id\tdrop_equip_radio\tgood_id\tgood_num\tdrop_good_radio\n"
        "d2\tc1\te1\t0.5\t\t0\t0\nd1\tc1\t\t0\tg1\t3\t1\n");
    EXPECT_THAT(Fields(drops->GetModels("c1"), &DictChapterCopyDropModel::id), ElementsAre("d2", "d1"));
    EXPECT_THAT(drops->GetModels("c9"), IsEmpty());
}

TEST(ChapterTables, TowerGroupsOpenOnTheirDaysAndDifficultiesKeepFileOrder) {
    const auto groups = Loaded<DictChapterPataGroup>("id\tname\topen_days\n1\ta\t1&&3&&5\n2\tb\t\n3\tc\t5\n");
    // Day 5 appears in the cells of groups 1 and 3. Group 2 has an empty cell and opens on none of
    // the days asked for here.
    EXPECT_THAT(Fields(groups->GetListByDays(5), &DictChapterPataGroupModel::id), ElementsAre(1, 3));
    EXPECT_THAT(Fields(groups->GetListByDays(3), &DictChapterPataGroupModel::id), ElementsAre(1));
    EXPECT_THAT(groups->GetListByDays(2), IsEmpty());
    EXPECT_THAT(groups->GetListByDays(7), IsEmpty());

    const auto diffs = Loaded<DictChapterPataDiff>("id\tname\tgroup\tdiff\n9\tch9\t1\t1\n4\tch4\t1\t2\n6\tch6\t1\t3\n");
    // The ids 9, 4, 6 are unsorted, so this result can only be file order.
    EXPECT_THAT(Fields(diffs->GetListByGroup(1), &DictChapterPataDiffModel::name), ElementsAre("ch9", "ch4", "ch6"));
    EXPECT_THAT(diffs->GetListByGroup(2), IsEmpty());
    // Groups without rows share one empty list, and a known group gives the same list each time.
    EXPECT_EQ(&diffs->GetListByGroup(2), &diffs->GetListByGroup(3));
    EXPECT_EQ(&diffs->GetListByGroup(1), &diffs->GetListByGroup(1));
}

TEST(ChapterTables, TheChapterTypeNamesGoByPosition) {
    EXPECT_EQ(DictChapterTypeEnumString::vlas.size(), 19u);
    // A name is found by its index, so inserting one in the middle shifts the names behind it away
    // from their enum values.
    EXPECT_EQ(DictChapterTypeEnumString::vlas[13], "tianji_boss");
    EXPECT_EQ(DictChapterTypeEnumString::vlas[18], "");
    EXPECT_EQ(DictChapterTypeEnumString::menpai_boss, "menpai_boss");
    // A value beyond the names is written as its digits, while an unknown name gives nullopt;
    // letter case counts.
    EXPECT_EQ(EnumName(static_cast<DictChapterTypeEnum>(40)), "40");
    EXPECT_EQ(EnumFromName<DictChapterTypeEnum>("world_boss"), DictChapterTypeEnum::world_boss);
    EXPECT_EQ(EnumFromName<DictChapterTypeEnum>("World_boss"), std::nullopt);
}

}  // namespace
}  // namespace PELQ
