#include <algorithm>
#include <utility>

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

// The toad acts first. Its croak stuns the hero for one round, so the hero does not act in round 1; the stun ends at
// the start of round 2. Its spit then poisons the hero, and the poison ticks at the start of rounds 3 and 4. The
// croak stuns the hero again in round 4; the poison and then the stun end at the start of round 5.
TEST_F(PlaybackTest, StunAndPoisonShowActAndEnd) {
    area.ForceBattleCopyID("50101");
    area.StartWork(ViewManager::ViewManagerType::MiJing);
    Run(area, 9);
    const auto first = [](std::vector<std::string> calls, std::size_t count) {
        calls.resize(std::min(count, calls.size()));
        return calls;
    };
    EXPECT_THAT(first(page->Calls("StartSkill"), 3),
                ElementsAre("0 StartSkill croak 蟾", "1.6 StartSkill spit 蟾", "2.7 StartSkill slash 云游子"))
        << "the stunned hero skips round 1";
    std::vector<std::string> buffs;
    for (const std::string& call : page->calls) {
        if (call.find("Buff") != std::string::npos) buffs.push_back(call);
    }
    EXPECT_THAT(first(buffs, 11),
                ElementsAre("0.3 LoadBuffUI daze", "1.1 TriggerBuff daze", "1.1 UnLoadBuffUI", "1.9 LoadBuffUI poison",
                            "4 TriggerBuff poison", "5.8 TriggerBuff poison", "6.6 LoadBuffUI daze",
                            "7.4 TriggerBuff poison", "7.4 UnLoadBuffUI", "7.4 TriggerBuff daze", "7.4 UnLoadBuffUI"))
        << "the poison, put on first, ends first; its tick due in the same round does not come";
    const std::vector<std::string> logs = page->Logs();
    EXPECT_THAT(std::vector<std::string>(logs.begin() + 1, logs.begin() + 4),
                ElementsAre("1:蟾产生的晕对云游子造成1点眩晕", "2:蟾产生的晕对云游子造成-1点眩晕",
                            "2:蟾产生的毒对云游子造成5点伤害"));
}

// The toad's spit hits the three heroes, and its lifesteal from all three is one change shown on the toad: one log
// entry of three sentences, each with the whole amount.
TEST_F(PlaybackTest, ALifestealOverThreeTargetsIsOneEntryOfThreeSentences) {
    pb::SCBeginGame game = BeginGame();
    game.mutable_instplayer()->set_heroarray("hero-1&hero-2&hero-3&&&");
    for (const auto& [uid, id] : {std::pair<int, const char*>{12, "hero-2"}, {13, "hero-3"}}) {
        pb::PBInstHero& hero = *game.add_instheros();
        hero.set_id(uid);
        hero.set_heroid(id);
        hero.set_level(1);
    }
    StartPlayer(game);
    area.ForceBattleCopyID("50101");
    area.StartWork(ViewManager::ViewManagerType::MiJing);
    Run(area, 3);
    EXPECT_THAT(page->Logs(), ::testing::Contains("2:蟾使用毒涎对云游子造成15点吸血2:蟾使用毒涎对二造成15点吸血"
                                                  "2:蟾使用毒涎对三造成15点吸血"));
    EXPECT_THAT(page->Calls("ShowExportProp 26"), ElementsAre("1.9 ShowExportProp 26 15 2"))
        << "after the first hero's poison and damage";
}

}  // namespace
}  // namespace PELQ
