/*
 * Checks the sect boss from its timetable to its rewards. The first test asks SectBoss::Current
 * directly; the others run a TestWorld in which Member objects fight, buy and claim through their
 * clients. Member keeps the props from begin-game and merges later answers into them, because its
 * syncs send whole prop records. The clock decides which boss is present, when a cool-down ends
 * and when an event closes, so the order of clock moves and requests matters throughout.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "protocol/OpDefine.h"
#include "protocol/schema/SectBoss.pb.h"
#include "protocol/schema/Sync.pb.h"
#include "server/SectBoss.h"
#include "tests/server/TestWorld.h"

namespace test {
namespace {

using PELQ::OpDefine;
using testing::ElementsAre;
using testing::SizeIs;

/// A player of the world with the records of its begin-game answer at hand.
struct Member {
    Member(TestWorld& world, const std::string& name) : client(world.Client(name)), game(client.Enter()) {}

    /// Sets a prop's total, as the client syncs it.
    void SetProp(const std::string& key, std::int64_t total) {
        // Works on the records held in game: a key that is not among them leaves the request
        // without props, and nothing is set.
        pb::CSSyncInstData request;
        for (const auto& prop : game.instplayerprops()) {
            if (prop.propid() != key) continue;
            auto* sent = request.add_updateinstplayerprops();
            *sent = prop;
            // The rest of the record, its id included, goes out as last held, so a stale copy
            // would send stale fields.
            sent->set_totalcount(total);
        }
        request.set_cstype(73);
        // Merging the answer keeps the held copy current for the next call.
        Take(client.Send<pb::SCSyncInstData>(OpDefine::CSSyncInstData, request).updateinstplayerprops());
    }

    /// Takes up the props that an answer carries, as the client does.
    void Take(const google::protobuf::RepeatedPtrField<pb::PBInstPlayerProp>& changes) {
        // Matches by record id and replaces the whole record. A changed prop that is not held yet
        // is dropped, not added.
        for (auto& prop : *game.mutable_instplayerprops()) {
            for (const auto& changed : changes) {
                if (changed.id() == prop.id()) prop = changed;
            }
        }
    }

    pb::SCMenpaiBossGet Boss() {
        return client.Send<pb::SCMenpaiBossGet>(OpDefine::CSMenpaiBossGet, pb::CSMenpaiBossGet());
    }
    // For a fight that should be accepted; Refused sends the same report and returns the refusal
    // code.
    pb::SCMenpaiBossRankGet Fight(int damage) {
        return client.Send<pb::SCMenpaiBossRankGet>(OpDefine::CSMenpaiBossRankStartBattle, Report(damage));
    }
    std::string Refused(int damage) { return client.Refusal(OpDefine::CSMenpaiBossRankStartBattle, Report(damage)); }
    pb::CSMenpaiBossRankStartBattle Report(int damage) const {
        pb::CSMenpaiBossRankStartBattle report;
        report.set_playeruid(client.playerId);
        report.set_damage(damage);
        return report;
    }
    pb::SCGetMenpaiDamageReward Claim(int id) {
        return client.Send<pb::SCGetMenpaiDamageReward>(OpDefine::CSGetMenpaiDamageReward, ClaimOf(id));
    }
    static pb::CSGetMenpaiDamageReward ClaimOf(int id) {
        pb::CSGetMenpaiDamageReward claim;
        claim.set_damagerewardid(id);
        return claim;
    }
    /// The rewards of the mails that the tick hands out now.
    std::vector<std::string> NewMailRewards() {
        std::vector<std::string> rewards;
        const auto tick = client.Send<pb::SCUpdateTickData>(OpDefine::CSUpdateTickData, pb::CSUpdateTickData());
        for (const auto& mail : tick.instmails()) rewards.push_back(mail.reward());
        return rewards;
    }

    // Declared before game, whose initialiser calls client.Enter().
    TestClient client;
    pb::SCBeginGame game;
};

/// Sets the world's clock to a local time.
void SetLocal(TestWorld& world, base::DateTime local) {
    world.clock.SetUtcNow(local.ToUtc());
}

// Ten minutes into the noon event of boss 1, which leaves 110 minutes for fights and cool-downs
// before it closes at 14:00.
const base::DateTime evenDayNoon(2024, 1, 10, 12, 10);  // the 10th day of the year

TEST(SectBossTest, TheScheduleFollowsTheDaysParityAndTheMinutes) {
    const FixtureRules rules;
    struct Case {
        base::DateTime local;
        int boss;
    };
    for (const auto& [local, boss] : {
             // The start belongs to the event and the end does not: 12:00:00 and 13:59:59 give
             // boss 1, 11:59:59 and 14:00:00 give none. Odd days have boss 3 at noon and no boss
             // in the evening.
             Case{base::DateTime(2024, 1, 10, 12, 0), 1},
             Case{base::DateTime(2024, 1, 10, 11, 59, 59), 0},
             Case{base::DateTime(2024, 1, 10, 13, 59, 59), 1},
             Case{base::DateTime(2024, 1, 10, 14, 0), 0},
             Case{base::DateTime(2024, 1, 10, 20, 30), 2},
             Case{base::DateTime(2024, 1, 11, 12, 30), 3},
             Case{base::DateTime(2024, 1, 11, 20, 30), 0},
             // Day 365 of a common year and day 1 of the next are both odd.
             Case{base::DateTime(2023, 12, 31, 12, 30), 3},
             Case{base::DateTime(2024, 1, 1, 12, 30), 3},
             // Day 366 of a leap year is even.
             Case{base::DateTime(2024, 12, 31, 12, 30), 1},
         }) {
        const auto out = PELQ::SectBoss::Current(rules, local);
        // Zero stands for no boss in the table of cases.
        EXPECT_EQ(out ? out->boss.id : 0, boss) << local.Format("yyyy-MM-dd HH:mm:ss");
        if (!out) continue;
        // The end is counted in minutes from local midnight and then turned into UTC. For boss 1
        // that is minute 840, or 14:00.
        EXPECT_EQ(out->endMillis, (local.Date() + std::chrono::minutes(out->boss.endMinute)).ToUtc().UnixMillis());
    }
}

TEST(SectBossTest, FightsAreClampedCooledAndCountedAndTheFallSendsTheRankRewardsOnce) {
    TestWorld world;
    SetLocal(world, evenDayNoon);
    Member a(world, "a");
    Member b(world, "b");
    Member other(world, "other");
    // Gets no sect, so that the refusal for players without one can be checked.
    Member loner(world, "loner");
    a.SetProp("menpai_id", 7);
    b.SetProp("menpai_id", 7);
    other.SetProp("menpai_id", 8);

    EXPECT_EQ(loner.client.Refusal(OpDefine::CSMenpaiBossGet, pb::CSMenpaiBossGet()), "menpai_boss_no_sect");
    const auto seen = a.Boss();
    ASSERT_TRUE(seen.has_currentbossrrward());
    EXPECT_EQ(seen.currentbossrrward().bossdictid(), 1);
    EXPECT_EQ(seen.currentbossrrward().totalhp(), 1000);
    EXPECT_EQ(seen.currentbossrrward().remaindhp(), 1000);
    EXPECT_EQ(seen.selfdata().battlenum(), 0);

    // Sent by a but naming b: a report must carry its sender's own id. The refusal costs a no
    // attempt and starts no cool-down, as the accepted fight right after it shows.
    auto foreign = a.Report(100);
    foreign.set_playeruid(b.client.playerId);
    EXPECT_EQ(a.client.Refusal(OpDefine::CSMenpaiBossRankStartBattle, foreign), "menpai_boss_bad_player");
    const auto first = a.Fight(300);
    // 1000 - 300 = 700 hit points are left for the sect.
    EXPECT_EQ(first.currentbossrrward().remaindhp(), 700);
    ASSERT_THAT(first.custommenpaibossrankinfos(), SizeIs(1));
    EXPECT_EQ(first.custommenpaibossrankinfos(0).pbinstmenpaibossdaterank().damage(), 300);
    EXPECT_EQ(first.custommenpaibossrankinfos(0).instplayers().instplayer().id(), a.client.playerId);
    EXPECT_EQ(a.Refused(100), "menpai_boss_cooling");
    // A negative report heals nothing; it still counts as a fight.
    b.Fight(-500);
    // The cool-down allows a second for the client's copy of the clock.
    world.clock.Advance(std::chrono::milliseconds(298'900));
    EXPECT_EQ(a.Refused(100), "menpai_boss_cooling");
    // Together 298.9 + 1.1 = 300 seconds since the first fights, so both members may fight again.
    world.clock.Advance(std::chrono::milliseconds(1'100));
    // The one fight is the negative report.
    EXPECT_EQ(b.Boss().selfdata().battlenum(), 1);

    // The other sect fights a boss of its own.
    EXPECT_EQ(other.Fight(50).currentbossrrward().remaindhp(), 950);
    // Only 700 points are left, so 5000 is cut to 700. That still puts b above a, who has 300.
    const auto fall = b.Fight(5000);
    EXPECT_EQ(fall.currentbossrrward().remaindhp(), 0);
    ASSERT_THAT(fall.custommenpaibossrankinfos(), SizeIs(2));
    EXPECT_EQ(fall.custommenpaibossrankinfos(0).instplayers().instplayer().id(), b.client.playerId);
    EXPECT_EQ(fall.custommenpaibossrankinfos(0).pbinstmenpaibossdaterank().damage(), 700);
    // The cool-down of a has run out by now, so this refusal comes from the boss's fall.
    EXPECT_EQ(a.Refused(100), "menpai_boss_dead");

    // The fall itself sends the rank rewards, well before the event's end: 300 for first place and
    // 200 for second.
    EXPECT_THAT(b.NewMailRewards(), ElementsAre("player,menpai_boss_coin,,300"));
    EXPECT_THAT(a.NewMailRewards(), ElementsAre("player,menpai_boss_coin,,200"));
    // Moves from 12:15 to 15:15, past the end at 14:00. Closing must not reward the fallen boss's
    // fighters a second time.
    world.clock.Advance(std::chrono::hours(3));
    EXPECT_THAT(b.NewMailRewards(), SizeIs(0));
    EXPECT_THAT(a.NewMailRewards(), SizeIs(0));
    // The other sect's boss went out of time: its one fighter is first.
    EXPECT_THAT(other.NewMailRewards(), ElementsAre("player,menpai_boss_coin,,300"));
    // Asking outside an event is still answered, just without a boss, while a fight is refused.
    EXPECT_FALSE(a.Boss().has_currentbossrrward());
    EXPECT_EQ(a.Refused(100), "menpai_boss_closed");
}

TEST(SectBossTest, AttemptsAndCoolDownsAreBoughtWithRubyUpToTheVipLimit) {
    TestWorld world;
    SetLocal(world, evenDayNoon);
    Member a(world, "a");
    a.SetProp("menpai_id", 7);
    a.Boss();
    const pb::CSBuyMenpaiBossCount buy;
    const pb::CSResetMenpaiBossCoolDown reset;
    // The cool-down is checked before the ruby: this player cannot pay either, as the refused
    // purchase below shows.
    EXPECT_EQ(a.client.Refusal(OpDefine::CSResetMenpaiBossCoolDown, reset), "menpai_boss_not_cooling");
    for (int i = 0; i < 3; ++i) {
        a.Fight(10);
        // Lets each cool-down run out, so the refusal after the loop is about the three used
        // attempts.
        world.clock.Advance(std::chrono::minutes(5));
    }
    EXPECT_EQ(a.Refused(10), "menpai_boss_no_fights");
    EXPECT_EQ(a.client.Refusal(OpDefine::CSBuyMenpaiBossCount, buy), "ruby_not_enough");

    // Enough for two purchases at 50 each: 120 - 50 = 70, then 70 - 50 = 20. The second is first
    // refused for the limit, not the price.
    a.SetProp("ruby", 120);
    const auto bought = a.client.Send<pb::SCBuyMenpaiBossCount>(OpDefine::CSBuyMenpaiBossCount, buy);
    ASSERT_THAT(bought.updateinstplayerprops(), SizeIs(1));
    EXPECT_EQ(bought.updateinstplayerprops(0).propid(), "ruby");
    EXPECT_EQ(bought.updateinstplayerprops(0).totalcount(), 70);
    EXPECT_EQ(bought.updateinstplayerprops(0).daylicount(), -50);
    EXPECT_EQ(bought.selfdata().buycount(), 1);
    EXPECT_EQ(a.client.Refusal(OpDefine::CSBuyMenpaiBossCount, buy), "menpai_boss_buy_limit");

    a.Fight(10);
    EXPECT_EQ(a.Boss().selfdata().battlenum(), 4);
    // The player is cooling down as well, but the shortage of attempts is reported first.
    EXPECT_EQ(a.Refused(10), "menpai_boss_no_fights");
    // A higher VIP level buys one more; the purchase ends the attempts' shortage, the reset the cool-down.
    a.SetProp("huiyuan_val", 100);
    // Brings the held ruby record to 70, the total after the first purchase.
    a.Take(bought.updateinstplayerprops());
    const auto second = a.client.Send<pb::SCBuyMenpaiBossCount>(OpDefine::CSBuyMenpaiBossCount, buy);
    EXPECT_EQ(second.updateinstplayerprops(0).totalcount(), 20);
    a.Take(second.updateinstplayerprops());
    // With an attempt in hand again, the cool-down from the fourth fight shows through.
    EXPECT_EQ(a.Refused(10), "menpai_boss_cooling");
    EXPECT_EQ(a.client.Refusal(OpDefine::CSResetMenpaiBossCoolDown, reset), "ruby_not_enough");
    // The reset costs 50 too: 20 was too little, and 60 leaves 10.
    a.SetProp("ruby", 60);
    const auto cooled = a.client.Send<pb::SCResetMenpaiBossCoolDown>(OpDefine::CSResetMenpaiBossCoolDown, reset);
    EXPECT_EQ(cooled.updateinstplayerprops(0).totalcount(), 10);
    EXPECT_EQ(cooled.selfdata().lastattacktime(), 0);
    // Five accepted fights of 10 in all; the refused ones did no damage.
    EXPECT_EQ(a.Fight(10).currentbossrrward().remaindhp(), 1000 - 5 * 10);
}

TEST(SectBossTest, DamageRewardsAreClaimedOnceAboveTheirShareAndMailed) {
    TestWorld world;
    SetLocal(world, evenDayNoon);
    Member a(world, "a");
    a.SetProp("menpai_id", 7);
    a.Fight(100);
    // Exactly a tenth is not above a tenth.
    EXPECT_EQ(a.client.Refusal(OpDefine::CSGetMenpaiDamageReward, Member::ClaimOf(1)), "menpai_boss_reward_unreached");
    world.clock.Advance(std::chrono::minutes(5));
    // Brings the total to 101 of 1000, just above the tenth that reward 1 asks for.
    a.Fight(1);
    // Claims still count once the boss has gone for the day.
    world.clock.Advance(std::chrono::hours(2));
    // It is 14:15 now, a quarter of an hour after the event closed.
    const auto claimed = a.Claim(1);
    EXPECT_EQ(claimed.selfdata().damagerewardgetinfo(), "1&");
    // The reward travels by mail, so the answer changes no props.
    EXPECT_THAT(claimed.updateinstplayerprops(), SizeIs(0));
    EXPECT_EQ(a.client.Refusal(OpDefine::CSGetMenpaiDamageReward, Member::ClaimOf(1)), "menpai_boss_reward_taken");
    // A damage of 101 is enough for reward 1 but not for reward 2.
    EXPECT_EQ(a.client.Refusal(OpDefine::CSGetMenpaiDamageReward, Member::ClaimOf(2)), "menpai_boss_reward_unreached");
    EXPECT_EQ(a.client.Refusal(OpDefine::CSGetMenpaiDamageReward, Member::ClaimOf(9)), "menpai_boss_bad_reward");
    // The rank reward of the event that ran out, then the damage reward.
    EXPECT_THAT(a.NewMailRewards(), ElementsAre("player,menpai_boss_coin,,300", "player,menpai_boss_coin,,20"));
    // On the next day the same claim to reward 2 is refused as closed instead of unreached:
    // yesterday's damage no longer counts.
    world.clock.Advance(std::chrono::hours(24));
    EXPECT_EQ(a.client.Refusal(OpDefine::CSGetMenpaiDamageReward, Member::ClaimOf(2)), "menpai_boss_closed");
}

}  // namespace
}  // namespace test
