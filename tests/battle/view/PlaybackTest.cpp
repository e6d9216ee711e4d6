#include <gmock/gmock.h>

#include "battle/view/ViewController.h"
#include "battle/view/ViewHeroUI.h"
#include "battle/view/ViewManager.h"
#include "protocol/schema/Sync.pb.h"
#include "tests/battle/support/ViewFixture.h"

namespace PELQ {
namespace {

using ::testing::ElementsAre;

class PlaybackTest : public test::ViewFixture {
protected:
    PlaybackTest() { StartPlayer(); }

    ViewManager area{Scene()};
};

// The wolf king takes two slashes. The main hero carries the player's name. The hero acts first; the wolf's bite
// poisons, and the poison ticks at the start of round 2, which delays that round's skills by half a second.
TEST_F(PlaybackTest, ARecordPlaysOnTheAreaTimelineInItsOrder) {
    area.ForceBattleCopyID("10199");
    area.StartWork(ViewManager::ViewManagerType::MiJing);
    Run(area, 6);
    EXPECT_THAT(page->calls,
                ElementsAre("0 Init", "0 PostLog", "0 BeginBattleCopy", "0 AddHeroUI 云游子", "0 AddHeroUI 野狼",
                            "0 StartSkill slash 云游子", "0.4 PostLog", "0.4 ShowExportProp 1 600 0",
                            "1 EndSkill slash", "1.3 StartSkill bite 野狼", "1.6 PostLog", "1.6 ShowExportProp 1 5 0",
                            "1.6 PostLog", "1.6 ShowExportProp 1 20 1", "1.6 LoadBuffUI poison", "2.1 EndSkill bite",
                            "2.4 TriggerBuff poison", "2.4 PostLog", "2.4 ShowExportProp 1 5 0",
                            "2.9 StartSkill slash 云游子", "3.3 PostLog", "3.3 ShowExportProp 1 600 0",
                            "3.9 EndSkill slash", "5.2 EndBattleCopy", "5.2 BeginCopyResult", "5.2 PostLog"));
    EXPECT_THAT(page->Logs(), ElementsAre("搜索到敌人：狼王\n", "1:云游子使用斩对野狼造成600点伤害",
                                          "1:野狼产生的毒对云游子造成5点伤害", "1:野狼使用咬对云游子造成20点伤害",
                                          "2:野狼产生的毒对云游子造成5点伤害", "2:云游子使用斩对野狼造成600点伤害",
                                          "战斗胜利\n经验:50\n获得 铜钱X100\n"));
    EXPECT_EQ(ViewState::Result, State(area));
    const ViewHeroUI& hero = page->Widget(true, 0);
    EXPECT_EQ(470, hero.currentHP) << "the bar follows the damage shown";
    EXPECT_EQ(0, page->Widget(false, 0).currentHP) << "and stops at 0";
}

TEST_F(PlaybackTest, TheNextFightTakesTheLastOnesBuffsAndThenItsFightersOffThePage) {
    area.ForceBattleCopyID("10199");
    area.StartWork(ViewManager::ViewManagerType::MiJing);
    Run(area, 6);
    ASSERT_EQ(1u, channel.sent.size());
    channel.Answer(std::make_shared<pb::SCSyncInstData>());
    area.ForceBattleCopyID("10101");
    page->calls.clear();
    Run(area, 1.5);
    const std::vector<std::string> calls = page->calls;
    ASSERT_GE(calls.size(), 5u);
    EXPECT_THAT(std::vector<std::string>(calls.begin(), calls.begin() + 5),
                ElementsAre(::testing::EndsWith("UnLoadBuffUI"), ::testing::EndsWith("DeleteHeroUI 云游子"),
                            ::testing::EndsWith("DeleteHeroUI 野狼"), ::testing::EndsWith("PostLog"),
                            ::testing::EndsWith("BeginBattleCopy")));
}

}  // namespace
}  // namespace PELQ
