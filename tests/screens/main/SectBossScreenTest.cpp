/*
 * Tests the sect boss from its timetable to its rewards, and the failures around it. The plain
 * tests call static helpers of the pages, loading the tables where they need them. The fixture
 * tests move a controlled clock, open pages and press buttons, then compare page texts, the local
 * boss record and the secret realm's queue. A Step stands between an action and its checks, so
 * that the reply and the page can catch up.
 */
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "battle/StageMainManager.h"
#include "battle/sim/BattleLogic.h"
#include "battle/sim/BattleLogicHero.h"
#include "battle/view/ViewManager.h"
#include "data/DictDataManager.h"
#include "data/TableFileSource.h"
#include "engine/widgets/Text.h"
#include "model/GrowHero.h"
#include "model/GrowMenPai.h"
#include "model/GrowNet.h"
#include "model/requests/NetMenpaiUtil.h"
#include "model/requests/NetSocialUtil.h"
#include "screens/ScreenSeams.h"
#include "screens/main/playerinfo/PlayerInfoPage.h"
#include "screens/main/pvp/PvpPage.h"
#include "screens/main/rank/PlayerRankPage.h"
#include "screens/main/sect/MenPaiBossDamageRewardPage.h"
#include "screens/main/sect/MenPaiZhangMenBossPage.h"
#include "tests/screens/main/OtherPlayersFixture.h"

namespace PELQ {
namespace {

using ::testing::ElementsAre;
using ::testing::StartsWith;

// --- Sect boss ------------------------------------------------------------------------------------------------------

TEST(SectBossSchedule, TheNextSlotIsTheFirstAheadTodayOrTomorrowsByItsOwnParity) {
    // There is no fixture here to load the tables, so the test does it and pairs the load with the
    // Release at its end.
    LoadTables();
    struct Case {
        base::DateTime now;
        int boss;
        // The date of the slot, which can lie after now: at 21:00 on even March 5 no slot is left,
        // so boss 3 of March 6 is expected.
        base::DateTime day;
    };
    const base::DateTime march5(2026, 3, 5);  // day 64, even
    for (const auto& [now, boss, day] : {
             Case{base::DateTime(2026, 3, 5, 11, 59), 1, march5},
             // Half a second past noon the noon slot is no longer ahead.
             Case{base::DateTime(2026, 3, 5, 12, 0) + std::chrono::milliseconds(500), 2, march5},
             Case{base::DateTime(2026, 3, 5, 21, 0), 3, base::DateTime(2026, 3, 6)},
             // Day 365 of a common year is odd, and so is the next day 1.
             Case{base::DateTime(2025, 12, 31, 21, 0), 3, base::DateTime(2026, 1, 1)},
             // Day 366 of a leap year is even; day 1 follows, odd.
             Case{base::DateTime(2024, 12, 31, 21, 0), 3, base::DateTime(2025, 1, 1)},
         }) {
        SCOPED_TRACE(now.Format("yyyy-MM-dd HH:mm:ss"));
        const auto slot = MenPaiZhangMenBossPage::FindNextSlot(now);
        ASSERT_NE(slot.boss, nullptr);
        EXPECT_EQ(slot.boss->id, boss);
        EXPECT_EQ(slot.day, day);
    }
    DictDataManager::Release();
}

// The day part is dropped, so a day and 2:03:04 reads 2:3:4 and not 26:3:4. Parts have no leading
// zeros, and a fraction of a second is cut: 59.999 s stays 59.
TEST(SectBossSchedule, CountdownsShowTheHoursWithinTheDay) {
    using namespace std::chrono;
    EXPECT_EQ(MenPaiZhangMenBossPage::SpanText(days(1) + hours(2) + minutes(3) + seconds(4)), "2:3:4");
    EXPECT_EQ(MenPaiZhangMenBossPage::SpanText(minutes(10)), "0:10:0");
    EXPECT_EQ(MenPaiZhangMenBossPage::SpanText(seconds(59) + milliseconds(999)), "0:0:59");
}

TEST_F(OtherPlayersScreenTest, TheBossPageWaitsForTheSlotPullsAtItsStartAndShowsTheFightItReported) {
    SetProp("menpai_id", 1);
    At(base::DateTime(2026, 3, 5, 11, 50));
    auto* page = dynamic_cast<MenPaiZhangMenBossPage*>(Pages().OpenPage("MenPaiZhangMenBossPage", ""));
    Step(3);
    // The steps have used a little of the ten minutes, so the seconds are left out of the
    // comparison.
    EXPECT_THAT(page->timeDesc->GetText(), StartsWith("剩余开始时间：0:9:"));
    EXPECT_FALSE(page->battleBtn->ActiveSelf());
    EXPECT_EQ(page->remaindNum->GetText(), "");

    // The page stays open while the clock passes 12:00, so the pull must come from the page's own
    // update and not from opening it.
    clock.Advance(std::chrono::seconds(601));
    Step(4);
    ASSERT_THAT(page->timeDesc->GetText(), StartsWith("剩余结束时间："));
    ASSERT_TRUE(page->battleBtn->ActiveSelf()) << "the open page pulled the new slot's boss";
    EXPECT_EQ(page->remaindNum->GetText(), "剩余挑战次数：3/3");
    // Copied by value, because the report changes the record and the hp before the fight is still
    // needed.
    const pb::PBInstMenpaiBossRecord before = *GrowFun::Ins().menpaiBoss.bossRecordData;

    Press(page->battleBtn);
    Step(3);
    const auto queued = SecretRealm().PeekNextRequestCopy();
    ASSERT_TRUE(queued);
    ASSERT_TRUE(queued->seed) << "the fight shown is seeded as the one reported";
    EXPECT_DOUBLE_EQ(queued->enemyHpPercents.At(0), 1.0);
    // The request carries the seed and the boss's starting hp share, so building it again gives
    // the same fight. The hp lost in it, cut to a whole number, must be what the record fell by.
    const auto replay = ViewManager::CreateBattleData(*queued);
    const BattleLogicHero& boss = *replay->logic().defences.at(0);
    const auto damage = static_cast<std::int64_t>(std::clamp(boss.initHp - boss.hp, 0.0, boss.initHp));
    EXPECT_EQ(GrowFun::Ins().menpaiBoss.bossRecordData->remaindhp(), before.remaindhp() - damage);
    EXPECT_EQ(Pages().CurPage(), home) << "the secret realm shows the fight";

    // The old pointer is used again below, which relies on the page manager reopening the same
    // object.
    Pages().OpenPage("MenPaiZhangMenBossPage", "");
    Step(3);
    EXPECT_FALSE(page->battleBtn->ActiveSelf());
    EXPECT_TRUE(page->resetCoolDownBtn->ActiveSelf());
    EXPECT_EQ(page->battleCoolDown->GetText(), "剩余冷却时间：300秒");
    EXPECT_EQ(page->remaindNum->GetText(), "剩余挑战次数：2/3");
    // The streamed front() is evaluated only when the check fails, and then the list has an entry.
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

// At 13:59:50 boss 1 can still be fought; 11 seconds later the page shows boss 2 while the local
// record is still boss 1's. The buttons must depend on the two ids matching, or boss 2 would offer
// a fight before its slot.
TEST_F(OtherPlayersScreenTest, AnotherSlotsRecordDrivesNoButtonOfTheBossShown) {
    SetProp("menpai_id", 1);
    At(base::DateTime(2026, 3, 5, 13, 59, 50));
    auto* page = dynamic_cast<MenPaiZhangMenBossPage*>(Pages().OpenPage("MenPaiZhangMenBossPage", ""));
    Step(3);
    ASSERT_TRUE(page->battleBtn->ActiveSelf());
    clock.Advance(std::chrono::seconds(11));
    Step(3);
    ASSERT_NE(page->currentBoss, nullptr);
    EXPECT_EQ(page->currentBoss->id, 2) << "the evening slot is next";
    EXPECT_EQ(GrowFun::Ins().menpaiBoss.bossRecordData->bossdictid(), 1);
    EXPECT_FALSE(page->battleBtn->ActiveSelf());
    EXPECT_FALSE(page->resetCoolDownBtn->ActiveSelf());
}

TEST_F(OtherPlayersScreenTest, FailedRequestsQueueNothingChargeNothingAndGoThroughOnceAfterwards) {
    SetProp("menpai_id", 1);
    SetProp("ruby", 500);
    At(base::DateTime(2026, 3, 5, 12, 10));
    auto* boss = dynamic_cast<MenPaiZhangMenBossPage*>(Pages().OpenPage("MenPaiZhangMenBossPage", ""));
    Step(3);
    ASSERT_TRUE(boss->battleBtn->ActiveSelf());
    const std::int64_t full = GrowFun::Ins().menpaiBoss.bossRecordData->remaindhp();

    channel->down = true;
    Press(boss->battleBtn);
    Step(3);
    EXPECT_FALSE(SecretRealm().PeekNextRequestCopy()) << "a failed report queues no fight";
    EXPECT_EQ(Pages().CurPage(), boss);
    channel->down = false;
    // With the local record dropped, the hp checked below can only come from the new pull, so it
    // shows the server's state.
    GrowFun::Ins().menpaiBoss.bossRecordData.reset();
    boss->ShowCurrentBoss();
    NetMenpaiUtil::PullCurrentBossData({});
    Step(2);
    EXPECT_EQ(GrowFun::Ins().menpaiBoss.bossRecordData->remaindhp(), full) << "the server took no damage";
    EXPECT_EQ(GrowFun::Ins().menpaiBoss.battleNum(), 0);

    Press(boss->battleBtn);
    Step(3);
    ASSERT_TRUE(SecretRealm().PeekNextRequestCopy()) << "once the network is back the fight goes through";
    // A count of one shows that the failed press left no fight behind to join this one.
    EXPECT_EQ(SecretRealm().GetRequestCopyCount(), 1);
    EXPECT_EQ(GrowFun::Ins().menpaiBoss.battleNum(), 0) << "the daily row comes with the next pull";
    NetMenpaiUtil::PullCurrentBossData({});
    Step(2);
    EXPECT_EQ(GrowFun::Ins().menpaiBoss.battleNum(), 1);

    // A purchase of an attempt and a claim of a reward that fail take nothing and claim nothing.
    channel->down = true;
    NetMenpaiUtil::BuyBattleNum({});
    Step(2);
    EXPECT_EQ(Player().GetLongPropValByPropEnum("ruby"), 500);
    EXPECT_EQ(GrowFun::Ins().menpaiBoss.buyCount(), 0);
    auto* rewards = dynamic_cast<MenPaiBossDamageRewardPage*>(Pages().OpenPage("MenPaiBossDamageRewardPage", ""));
    Step(2);
    MenPaiBossDamageRewardItem& first = *rewards->pool.items.front();
    ASSERT_TRUE(first.button->ActiveSelf()) << "one fight's share reaches the first reward";
    Press(first.button);
    Step(2);
    EXPECT_TRUE(first.button->ActiveSelf()) << "a failed claim keeps its button";
    EXPECT_FALSE(first.hadDone->ActiveSelf());
    rewards->Close();
    Step(2);

    // A PvP fight whose fetch of the opponent fails is neither fought nor reported.
    SecretRealm().ExitAllCopy();
    auto* ladder = dynamic_cast<PvpPage*>(Pages().OpenPage("PvpPage", ""));
    channel->down = false;
    Step(3);
    ASSERT_GT(ladder->pool.Count(), 0);
    channel->down = true;
    // The counter rises for a failed request too, so one more means the fetch was tried and no
    // report followed it.
    const int sent = channel->sent;
    Press(ladder->pool.items.front()->battleBtn);
    Step(4);
    EXPECT_EQ(channel->sent, sent + 1) << "only the fetch went out";
    EXPECT_FALSE(SecretRealm().PeekNextRequestCopy());
    channel->down = false;
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

// The set holds the claimed ids, here that of the 0.01 row, which goes last although it is
// reached. Of the rest only 0.03 lies below 0.05 and leads; the others follow in rising order.
TEST(SectBossRewards, UnclaimedRowsComeFirstAndReachedOnesBeforeTheRest) {
    LoadTables();
    std::vector<double> shares;
    // Rows of 0.01, 0.03, 0.05, 0.1 and 0.2; a share of exactly 0.05 does not reach the 0.05 row.
    for (const auto* row : MenPaiBossDamageRewardPage::Ordered(0.05, {1})) shares.push_back(row->dmgPercent);
    EXPECT_THAT(shares, ElementsAre(0.03, 0.05, 0.1, 0.2, 0.01));
    DictDataManager::Release();
}

}  // namespace
}  // namespace PELQ
