/*
 * Ties JRandom to known values of the java.util.Random sequence and checks how RandomUtil turns
 * such values into ranges.
 */
#include <gtest/gtest.h>

#include "base/Checked.h"
#include "base/RandomUtil.h"

namespace PELQ {
namespace {

TEST(JRandom, GivesThePublishedSequence) {
    EXPECT_EQ(JRandom(0).nextInt(), -1155484576);
    EXPECT_EQ(JRandom(0).nextLong(), -4962768465676381896);
    EXPECT_EQ(JRandom(1).nextDouble(), 0.7308781907032909);
    EXPECT_EQ(JRandom(0).nextInt(100), 60);
    EXPECT_EQ(JRandom(0).nextInt(16), 11);
    EXPECT_THROW(JRandom(0).nextInt(0), std::invalid_argument);
}

TEST(RandomUtil, SeedZeroCountsAsOneAndTheGeneratorsAreIndependent) {
    RandomUtil random;
    EXPECT_THROW(random.value(), base::MissingError);
    random.SetSeed(0);
    random.SetSeedOther(1);
    EXPECT_EQ(random.value(), 0.7308781907032909);
    // 0.73 of the span 10 is 7.3, cut to 7 and added to 10.
    EXPECT_EQ(random.OtherRange(10, 20), 17);
}

TEST(RandomUtil, IntRangesTruncateTowardsTheirFirstBound) {
    RandomUtil random;
    random.SetSeed(7);
    std::set<int> falling;
    for (int i = 0; i < 100; ++i) falling.insert(random.Range(5, 2));
    // The offset from 5 is a fraction of -3 cut towards zero, so it is 0, -1 or -2, and the bound
    // 2 is not reached.
    EXPECT_EQ(falling, (std::set{3, 4, 5}));
    EXPECT_EQ(random.Range(5, 5), 5);
}

}  // namespace
}  // namespace PELQ
