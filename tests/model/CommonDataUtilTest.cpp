/*
 * Checks the conversions from table rows and reward ids to drops, and from drops and attribute
 * differences to display text. The constructor loads small reward, copy and drop tables; the tests
 * that depend on what the player holds call Start first.
 */
#include <gmock/gmock.h>

#include "app/util/RichTextUtil.h"
#include "data/ChapterTables.h"
#include "data/NormalAttributeData.h"
#include "data/RecruitTables.h"
#include "model/CommonDataUtil.h"
#include "model/GrowPlayerProp.h"
#include "model/UpdateData.h"
#include "tests/model/ModelFixture.h"

namespace PELQ::test {
namespace {

using ::testing::ElementsAre;

class CommonDataUtilTest : public ModelFixture {
protected:
    CommonDataUtilTest() {
        DictDataManager& dict = DictDataManager::Instance();
        Load(*dict.dictReward, {{{"id", "r1"}, {"class_id", "player"}, {"prop_id", "coin"}, {"obj_num", "50"}},
                                {{"id", "r2"}, {"class_id", "good"}, {"obj_id", "potion"}, {"obj_num", "2"}}});
        Load(*dict.dictChapterCopyDrop,
             {{{"id", "1"}, {"copy_id", "copy-1"}, {"equip_id", "sword"}, {"good_id", "gem&&flower"}},
              {{"id", "2"}, {"copy_id", "hook-1"}, {"equip_id", "hat&&sword"}},
              {{"id", "3"}, {"copy_id", "copy-1"}, {"good_id", "gem"}}});
        // copy-1 draws on hook-1 through guaji_rewards as well as on its own drop rows, 1 and 3;
        // copy-2 names nothing and serves as the empty case. Lists in a cell are joined with &&.
        Load(*dict.dictChapterCopy,
             {{{"id", "copy-1"}, {"guaji_rewards", "hook-1"}, {"rewards", "r2&&r1"}}, {{"id", "copy-2"}}});
    }
};

TEST_F(CommonDataUtilTest, ARewardLineNamesTheItemInItsQualityColourAndCountsIt) {
    // The expected text is built with the same AddColor call, so this test fixes the wording and
    // the quality 12 but not the colour itself.
    const std::string shard = RichTextUtil::AddColor("主角碎片", 12);
    EXPECT_EQ(CommonDataUtil::GetDropToString("good", "", "shard-1", 3), "获得 " + shard + "X3");
    EXPECT_EQ(CommonDataUtil::GetDropToString(Drop("good", "", "shard-1", -2)), "获得 " + shard + "X-2");
    EXPECT_EQ(CommonDataUtil::DropToDictName("good", "", "shard-1"), "主角碎片");
    EXPECT_EQ(CommonDataUtil::DropToName("copy", "", "shard-1"), "") << "a class outside the four has no name";
    EXPECT_TRUE(CommonDataUtil::getItemFormModel("copy", "", "shard-1").empty());

    std::string sb = "前";
    // An empty list must leave the text already in the buffer untouched.
    CommonDataUtil::GetDropsToSB({}, sb);
    EXPECT_EQ(sb, "前");
    EXPECT_EQ(CommonDataUtil::GetDropsToStrings({Drop("good", "", "shard-1", 1), Drop("good", "", "shard-1", 2)}),
              "获得 " + shard + "X1\n获得 " + shard + "X2\n");
}

TEST_F(CommonDataUtilTest, RewardIdsBecomeDropsInListOrder) {
    Start();
    // Drops print as class/prop/object/count. r2 is listed twice and comes out twice: repeats are
    // not merged.
    EXPECT_THAT(DropTexts(CommonDataUtil::ConvertRewardsToDropData({"r2", "r1", "r2"})),
                ElementsAre("good//potion/2", "player/coin//50", "good//potion/2"));
    const auto request = CommonDataUtil::ConvertRewardsToUpdateData({"r1", "r1"}).ToNetData();
    bool coin = false;
    for (const auto& prop : request->updateinstplayerprops()) {
        if (prop.propid() != "coin") continue;
        coin = true;
        // The request carries the new total and not the amount won: 1000 held plus twice 50.
        EXPECT_EQ(prop.totalcount(), 1000 + 100) << "both rewards add to the held coin";
    }
    EXPECT_TRUE(coin);

    DictZhaomuZhaomuDropItemModel hero;
    hero.classId = "hero";
    hero.obj_id = "hero-2";
    hero.drop_radiu = 0.25;
    EXPECT_THAT(DropTexts(CommonDataUtil::ConvertZhaomuToDropData({&hero, &hero})),
                ElementsAre("hero//hero-2/1", "hero//hero-2/1"));
}

TEST_F(CommonDataUtilTest, ACopyMayDropItsOnHookGroupThenItsOwnRowsThenItsRewards) {
    const auto& copies = *DictDataManager::Instance().dictChapterCopy;
    // hook-1 gives hat and sword, row 1 gives sword, gem and flower, row 3 gives gem, then r2 and
    // r1 follow in the order of the cell. Within a row equipment comes before goods, and repeats
    // stay.
    EXPECT_THAT(DropTexts(CommonDataUtil::GetMayBeDrops(*copies.GetModel("copy-1"))),
                ElementsAre("equip//hat/1", "equip//sword/1", "equip//sword/1", "good//gem/1", "good//flower/1",
                            "good//gem/1", "good//potion/2", "player/coin//50"));
    EXPECT_TRUE(CommonDataUtil::GetMayBeDrops(*copies.GetModel("copy-2")).empty());
}

TEST_F(CommonDataUtilTest, AnAttributeDifferenceGivesAColouredLineForEachChangedField) {
    NormalAttributeData difference;
    difference.phy_attack = -12.5;
    difference.mag_attack = 3;
    // Values print with two decimals, a loss in red and a gain in green, and fields left at zero
    // print no line.
    EXPECT_EQ(CommonDataUtil::NormalAttributeToSB(difference),
              RichTextUtil::AddColor("降低phy_attack:-12.50", "FF0000") + "\n" +
                  RichTextUtil::AddColor("增加mag_attack:3.00", "00FF00") + "\n");
    EXPECT_EQ(CommonDataUtil::NormalAttributeToSB(NormalAttributeData()), "");
}

TEST_F(CommonDataUtilTest, AListOfTaskConditionsHoldsWhenEveryOneDoes) {
    Load(*DictDataManager::Instance().dictRewardTask,
         {{{"id", "level-1"}, {"class_id", "player"}, {"prop_id", "level"}, {"obj_num", "1"}},
          {{"id", "level-9"}, {"class_id", "player"}, {"prop_id", "level"}, {"obj_num", "9"}}});
    Start();
    // An empty list holds, while an id without a task row fails the list.
    EXPECT_TRUE(CommonDataUtil::CheckTaskCondition({}));
    EXPECT_TRUE(CommonDataUtil::CheckTaskCondition({"level-1", "level-1"}));
    EXPECT_FALSE(CommonDataUtil::CheckTaskCondition({"level-1", "level-9"}));
    EXPECT_FALSE(CommonDataUtil::CheckTaskCondition({"no-such-task"}));
}

}  // namespace
}  // namespace PELQ::test
