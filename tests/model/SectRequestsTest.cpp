/*
 * Checks the requests that NetMenpaiUtil builds for joining a sect, changing a chore and fighting
 * the sect boss, and what their answers do to the model. A test starts a player, calls a request
 * method, inspects what reached the fixture's `channel`, then answers or fails it by hand. The
 * model and the callbacks are looked at both before and after that answer, since most of the rules
 * concern which changes have to wait for it.
 */
#include <gmock/gmock.h>

#include "model/CSMessageType.h"
#include "model/GrowDataTickUtil.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowMenPai.h"
#include "model/requests/NetMenpaiUtil.h"
#include "protocol/OpDefine.h"
#include "protocol/schema/SectBoss.pb.h"
#include "tests/model/ModelFixture.h"

namespace PELQ::test {
namespace {

using ::testing::ElementsAre;

// The ids keep the order of the request, so an ElementsAre on the result checks the order of the
// props as well as their presence.
std::vector<std::string> Keys(const pb::CSSyncInstData& request) {
    std::vector<std::string> keys;
    for (const auto& prop : request.updateinstplayerprops()) keys.push_back(prop.propid());
    return keys;
}

// Returns a reference into `request`, which must outlive its use. A missing prop throws with its
// key, so the test fails by name instead of reading a default value.
const pb::PBInstPlayerProp& RequiredProp(const pb::CSSyncInstData& request, std::string_view key) {
    for (const auto& prop : request.updateinstplayerprops()) {
        if (prop.propid() == key) return prop;
    }
    throw std::logic_error("no prop " + std::string(key));
}

class SectRequestsTest : public ModelFixture {
protected:
    /// Starts the player with the sect props given, keyed by prop id; a text value goes to `propval`.
    GrowFullPlayer& StartInSect(const std::vector<pb::PBInstPlayerProp>& props) {
        // Each call starts the player anew from the standard answer, so props of an earlier start
        // do not carry over.
        pb::SCBeginGame answer = BeginGame();
        for (const auto& prop : props) *answer.add_instplayerprops() = prop;
        return Start(answer);
    }
};

TEST_F(SectRequestsTest, JoiningFromNoSectSetsTheFirstRankAndSwitchingKeepsSeventyPercent) {
    // A sect id of 0 means no sect. Joining then sets the rank to 1, clears the chore and leaves
    // contribution and prestige out of the request.
    StartInSect({Prop("menpai_id", 0), Prop("menpai_gongxian", 15), Prop("menpai_weiwang", 1000)});
    const auto join = NetMenpaiUtil::ResetMenPaiData(4);
    EXPECT_THAT(Keys(*join), ElementsAre("menpai_diwei", "menpai_shiwu_id", "menpai_id"));
    EXPECT_EQ(RequiredProp(*join, "menpai_diwei").totalcount(), 1);
    EXPECT_EQ(RequiredProp(*join, "menpai_shiwu_id").propval(), "");
    EXPECT_EQ(RequiredProp(*join, "menpai_id").totalcount(), 4);
    EXPECT_EQ(channel.requests, 0) << "the sect data are handed to the screen, not sent";

    StartInSect(
        {Prop("menpai_id", 2), Prop("menpai_gongxian", 15), Prop("menpai_weiwang", 1000), Prop("menpai_diwei", 3)});
    const auto change = NetMenpaiUtil::ResetMenPaiData(4);
    EXPECT_THAT(Keys(*change), ElementsAre("menpai_gongxian", "menpai_weiwang", "menpai_shiwu_id", "menpai_id"));
    // The 70 percent is rounded down: 15 becomes 10.5 and is sent as 10, while 1000 becomes 700.
    // The rank of 3 is not part of the request.
    EXPECT_EQ(RequiredProp(*change, "menpai_gongxian").totalcount(), 10);
    EXPECT_EQ(RequiredProp(*change, "menpai_weiwang").totalcount(), 700);
    EXPECT_EQ(RequiredProp(*change, "menpai_id").totalcount(), 4);
}

TEST_F(SectRequestsTest, ChangingTheChorePaysTheOldOneByCultivatedDaysAndRestartsItsGainOnSuccess) {
    // The cases give their start as days before this value, so later starts must report the same
    // day for the sums to hold.
    const std::int64_t today = Start().xiuzhenDays();
    struct Case {
        const char* name;
        std::string chore;
        std::int64_t daysHeld;
        std::vector<std::string> keys;
        std::int64_t paid;  // -1 when nothing is paid
    };
    // Pay counts whole years of 365 days: 3650 days are 10 years, and 10 times 100 is 1000. Three
    // days make no whole year, yet the pay props are still sent with a gain of 0. Without an
    // earlier chore they are left out.
    const std::vector<Case> cases{
        {"ten years of a chore of 100",
         "shiwu-1",
         3650,
         {"menpai_gongxian", "exp", "menpai_shiwu_id", "menpai_shiwu_start_time"},
         1000},
        {"three days pay nothing",
         "shiwu-1",
         3,
         {"menpai_gongxian", "exp", "menpai_shiwu_id", "menpai_shiwu_start_time"},
         0},
        {"no chore before", "", 3650, {"menpai_shiwu_id", "menpai_shiwu_start_time"}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The channel is emptied and made idle again, so that a request or busy state from the
        // case before cannot affect this one.
        channel.sent.clear();
        channel.busy = false;
        StartInSect({Prop("menpai_id", 2), Prop("menpai_gongxian", 40), Prop("menpai_shiwu_id", 0, c.chore),
                     Prop("menpai_shiwu_start_time", today - c.daysHeld)});
        std::vector<std::string> told;
        // The payout is returned at once for display, while the callback with the new chore id
        // waits for the answer.
        UpdateData payout =
            NetMenpaiUtil::FreshShiwuId("shiwu-1", [&told](const std::string& id) { told.push_back(id); });
        ASSERT_EQ(channel.sent.size(), 1U);
        EXPECT_TRUE(channel.sent.front().mask);
        const auto& sent = channel.Last<pb::CSSyncInstData>();
        EXPECT_EQ(sent.cstype(), static_cast<int>(CSMessageType::menpai_genghuan_shiwu_id));
        EXPECT_THAT(Keys(sent), testing::ElementsAreArray(c.keys));
        EXPECT_EQ(RequiredProp(sent, "menpai_shiwu_id").propval(), "shiwu-1");
        EXPECT_EQ(RequiredProp(sent, "menpai_shiwu_start_time").totalcount(), today);
        if (c.paid >= 0) {
            // The request holds the new total, 40 + 1000 = 1040 in the first case and 40 + 0 in
            // the second.
            EXPECT_EQ(RequiredProp(sent, "menpai_gongxian").totalcount(), 40 + c.paid);
        }
        const auto shown = payout.ToNetData();
        EXPECT_EQ(Keys(*shown).front() == "menpai_gongxian", c.paid >= 0) << "the screen shows what is paid";
        EXPECT_TRUE(told.empty()) << "nobody is told before the answer";
        // Before the answer the timed gain still follows the old chore: on if there was one, off
        // if not. The answer turns it on in each case.
        EXPECT_EQ(GrowFun::Ins().growDataTickUtil.menpaishiwu_tickCheck, !c.chore.empty());

        pb::SCSyncInstData answer;
        *answer.add_updateinstplayerprops() = Prop("menpai_shiwu_id", 0, "shiwu-1");
        channel.Answer(std::make_shared<pb::SCSyncInstData>(answer));
        EXPECT_THAT(told, ElementsAre("shiwu-1"));
        EXPECT_TRUE(GrowFun::Ins().growDataTickUtil.menpaishiwu_tickCheck);
    }
    // The last case's player is kept and the request now fails, which must leave `told` empty.
    channel.sent.clear();
    channel.busy = false;
    std::vector<std::string> told;
    NetMenpaiUtil::FreshShiwuId("shiwu-1", [&told](const std::string& id) { told.push_back(id); });
    channel.Fail();
    EXPECT_TRUE(told.empty()) << "a failed change calls nothing back";
}

TEST_F(SectRequestsTest, BossAnswersReplaceTheModelOnlyOnSuccess) {
    Start();
    GrowMenpaiBoss& boss = GrowFun::Ins().menpaiBoss;
    int calls = 0;
    const NetMenpaiUtil::Call call = [&calls] { ++calls; };

    // The damage is cut to a whole number, so 1234.9 is sent as 1234.
    NetMenpaiUtil::StartMenpaiBossBattle(1234.9, call);
    const auto& fight = channel.Last<pb::CSMenpaiBossRankStartBattle>();
    EXPECT_EQ(channel.sent.front().opcode, OpDefine::CSMenpaiBossRankStartBattle);
    EXPECT_EQ(fight.damage(), 1234);
    EXPECT_EQ(fight.playeruid(), 7);
    EXPECT_EQ(fight.iswin(), 0);
    // The fight is answered with the same ranking message that a ranking pull receives, and it
    // fills both the boss record and the ranking.
    auto ranking = std::make_shared<pb::SCMenpaiBossRankGet>();
    ranking->mutable_currentbossrrward()->set_remaindhp(500);
    ranking->add_custommenpaibossrankinfos()->mutable_pbinstmenpaibossdaterank()->set_damage(1234);
    channel.Answer(ranking);
    EXPECT_EQ(calls, 1);
    ASSERT_TRUE(boss.bossRecordData && boss.rankData);
    EXPECT_EQ(boss.bossRecordData->remaindhp(), 500);
    ASSERT_EQ(boss.rankData->size(), 1U);

    NetMenpaiUtil::PullCurrentBossRankData(call);
    channel.Fail();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(boss.bossRecordData->remaindhp(), 500) << "a failed pull keeps the model";

    // The standing answers also bring the props that the purchase spent.
    NetMenpaiUtil::BuyBattleNum(call);
    auto bought = std::make_shared<pb::SCBuyMenpaiBossCount>();
    *bought->add_updateinstplayerprops() = Prop("ruby", 30);
    bought->mutable_selfdata()->set_buycount(1);
    channel.Answer(bought);
    EXPECT_EQ(boss.buyCount(), 1);
    // The props in the answer are applied to the player along with the standing, so the ruby spent
    // shows without a further request.
    EXPECT_EQ(GrowFun::Ins().growFullPlayer().GetLongPropValByPropEnum("ruby"), 30);

    NetMenpaiUtil::GetDamageReward(2, call);
    EXPECT_EQ(channel.Last<pb::CSGetMenpaiDamageReward>().damagerewardid(), 2);
    // The standing is replaced as a whole. An answer without one clears the buy count of 1 stored
    // above, and the accessors fall back to 0.
    channel.Answer(std::make_shared<pb::SCGetMenpaiDamageReward>());
    EXPECT_FALSE(boss.selfData) << "an answer without a standing leaves none";
    EXPECT_EQ(boss.battleNum() + boss.buyCount() + boss.coolDownSecond(), 0);

    NetMenpaiUtil::PullCurrentBossData(call);
    channel.Answer(std::make_shared<pb::SCMenpaiBossGet>());
    EXPECT_FALSE(boss.bossRecordData) << "no boss event runs";
    // Five requests were made and four succeeded: the fight, the purchase, the reward and the last
    // pull. The failed ranking pull did not call back.
    EXPECT_EQ(calls, 4);
}

TEST_F(SectRequestsTest, TheOwnRankComesFromTheStandingOrTheOwnRowOfTheRanking) {
    Start();
    const GrowMenpaiBoss& boss = GrowFun::Ins().menpaiBoss;
    // An empty callback is allowed, and the answer must still update the model.
    NetMenpaiUtil::PullCurrentBossData({});
    auto standing = std::make_shared<pb::SCMenpaiBossGet>();
    standing->mutable_selfdata()->set_ranknum(3);
    channel.Answer(standing);
    EXPECT_EQ(boss.currentRank, "3");

    NetMenpaiUtil::PullCurrentBossRankData({});
    auto ranking = std::make_shared<pb::SCMenpaiBossRankGet>();
    // The other player's row comes first with rank 1, so the own row has to be found by player id
    // 7 and not by its position.
    auto* other = ranking->add_custommenpaibossrankinfos();
    other->mutable_instplayers()->mutable_instplayer()->set_id(99);
    other->mutable_pbinstmenpaibossdaterank()->set_ranknum(1);
    auto* own = ranking->add_custommenpaibossrankinfos();
    own->mutable_instplayers()->mutable_instplayer()->set_id(7);
    own->mutable_pbinstmenpaibossdaterank()->set_ranknum(2);
    channel.Answer(ranking);
    EXPECT_EQ(boss.currentRank, "2") << "the own row of the ranking";

    NetMenpaiUtil::ResetMenpaiBossCoolDown({});
    auto cooled = std::make_shared<pb::SCResetMenpaiBossCoolDown>();
    // A rank number of 0 stands for no rank, so the text becomes empty instead of "0" and the
    // earlier "2" does not linger.
    cooled->mutable_selfdata()->set_ranknum(0);
    channel.Answer(cooled);
    EXPECT_EQ(boss.currentRank, "") << "no damage yet, no rank";
}

}  // namespace
}  // namespace PELQ::test
