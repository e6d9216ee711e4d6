/*
 * Feeds experience potions to heroes and to the player by tapping cells of the potion grid. A tap
 * works out how many potions to spend, sends that, and on the answer the level, the stack counts
 * and the grid are brought up to date. A hero tap aims at one level and is refused once the hero
 * has reached the player's level, while a player tap spends as much of the stack as the number
 * range allows. Stacks live in the player's model, so what one hero eats is missing when the page
 * opens for the next.
 */
#include <gmock/gmock.h>

#include "engine/widgets/Text.h"
#include "model/GrowGood.h"
#include "model/GrowHero.h"
#include "screens/heroes/bag/BagItemComponent.h"
#include "screens/heroes/bag/GrowRewardSubComponent.h"
#include "screens/heroes/experience/EatExpPage.h"
#include "tests/screens/support/ScreenFixture.h"
#include "tests/ui/support/Taps.h"

namespace PELQ {
namespace {

/// The counts the grid's cells show, in grid order.
std::vector<std::string> Counts(const GrowRewardSubComponent& grid) {
    // The cells' own texts are read, such as X5, so order, number of cells and amounts are
    // compared together.
    std::vector<std::string> counts;
    for (int i = 0; i < grid.Count(); ++i)
        counts.push_back(grid.pool.items[static_cast<std::size_t>(i)]->goodNum->GetText());
    return counts;
}

class FeedingTest : public test::ScreenFixture {
protected:
    /// Player level 3, hero-3 and hero-9 at level 1, five 小还丹 and one 大还丹.
    void GrantFeedingKit() {
        UpdateData gift;
        // Leaving levels 1 and 2 takes 100 + 282 = 382 and leaving level 3 takes 530 more, so 500
        // stops at level 3. That level is the ceiling the hero taps run into.
        gift.AddPlayerExp(500);
        gift.AddHero("hero-3", 1);
        gift.AddHero("hero-9", 1);
        gift.AddGood("1", 5);
        gift.AddGood("2", 1);
        GrantThroughServer(gift);
        ASSERT_EQ(Player().playerLev(), 3);
    }
    EatExpPage& Open(const std::string& options) {
        auto* page = dynamic_cast<EatExpPage*>(Pages().OpenPage("EatExpPage", options));
        EXPECT_NE(page, nullptr);
        Step(12);
        return *page;
    }
    void TapCell(EatExpPage& page, int index) {
        // The index is a place in the current order, not a potion. When a stack is used up the
        // later cells move forward, so the same index can mean another potion.
        test::Tap(*app, page.rewardComponent->pool.items[static_cast<std::size_t>(index)]->Owner());
        Step(3);
    }
    // Reads the model, so it shows what the server's answer changed and not what the page
    // displays.
    int Level(const char* heroId) { return Player().GetGrowHero(heroId)->instHero.level(); }
};

TEST(EatExpRules, AHeroTapSpendsTheFewestPotionsThatReachTheNextLevelAndAPlayerTapWhatFitsInThirtyTwoBits) {
    // The arguments are the experience still missing, the experience per potion and the stack. 250
    // at 100 each needs 2.5 potions, which is rounded up to 3.
    EXPECT_EQ(EatExpPage::HeroPotionCount(250, 100, 5), 3);
    EXPECT_EQ(EatExpPage::HeroPotionCount(250, 100, 2), 2) << "never more than the stack";
    EXPECT_EQ(EatExpPage::HeroPotionCount(80, 100, 5), 1);
    // A potion worth 0 cannot be divided by; the whole stack is the answer for that case.
    EXPECT_EQ(EatExpPage::HeroPotionCount(80, 0, 5), 5) << "an empty potion burns the stack";
    EXPECT_EQ(EatExpPage::PlayerPotionCount(500, 4), 4);
    // Two potions add up to 2,000,000,000, which fits below 2,147,483,647; a third would overflow,
    // so 2 of the 5 are spent.
    EXPECT_EQ(EatExpPage::PlayerPotionCount(1'000'000'000, 5), 2);
}

TEST_F(FeedingTest, EachTapLevelsTheHeroOnceUntilThePlayersLevelAndUsedUpStacksLeaveTheGrid) {
    GrantFeedingKit();
    EatExpPage& page = Open("heroId=hero-3");
    EXPECT_THAT(Counts(*page.rewardComponent), ::testing::ElementsAre("X1", "X5")) << "higher quality sorts first";
    EXPECT_EQ(page.rewardComponent->grid->Owner().SizeDelta().x, 0);

    // Cell 1 is the stack of five small potions, because the single larger one sorts before it.
    // One potion is enough for this level, hence X4.
    TapCell(page, 1);
    EXPECT_EQ(Level("hero-3"), 2);
    EXPECT_EQ(Player().GetGrowHero("hero-3")->instHero.savepoint(), 8);
    EXPECT_THAT(Counts(*page.rewardComponent), ::testing::ElementsAre("X1", "X4"));
    EXPECT_THAT(sound.played, ::testing::Contains("audio/ui/hero_up"));

    TapCell(page, 1);
    EXPECT_EQ(Level("hero-3"), 3);
    // Hero and player are now both at level 3, so this tap is turned down before anything is sent,
    // and the stack stays at X3.
    TapCell(page, 1);
    EXPECT_EQ(Level("hero-3"), 3) << "no hero rises past the player";
    EXPECT_THAT(Toasts(), ::testing::Contains(EatExpPage::kHeroLevelAbovePlayer));
    EXPECT_THAT(Counts(*page.rewardComponent), ::testing::ElementsAre("X1", "X3")) << "and nothing is fed";
    Picture("eat-exp-page");
    page.Close();
    Step(12);

    EatExpPage& again = Open("heroId=hero-9");
    // The small potions left by hero-3 are still X3, and cell 0 is again the large one. The
    // ceiling is tested on the level before feeding, 1 against 3, so the tap is accepted.
    TapCell(again, 0);
    EXPECT_GT(Level("hero-9"), 1) << "one large potion may pass the player";
    EXPECT_THAT(Counts(*again.rewardComponent), ::testing::ElementsAre("X3")) << "the used-up 大还丹 is gone";
    EXPECT_EQ(again.rewardComponent->GetFirstBagItem()->goodId, "1");
    // The small potion has moved from place 1 to place 0, and its object carries the new place as
    // its name.
    EXPECT_EQ(again.rewardComponent->GetFirstBagItem()->Owner().Name(), "0") << "cells keep their place names";
    again.Close();
    Step(12);

    // A stack of 0 that the model still holds is not listed on the next opening.
    EatExpPage& third = Open("heroId=hero-9");
    EXPECT_THAT(Counts(*third.rewardComponent), ::testing::ElementsAre("X3"));
}

TEST_F(FeedingTest, AFedPlayerSpendsTheWholeStackAndClimbsThePlayerLevels) {
    UpdateData gift;
    // The feeding kit is not granted here, so the player begins at level 1. Four potions bring
    // 1200 together, 300 each.
    gift.AddGood("4", 4);
    GrantThroughServer(gift);
    EatExpPage& page = Open("player=True");
    ASSERT_EQ(page.rewardComponent->Count(), 1);
    TapCell(page, 0);
    EXPECT_THAT(Toasts(), ::testing::Contains("增加经验:1200"));
    EXPECT_EQ(page.rewardComponent->Count(), 0);
    // 100 + 282 + 530 = 912 is covered by 1200, which reaches level 4 with 288 left over.
    EXPECT_EQ(Player().playerLev(), 4) << "100, 282 and 530 to leave levels 1 to 3";
}

}  // namespace
}  // namespace PELQ
