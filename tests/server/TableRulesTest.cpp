/*
 * Compares what the server derives from the game's data tables with the same tables read row by
 * row. Building the rules fills the table manager, a singleton, so the tests reach both through
 * two helpers that share one load. Each expected value is worked out again from the rows, so
 * edited tables need no change here, apart from the sect boss prices, which are fixed numbers.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/Files.h"
#include "base/Strings.h"
#include "data/ChapterTables.h"
#include "data/DictDataManager.h"
#include "data/HeroTables.h"
#include "data/RechargeTables.h"
#include "data/SectTables.h"
#include "data/SystemTables.h"
#include "server/TableRules.h"
#include "tests/support/LogCapture.h"

namespace test {
namespace {

using PELQ::DictDataManager;

/// The game's own tables, loaded once for the suite.
const PELQ::TableRules& Rules() {
    // The static is built on the first call and kept to the end of the process, so the slow load
    // is not repeated for each test.
    static const PELQ::TableRules rules(base::AssetFolder());
    return rules;
}

/// The tables that the rules loaded.
const DictDataManager& Tables() {
    // Called for its side effect: the rules must have filled the singleton before a test reads it,
    // even when that test runs alone.
    Rules();
    return DictDataManager::Instance();
}

TEST(TableRulesTest, ReadingTheTablesLogsOneLine) {
    LogCapture log;
    // A new object is built here because the shared one may be loaded already and would then log
    // nothing. The capture has to exist first.
    const PELQ::TableRules rules(base::AssetFolder());
    EXPECT_THAT(log.Messages(), testing::ElementsAre(testing::StartsWith("the data tables are read from ")));
}

TEST(TableRulesTest, EachScheduledBossHasTheHitPointsOfItsFightAndItsChaptersAttempts) {
    const auto bosses = Rules().SectBosses();
    const auto& tables = Tables();
    ASSERT_EQ(bosses.size(), tables.dictMenpaiboss->getList()->size());
    for (const auto& boss : bosses) {
        const auto& row = *tables.dictMenpaiboss->GetModel(boss.id);
        EXPECT_EQ(boss.beginMinute, row.beginTime);
        EXPECT_EQ(boss.endMinute, row.endTime);
        EXPECT_EQ(boss.openDay, row.open_day);
        const auto& copy = *tables.dictChapterCopy->GetModel(row.copyId);
        // The attempts are two steps away: the boss row names a copy, and the copy names the
        // chapter that holds the limit.
        EXPECT_EQ(boss.fights, tables.dictChapterChapter->GetModel(copy.chapter_id)->max_cout);
        // The enemy's own hit points and what its hero's type draws from its constitution.
        const auto& enemy = *tables.dictChapterEnemy->GetModel(copy.enemy_id.front());
        const int type = tables.dictHeroHero->GetModel(enemy.hero_id)->hero_type;
        const double perJingu = *tables.dictSystemConfig->ReadFloat("battle_shuxin2hp");
        // Types 1 to 3 draw the full amount, type 4 half and other types nothing. With a
        // constitution of 100 and 10 points for each, that is 1000, 500 or 0.
        const double drawn = type == 4                ? enemy.jingu * perJingu * 0.5
                             : type >= 1 && type <= 3 ? enemy.jingu * perJingu
                                                      : 0;
        // The fraction is cut after the addition, not before: 1000 and 12.5 give 1012.
        EXPECT_EQ(boss.totalHp, static_cast<std::int64_t>(enemy.hp + drawn)) << boss.id;
        EXPECT_GT(boss.totalHp, enemy.hp);
    }
}

TEST(TableRulesTest, RewardsBecomeMailRewardsAndPricesComeFromTheConfiguration) {
    const auto damage = Rules().SectBossDamageRewards();
    // Without this, an empty list would skip the loop and pass.
    ASSERT_FALSE(damage.empty());
    for (const auto& reward : damage) {
        // Entries of class, prop, object and count, one for each reward id of the row.
        const auto& row = *Tables().dictMenpaibossDamageReward->GetModel(reward.id);
        std::size_t entries = 0;
        for (const auto& entry : base::Split(reward.mailReward, "#")) {
            EXPECT_EQ(base::Split(entry, ",").size(), 4u) << entry;
            ++entries;
        }
        EXPECT_EQ(entries, row.rewards.size());
    }
    for (const auto& reward : Rules().SectBossRankRewards()) EXPECT_LE(reward.minRank, reward.maxRank);
    const auto prices = Rules().SectBossPrice();
    EXPECT_EQ(prices.coolDownSeconds, 300);
    EXPECT_EQ(prices.resetCoolDownRuby, 50);
    EXPECT_EQ(prices.buyFightRuby, 50);
}

TEST(TableRulesTest, RechargeItemsVipPurchasesAndPlayableHeroesFollowTheTables) {
    const auto& tables = Tables();
    for (const auto* item : *tables.dictRecharge->getList()) EXPECT_TRUE(Rules().IsRechargeItem(item->id));
    // Ids have to match as whole text, so a trailing space or a path in front of a known id makes
    // it unknown.
    for (const char* unknown : {"", "0", "1 ", "../1"}) EXPECT_FALSE(Rules().IsRechargeItem(unknown)) << unknown;

    // The VIP levels are passed as the client passes them: each level's experience taken in turn.
    const auto& vip = *tables.dictRechargeVip;
    EXPECT_EQ(Rules().SectBossFightsToBuy(0), vip.GetModel(0)->buy_menpai_boss_count);
    const int first = vip.GetModel(0)->upexp;
    EXPECT_EQ(Rules().SectBossFightsToBuy(first - 1), vip.GetModel(0)->buy_menpai_boss_count);
    // The experience of a row is what its own level takes, not a running total. If level 0 takes
    // 10 and level 1 takes 20, then 9 is still level 0 and 30 reaches level 2.
    EXPECT_EQ(Rules().SectBossFightsToBuy(first + vip.GetModel(1)->upexp), vip.GetModel(2)->buy_menpai_boss_count);
    // Experience far beyond the table stays at the last row. The value needs 64 bits.
    EXPECT_EQ(Rules().SectBossFightsToBuy(1LL << 40), vip.getList()->back()->buy_menpai_boss_count);

    const auto heroes = Rules().PlayableHeroes();
    ASSERT_GE(heroes.size(), 6u);
    for (const auto& id : heroes) {
        const auto& hero = *tables.dictHeroHero->GetModel(id);
        EXPECT_EQ(hero.can_has, 1);
        EXPECT_EQ(hero.hero_class, static_cast<int>(PELQ::DictHeroHeroClassEnum::hero));
    }
}

}  // namespace
}  // namespace test
