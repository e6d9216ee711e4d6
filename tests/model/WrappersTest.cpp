/*
 * Checks the wrappers that turn raw records into usable values: a mail's reward text into drops, a
 * shop's record into wares and a refresh price, a task's record into its real state. The mail
 * works from its record alone, while the shop also reads the price table and the clock, and the
 * task reads the reward table and the player's level. Table rows are loaded out of order on
 * purpose, so the results must come from their columns and not from their position.
 */
#include <gmock/gmock.h>

#include "data/ShopTables.h"
#include "model/GrowMail.h"
#include "model/GrowShopData.h"
#include "model/GrowTask.h"
#include "tests/model/ModelFixture.h"

namespace PELQ::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using WrappersTest = ModelFixture;

// Either '#' or '.' ends an entry, and empty entries are skipped. In the fourth case
// "good,,potion" has three parts and is dropped, the count "x" reads as 0 but the entry stays, and
// the fifth part "extra" is ignored.
TEST_F(WrappersTest, AMailsRewardsAreEntriesOfFourPartsEndedByEitherSeparator) {
    struct Case {
        const char* reward;
        std::vector<std::string> drops;
    };
    const std::vector<Case> cases{
        {"good,,potion,2#equip,,sword,1", {"good//potion/2", "equip//sword/1"}},
        {"good,,potion,2.equip,,sword,1", {"good//potion/2", "equip//sword/1"}},
        {"#good,,potion,2##.player,coin,,50#", {"good//potion/2", "player/coin//50"}},
        {"good,,potion#good,,potion,x#good,,flower,3,extra", {"good//potion/0", "good//flower/3"}},
        {"", {}},
    };
    for (const Case& c : cases) {
        pb::PBInstMail record;
        record.set_reward(c.reward);
        GrowMail mail(nullptr, record);
        EXPECT_EQ(DropTexts(mail.GetDrops()), c.drops) << c.reward;
    }

    pb::PBInstMail record;
    record.set_reward("good,,potion,2");
    GrowMail mail(nullptr, record);
    const std::vector<Drop>* first = &mail.GetDrops();
    // Comparing addresses shows that callers get the mail's own list and not a fresh copy on each
    // call.
    EXPECT_EQ(&mail.GetDrops(), first);
    record.set_reward("good,,flower,1");
    record.set_state(1);
    // Update has to discard the drops parsed earlier, or the mail would go on offering the potion.
    mail.Update(record);
    EXPECT_THAT(DropTexts(mail.GetDrops()), ElementsAre("good//flower/1")) << "a changed record is parsed again";
    EXPECT_EQ(mail.GetReatState(), 1);
}

TEST_F(WrappersTest, AShopReadsItsWaresAndClimbsItsPriceLadderToTheLastStep) {
    // The step is found by num, not by row position: 0 refreshes give id 1 and 2 give id 3. With 7
    // refreshes no row matches, so the highest step, id 4, goes on applying.
    Load(*DictDataManager::Instance().dictShopTypeFreshCost, {{{"id", "3"}, {"shopType", "1"}, {"num", "2"}},
                                                              {{"id", "1"}, {"shopType", "1"}, {"num", "0"}},
                                                              {{"id", "4"}, {"shopType", "1"}, {"num", "3"}},
                                                              {{"id", "2"}, {"shopType", "1"}, {"num", "1"}}});
    GrowShopData shop(nullptr, 1);
    EXPECT_EQ(shop.currentFreshCostModel(), nullptr) << "no record yet";
    pb::PBInstPlayerShop record;
    // Pieces between the ampersands that are empty or not a number are skipped, so this text
    // leaves the wares 5 and 7.
    record.set_currentitems("&5&x&&7&");
    record.set_currentsealeditem("7");
    record.set_nextfreshtime((clock.now + std::chrono::hours(1)).UnixMillis());
    for (const auto& [count, step] : std::vector<std::pair<int, int>>{{0, 1}, {2, 3}, {3, 4}, {7, 4}}) {
        record.set_freshcount(count);
        shop.FreshData(record);
        ASSERT_NE(shop.currentFreshCostModel(), nullptr);
        EXPECT_EQ(shop.currentFreshCostModel()->id, step) << count << " refreshes";
    }
    EXPECT_THAT(shop.currentShopItems, ElementsAre(5, 7));
    EXPECT_THAT(shop.currentSealItems, ElementsAre(7));
    EXPECT_FALSE(shop.NeedAutoUpdate());
    // The comparison is strict: at the exact refresh time the shop still waits, and one second
    // later it is due.
    clock.now = clock.now + std::chrono::hours(1);
    EXPECT_FALSE(shop.NeedAutoUpdate()) << "at the refresh time itself";
    clock.now = clock.now + std::chrono::seconds(1);
    EXPECT_TRUE(shop.NeedAutoUpdate());

    record.set_currentitems("");
    // The time is set five hours ahead so that the missing wares are the sole reason for the
    // refresh below.
    record.set_nextfreshtime((clock.now + std::chrono::hours(5)).UnixMillis());
    shop.FreshData(record);
    EXPECT_THAT(shop.currentShopItems, IsEmpty());
    EXPECT_TRUE(shop.NeedAutoUpdate()) << "a shop without wares refreshes at once";
    EXPECT_EQ(GrowShopData(nullptr, 2).currentFreshCostModel(), nullptr);
}

TEST_F(WrappersTest, ATasksStateIsItsRecordsUnlessOpenWhenItsConditionDecides) {
    Load(*DictDataManager::Instance().dictRewardTask, {{{"id", "main-2"},
                                                        {"group", "main"},
                                                        {"order", "2"},
                                                        {"class_id", "player"},
                                                        {"prop_id", "level"},
                                                        {"obj_num", "5"}},
                                                       {{"id", "main-1"},
                                                        {"group", "main"},
                                                        {"order", "1"},
                                                        {"class_id", "player"},
                                                        {"prop_id", "level"},
                                                        {"obj_num", "1"}}});
    Start();
    // Only state 0 is worked out anew. At level 1, position 0 asks for level 1 and turns into 1,
    // while position 1 asks for level 5 and stays 0. States -1 and 2 pass through unchanged, and
    // position 5, which has no row, stays 0.
    struct Case {
        int order;
        int state;
        int realState;
    };
    // Position 0 is the row of the lowest order, which holds at level 1; position 1 needs level 5.
    for (const Case& c : std::vector<Case>{{0, 0, 1}, {1, 0, 0}, {0, -1, -1}, {1, 2, 2}, {5, 0, 0}}) {
        pb::PBInstTask record;
        record.set_taskgroup("main");
        record.set_taskorder(c.order);
        record.set_state(c.state);
        GrowTask task(nullptr, record);
        task.SetRealState();
        EXPECT_EQ(task.GetRealState(), c.realState) << "position " << c.order << ", state " << c.state;
        EXPECT_EQ(task.key(), "main");
    }
}

}  // namespace
}  // namespace PELQ::test
