/*
 * Plays the balance run for fixed spans of game time and holds the outcome to a pacing target and
 * to repeatability. The fixture loads the shipped tables through a report, which the pacing test
 * requires to be clean before it judges a number.
 */
#include <gtest/gtest.h>

#include "base/Files.h"
#include "base/Log.h"
#include "tools/lint/Balance.h"
#include "tools/lint/ContentTables.h"

namespace PELQ {
namespace {

/// The balance run on the shipped content, with the first attribute choice of the main hero.
class BalanceTest : public ::testing::Test {
protected:
    BalanceTest() {
        base::SetLogEcho(false);
        tables_ = std::make_unique<ContentTables>(
            std::vector<std::filesystem::path>{CLOUDSTAIR_TABLE_SOURCES, CLOUDSTAIR_CURVE_TABLES}, report_);
    }

    BalanceRun run_{base::AssetFolder()};
    LintReport report_;
    std::unique_ptr<ContentTables> tables_;
};

TEST_F(BalanceTest, ANewPlayerPassesAboutFiveChaptersInHalfAnHourAloneAndThenNeedsMore) {
    ASSERT_TRUE(report_.Clean());
    const BalanceRun::Player player = run_.Play(0, 1800);
    ASSERT_GE(player.passed.size(), 4u);
    EXPECT_LE(player.passed.size(), 7u);
    EXPECT_EQ(1, player.passed[0].bossFights) << "the first boss falls at once";
    EXPECT_EQ(0, player.passed[0].idleLost) << "the first idle fights are won";
    EXPECT_GT(player.passed[0].idleFights, 0);
    ASSERT_FALSE(player.bossLevels.empty());
    EXPECT_EQ(1, player.bossLevels[0]);
    // The first entry is 1 and the last is 0, so a run must have met at least two bosses to pass
    // both checks.
    EXPECT_EQ(0, player.bossLevels.back()) << "the last boss needs more than the main hero alone";
}

TEST_F(BalanceTest, TheRunIsTheSameEveryTime) {
    const BalanceRun::Player first = run_.Play(1, 600);
    const BalanceRun::Player second = run_.Play(1, 600);
    // Two empty runs would compare equal and prove nothing; the equal sizes checked next keep the
    // index inside both lists.
    ASSERT_FALSE(first.passed.empty());
    ASSERT_EQ(first.passed.size(), second.passed.size());
    for (std::size_t i = 0; i < first.passed.size(); ++i)
        EXPECT_EQ(first.passed[i].passedAt, second.passed[i].passedAt);
    EXPECT_EQ(first.fights, second.fights);
    EXPECT_EQ(first.bossLevels, second.bossLevels);
}

}  // namespace
}  // namespace PELQ
