/*
 * Checks how a retreat in the cave and a chore for the sect turn time into gains. The tests build
 * a begin-game answer, start the player from it, then end the activity or tick the gain timers,
 * and read the resulting request off the fake channel. Answering or failing that request by hand
 * shows which effects wait for the server.
 */
#include <any>

#include <gmock/gmock.h>

#include "app/events/NotificationCenter.h"
#include "model/CSMessageType.h"
#include "model/GrowDataTickUtil.h"
#include "model/GrowDongFuTip.h"
#include "model/GrowFullPlayer.h"
#include "model/requests/NetMenpaiUtil.h"
#include "tests/model/ModelFixture.h"

namespace PELQ::test {
namespace {

using ::testing::ElementsAre;

// Game day from which a retreat's start is counted back: 365 days ago is written as 80455.
constexpr std::int64_t kToday = 80820;

class CaveAndGainsTest : public ModelFixture {
protected:
    CaveAndGainsTest() {
        // The observer captures this, so the destructor releases the notification centre before
        // the fixture is gone. The any_cast throws if a note carries something other than a
        // string.
        NotificationCenter::Default().AddObserver(
            this, [this](const Notification& note) { caveLog.push_back(std::any_cast<std::string>(note.info)); },
            MessageID::DongFuLog);
    }
    ~CaveAndGainsTest() override { NotificationCenter::Release(); }

    /// Starts the player with a retreat that began `daysAgo` game days ago.
    GrowFullPlayer& StartInRetreat(const std::string& technique, const std::string& kind, std::int64_t daysAgo,
                                   std::int64_t xiuwei = 500) {
        pb::SCBeginGame answer = BeginGame();
        for (auto& prop : *answer.mutable_instplayerprops()) {
            if (prop.propid() == "xiuwei_val") prop.set_totalcount(xiuwei);
        }
        *answer.add_instplayerprops() = Prop("dongfu_had_canwu_ids", 0, "#juling-1");
        // Written as technique#start day#kind, for example juling-1#80455#juling. An empty
        // technique gives an empty value, which means no retreat is running.
        const std::string retreat =
            technique.empty() ? "" : technique + "#" + std::to_string(kToday - daysAgo) + "#" + kind;
        *answer.add_instplayerprops() = Prop("dongfu_canwu_info", 0, retreat);
        return Start(answer);
    }

    std::vector<std::string> caveLog;
};

TEST_F(CaveAndGainsTest, AnActivityThatCostsMoreCultivationThanHeldIsRefused) {
    StartInRetreat("", "", 0, 10);
    bool called = false;
    GrowFun::Ins().dongfuTip.StartBiguanNew("juling", "juling-1", [&called] { called = true; });
    EXPECT_THAT(caveLog, ElementsAre("条件不足，无法参悟"));
    EXPECT_EQ(channel.requests, 0);
    EXPECT_FALSE(called);
}

TEST_F(CaveAndGainsTest, AnActivityPaysPerGameYearAndOnlyASuccessfulEndIsTold) {
    struct Case {
        std::int64_t days;
        std::int64_t paid;
    };
    // The pay is 10 for 365 days, cut to whole units: 364 days give 9.97, so 9, and 36 days give
    // 0.99, so 0. The request carries the new total: 510, 509 or 500.
    for (const Case& c : {Case{365, 10}, Case{364, 9}, Case{36, 0}}) {
        StartInRetreat("juling-1", "juling", c.days);
        int called = 0;
        GrowFun::Ins().dongfuTip.EndBiguanOld([&called] { ++called; });
        const auto& request = channel.Last<pb::CSSyncInstData>();
        EXPECT_EQ(request.cstype(), static_cast<int>(CSMessageType::dongfu_jieshu_biguan));
        EXPECT_EQ(PropIn(request, "xiuwei_val")->totalcount(), 500 + c.paid) << c.days;
        EXPECT_EQ(PropIn(request, "dongfu_canwu_info")->propval(), "");
        channel.Fail();
        EXPECT_EQ(called, 0) << "a failed end is not reported as done";
        EXPECT_TRUE(caveLog.empty());
        // After the failure the retreat is still held, so the same end can be asked for again.
        GrowFun::Ins().dongfuTip.EndBiguanOld([&called] { ++called; });
        channel.Answer(std::make_shared<pb::SCSyncInstData>());
        EXPECT_EQ(called, 1);
        ASSERT_EQ(caveLog.size(), 1U);
        EXPECT_THAT(caveLog[0], ::testing::HasSubstr("获得奖励："));
        caveLog.clear();
        GrowFun::Release();
    }
}

TEST_F(CaveAndGainsTest, AComprehensionEndedEarlyTeachesNothingAndOnItsDayTeachesTheTechnique) {
    // canwu-1 takes 100 days. At 99 the request leaves out the list of learned ids; at 100 it
    // carries the old list with the new id appended.
    StartInRetreat("canwu-1", "canwu", 99);
    GrowFun::Ins().dongfuTip.EndBiguanOld(nullptr);
    EXPECT_EQ(PropIn(channel.Last<pb::CSSyncInstData>(), "dongfu_had_canwu_ids"), nullptr);
    channel.Answer(std::make_shared<pb::SCSyncInstData>());
    EXPECT_THAT(caveLog.at(0), ::testing::HasSubstr("时间仓促，未参悟：悟道"));
    GrowFun::Release();

    StartInRetreat("canwu-1", "canwu", 100);
    EXPECT_TRUE(GrowFun::Ins().dongfuTip.quxiaobiguanTip);
    GrowFun::Ins().dongfuTip.EndBiguanOld(nullptr);
    EXPECT_EQ(PropIn(channel.Last<pb::CSSyncInstData>(), "dongfu_had_canwu_ids")->propval(), "#juling-1#canwu-1");
}

TEST_F(CaveAndGainsTest, TheCaveGainDoublesUntilATickYieldsAUnitAndPushesWholeUnits) {
    StartInRetreat("juling-1", "juling", 0);
    GrowDataTickUtil& gains = GrowFun::Ins().growDataTickUtil;
    ASSERT_TRUE(gains.dongfu);
    // A tick of 640 yields about 1.64, while half of it would yield 0.82 and no whole unit, so the
    // doubling stops at 640.
    EXPECT_FLOAT_EQ(gains.autoGetVal, 1.6401826F);
    EXPECT_FLOAT_EQ(gains.dongfu->duration(), 640);
    gains.Tick(640);
    const auto& push = channel.Last<pb::CSSyncInstData>();
    EXPECT_EQ(push.cstype(), static_cast<int>(CSMessageType::dongfu_auto_xiulian));
    EXPECT_FALSE(channel.sent.back().mask);
    EXPECT_EQ(PropIn(push, "xiuwei_val")->totalcount(), 501);
    channel.Answer(std::make_shared<pb::SCSyncInstData>());
    // Of 1.6401826 the whole unit went out, raising 500 to 501, and the rest is kept towards a
    // later push.
    EXPECT_NEAR(gains.autoAddXiuwei_val, 0.6401826, 1e-5);
    EXPECT_TRUE(gains.updateServerDongfuDataDirty);
}

TEST_F(CaveAndGainsTest, LeavingTheSectStopsTheChoreAndItsWholeUnitsStillGoOut) {
    pb::SCBeginGame answer = BeginGame();
    *answer.add_instplayerprops() = Prop("menpai_id", 3);
    *answer.add_instplayerprops() = Prop("menpai_shiwu_id", 0, "shiwu-1");
    *answer.add_instplayerprops() = Prop("menpai_gongxian", 15);
    *answer.add_instplayerprops() = Prop("menpai_weiwang", 1000);
    Start(answer);
    GrowDataTickUtil& gains = GrowFun::Ins().growDataTickUtil;
    ASSERT_TRUE(gains.menpai);
    EXPECT_FLOAT_EQ(gains.menpaishiwu_autoGetVal, 1.5376711F);
    // Only the chore is ticked here, so its whole unit has accrued but has not been pushed when
    // the sect is left.
    gains.menpai->Tick(60);

    const auto leave = NetMenpaiUtil::ResetMenPaiData(0);
    // Both values fit keeping seven tenths, cut to whole units: 15 gives 10.5, so 10, and 1000
    // gives 700.
    EXPECT_EQ(PropIn(*leave, "menpai_gongxian")->totalcount(), 10);
    EXPECT_EQ(PropIn(*leave, "menpai_weiwang")->totalcount(), 700);
    EXPECT_EQ(PropIn(*leave, "menpai_diwei"), nullptr);
    pb::SCSyncInstData left;
    *left.add_updateinstplayerprops() = Prop("menpai_id", 0);
    *left.add_updateinstplayerprops() = Prop("menpai_shiwu_id", 0, "");
    GrowFun::Ins().SyncInstData(left);
    EXPECT_FALSE(gains.menpai);
    EXPECT_EQ(gains.leftOver().ValueOr("menpai_gongxian"), 1);

    gains.Tick(10);
    // The leave request was built but not applied, so the player still holds 15, and the left-over
    // unit makes it 16.
    EXPECT_EQ(PropIn(channel.Last<pb::CSSyncInstData>(), "menpai_gongxian")->totalcount(), 16);
    channel.Answer(std::make_shared<pb::SCSyncInstData>());
    EXPECT_TRUE(gains.leftOver().empty());
}

TEST_F(CaveAndGainsTest, ARowWithoutOutputGivesNoTimedGain) {
    Load(*DictDataManager::Instance().dictPlayerDongfuCanwu, {{{"id", "juling-1"},
                                                               {"dongfu_type", "juling"},
                                                               {"workpiece_ratio", "0"},
                                                               {"porpId", "xiuwei_val"},
                                                               {"num", "10"}}});
    // The row is loaded before the start, so the gains are set up from it. Even after 365 days,
    // the length that pays 10 with the usual row, the prop is left out of the request altogether.
    StartInRetreat("juling-1", "juling", 365);
    EXPECT_FALSE(GrowFun::Ins().growDataTickUtil.dongfu);
    GrowFun::Ins().dongfuTip.EndBiguanOld(nullptr);
    EXPECT_EQ(PropIn(channel.Last<pb::CSSyncInstData>(), "xiuwei_val"), nullptr) << "and no payout";
}

}  // namespace
}  // namespace PELQ::test
