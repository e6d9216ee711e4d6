/*
 * Checks how RequestCopy sorts a fight into its kind from the copy's row and its chapter's row,
 * and how it finds the copy that follows. A small set of chapters and copies is loaded into the
 * shared dictionary tables before each test and released afterwards. The remaining tests cover the
 * player id that turns a copy into a player fight, and a copy id that has no row.
 */
#include <gmock/gmock.h>

#include "battle/view/RequestCopy.h"
#include "data/DictDataManager.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TableRows.h"

namespace PELQ {
namespace {

class RequestCopyTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The tables are a process-wide singleton, so rows left by an earlier test are dropped
        // before loading.
        DictDataManager::Release();
        DictDataManager& tables = DictDataManager::Instance();
        test::Load(*tables.dictChapterChapter,
                   {{{"id", "c1"}, {"name", "青石镇"}, {"chapter_type", "normal"}},
                    {{"id", "t1"}, {"chapter_type", "normal_pata"}, {"is_pata", "1"}},
                    {{"id", "w1"}, {"chapter_type", "world_boss"}, {"is_recordOrder", "1"}}});
        // Order 100 occurs in both c1 and w1, which shows that the order alone doesn't make a
        // normal boss: the chapter must be a normal one too.
        std::vector<test::Cells> copies = {{{"id", "c1-1"}, {"chapter_id", "c1"}, {"order", "1"}},
                                           {{"id", "c1-2"}, {"chapter_id", "c1"}, {"order", "2"}},
                                           {{"id", "c1-boss"}, {"chapter_id", "c1"}, {"order", "100"}},
                                           {{"id", "w1-1"}, {"chapter_id", "w1"}, {"order", "100"}}};
        for (int floor = 1; floor <= 5; ++floor) {
            copies.push_back(
                {{"id", "t1-" + std::to_string(floor)}, {"chapter_id", "t1"}, {"order", std::to_string(floor)}});
        }
        test::Load(*tables.dictChapterCopy, copies);
    }
    void TearDown() override { DictDataManager::Release(); }
};

TEST_F(RequestCopyTest, TheKindOfFightFollowsTheChapterAndTheOrder) {
    struct Case {
        const char* copy;
        bool normalNormal, normalBoss, pata, recordOrder;
        // Null means that no copy follows.
        const char* next;
    };
    // The copy after c1-2 has order 100, so the next one can't be found by adding 1 to the order.
    // The last copy of a chapter has no successor, even though other chapters have copies.
    for (const Case& c :
         {Case{"c1-1", true, false, false, false, "c1-2"}, Case{"c1-2", true, false, false, false, "c1-boss"},
          Case{"c1-boss", false, true, false, false, nullptr}, Case{"t1-3", false, false, true, false, "t1-4"},
          Case{"t1-5", false, false, true, false, nullptr}, Case{"w1-1", false, false, false, true, nullptr}}) {
        SCOPED_TRACE(c.copy);
        const RequestCopy request(c.copy);
        EXPECT_EQ(c.normalNormal, request.IsNormalNormal());
        EXPECT_EQ(c.normalBoss, request.IsNormalBoss());
        EXPECT_EQ(c.pata, request.IsPata());
        EXPECT_EQ(c.recordOrder, request.IsRecordOrder());
        const auto next = request.nextCopyModelData();
        if (c.next) {
            ASSERT_TRUE(next);
            EXPECT_EQ(c.next, next->id);
        } else {
            EXPECT_FALSE(next);
        }
    }
}

TEST_F(RequestCopyTest, OnlyAPositivePlayerIdIsAPlayerFight) {
    // Leaving the player id out counts the same as 0: a fight against the copy's own enemies.
    EXPECT_FALSE(RequestCopy("c1-1").TargetIsPlayer());
    EXPECT_FALSE(RequestCopy("c1-1", 0).TargetIsPlayer());
    EXPECT_FALSE(RequestCopy("c1-1", -5).TargetIsPlayer());
    EXPECT_TRUE(RequestCopy("c1-1", 77).TargetIsPlayer());
    EXPECT_EQ(77, RequestCopy("c1-1", 77).playerUid());
}

TEST_F(RequestCopyTest, AnUnknownCopyHasNoRowAndNoChapter) {
    // The capture has to exist before the request, or an error logged during construction would be
    // missed.
    test::LogCapture log;
    const RequestCopy request("nope");
    // Constructing the request and asking for its row both survive an unknown id. Asking for the
    // chapter throws, so callers check modelData first.
    EXPECT_FALSE(request.modelData());
    EXPECT_THAT(log.Errors(), ::testing::Contains("error id:nope"));
    EXPECT_THROW(request.chapterData(), base::MissingError);
}

}  // namespace
}  // namespace PELQ
