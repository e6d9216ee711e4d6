/*
 * Checks what conditions of many kinds measure and when they hold. The constructor starts one
 * player with known counters; the tests build a ConditionModel, let BaseCheckCondition choose the
 * object for it, and compare the verdict and progressNum. The last test looks at the red dots,
 * which follow the mail, sign-in and sect data after a sync.
 */
#include <gmock/gmock.h>

#include "model/GrowFullPlayer.h"
#include "model/GrowMail.h"
#include "model/GrowPlayerProp.h"
#include "model/GrowSimplePlayer.h"
#include "model/conditions/BaseCheckCondition.h"
#include "tests/model/ModelFixture.h"

namespace PELQ::test {
namespace {

class ConditionsTest : public ModelFixture {
protected:
    ConditionsTest() {
        // Level 1 asks for 1500 and level 2 for nothing; the realm stage test depends on both.
        Load(*DictDataManager::Instance().dictPlayerXiuweiLev,
             {{{"id", "1"}, {"current_lev_xiuwei_val", "1500"}}, {{"id", "2"}, {"current_lev_xiuwei_val", "0"}}});
        pb::SCBeginGame answer = BeginGame();
        answer.mutable_instplayer()->set_jingjielev(1);
        pb::PBInstPlayerProp levelUps = Prop("hero_level_up_count", 5);
        // The daily count differs from the total, so a day condition and a main condition on this
        // counter can be told apart.
        levelUps.set_daylicount(2);
        *answer.add_instplayerprops() = levelUps;
        *answer.add_instplayerprops() = Prop("kill_enmey_count", 7);
        *answer.add_instplayerprops() = Prop("resolve_equip_count", 4);
        *answer.add_instplayerprops() = Prop("yueka_dead_day", 739015);
        Start(answer);
    }

    bool Holds(const ConditionModel& model, std::int64_t* progress = nullptr) {
        auto condition = BaseCheckCondition::GetConditonObject(model);
        const bool holds = condition->CheckCondition();
        // Read only after CheckCondition has run; callers that need just the verdict pass no
        // pointer.
        if (progress) *progress = condition->progressNum;
        return holds;
    }
};

TEST_F(ConditionsTest, EachKindMeasuresItsProgress) {
    struct Case {
        ConditionModel model;
        bool holds;
        std::int64_t progress;
    };
    // The last number in each model is the target. With a target of 3, the level-up counter fails
    // as day at 2 and holds as main at 5; shard-2 misses its target of 16 by one and still reports
    // 15.
    const std::vector<Case> cases{
        {{"normal_custom_count", "main", "hero", "level_up", "hero-2", 1}, true, 1},
        {{"normal_custom_count", "main", "good", "", "shard-2", 16}, false, 15},
        {{"", "day", "hero", "level_up", "", 3}, false, 2},
        {{"", "main", "hero", "level_up", "", 3}, true, 5},
        {{"", "main", "player", "kill_enemy_count", "", 7}, true, 7},
        {{"", "main", "equip", "resolve", "", 4}, true, 4},
        {{"", "main", "player", "resolve_equip_count", "", 5}, false, 4},
        {{"", "main", "player", "level", "", 1}, true, 1},
        {{"", "main", "player", "hero_count", "", 3}, false, 2},
        {{"", "main", "player", "equip_count", "", 2}, true, 2},
        {{"", "main", "recharge", "yueka_dead_line", "", 0}, true, 0},
        {{"", "main", "recharge", "yueka_remaind_count", "", 1}, false, 0},
        {{"", "main", "player", "jingjie_level_state", "", 2}, true, 2},
    };
    for (const Case& c : cases) {
        std::int64_t progress = -1;
        EXPECT_EQ(Holds(c.model, &progress), c.holds) << c.model.class_id << " " << c.model.prop_id;
        EXPECT_EQ(progress, c.progress) << c.model.class_id << " " << c.model.prop_id;
    }
}

TEST_F(ConditionsTest, TheRealmStageCountsQuartersAndALevelWithoutARequirementIsDone) {
    GrowFullPlayer& player = GrowFun::Ins().growFullPlayer();
    const ConditionModel stage("", "main", "player", "jingjie_level_state", "", 0);
    std::int64_t progress = 0;
    // The stage is the number of full quarters of 1500 plus one, at most 4: 500 is 1.33 quarters
    // and gives 2, 1000 is 2.67 and gives 3, 1500 and 9000 stop at 4, and 0 gives 1.
    for (const auto& [xiuwei, expected] :
         std::vector<std::pair<std::int64_t, std::int64_t>>{{500, 2}, {1000, 3}, {1500, 4}, {9000, 4}, {0, 1}}) {
        player.GetGrowPropByPropEnum("xiuwei_val")->instPlayerProp.set_totalcount(xiuwei);
        Holds(stage, &progress);
        EXPECT_EQ(progress, expected) << xiuwei;
    }
    // Level 2 requires 0, which leaves no quarters to count, so the stage is 4 although the loop's
    // last case left the player holding 0.
    player.growSimplePlayer->instPlayer.set_jingjielev(2);
    Holds(stage, &progress);
    EXPECT_EQ(progress, 4);
}

TEST_F(ConditionsTest, TheLoginWindowIncludesBothEnds) {
    // 12 and 14 are hours. The window still holds at 14:00:00 exactly, and one second later is
    // outside.
    const ConditionModel window("", "main", "player", "login_time", "12,14", 0);
    for (const auto& [time, holds] :
         std::vector<std::pair<base::DateTime, bool>>{{base::DateTime(2024, 5, 10, 12, 0, 0), true},
                                                      {base::DateTime(2024, 5, 10, 14, 0, 0), true},
                                                      {base::DateTime(2024, 5, 10, 14, 0, 1), false},
                                                      {base::DateTime(2024, 5, 10, 11, 59, 59), false}}) {
        clock.now = time;
        EXPECT_EQ(Holds(window), holds) << time.Format("HH:mm:ss");
    }
    EXPECT_FALSE(Holds({"", "main", "player", "login_time", "12", 0}));
}

TEST_F(ConditionsTest, UnknownKindsAndCopiesNeverHoldAndSaySo) {
    EXPECT_FALSE(Holds({"", "main", "copy", "pass", "", 0}));
    EXPECT_THAT(log.Errors(), ::testing::Contains("不支持"));
    // An unknown prop still yields an object, and its check fails although the target is 0, which
    // a plain comparison with a progress of 0 would meet.
    auto fallback = BaseCheckCondition::GetConditonObject(ConditionModel("", "main", "hero", "fly", "", 0));
    EXPECT_FALSE(fallback->CheckCondition());
    EXPECT_EQ(fallback->modelData.obj_num, 0);
    EXPECT_THAT(log.Errors(), ::testing::Contains("hero fly"));
    EXPECT_FALSE(Holds({"", "main", "copy_count", "coin_copy_count", "", 0}));
    EXPECT_THAT(log.Errors(), ::testing::Contains("不存在prop copy count:coin_copy_count"));
}

TEST_F(ConditionsTest, RedDotsFollowMailsSignInAndSect) {
    pb::SCSyncInstData answer;
    pb::PBInstMail mail;
    mail.set_id(51);
    // Drops are separated by #, their class, prop, object and count by commas, and the closing
    // full stop is not part of the last count.
    mail.set_reward("good,,shard-2,3#player,coin,,50.");
    *answer.add_updateinstmails() = mail;
    pb::PBInstPlayerProp signed_ = Prop("sign_count", 1);
    // A daily count of 1 marks today's sign-in as done, so signTip is off.
    signed_.set_daylicount(1);
    *answer.add_updateinstplayerprops() = signed_;
    GrowFun::Ins().SyncInstData(answer);
    const GrowFun& fun = GrowFun::Ins();
    EXPECT_TRUE(fun.mailTip());
    EXPECT_FALSE(fun.signTip());
    EXPECT_FALSE(fun.tipData->zongmenFuliTip) << "no sect, no welfare dot";
    const auto& drops = fun.growFullPlayer().mails.At(51)->GetDrops();
    EXPECT_THAT(drops, ::testing::ElementsAre(Drop("good", "", "shard-2", 3), Drop("player", "coin", "", 50)));
}

}  // namespace
}  // namespace PELQ::test
