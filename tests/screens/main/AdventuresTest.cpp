/*
 * Drives the adventures page through its quiz, world boss and sky tower panels by calling their
 * handlers directly and reading back labels, toasts and player records. A test usually seeds the
 * player's records, opens the page at one tab with Open, then steps frames so that the panel can
 * react before it is checked. Records changed while the page is open reach a panel only through
 * some refresh, which several tests trigger on purpose. Two plain tests check the static helpers
 * TabOf and ShownHp without any screen, and the parameterised suite at the end pictures the panels
 * in each screen shape.
 */
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include <gmock/gmock.h>

#include "battle/StageMainManager.h"
#include "battle/sim/BattleLogic.h"
#include "battle/sim/BattleLogicHero.h"
#include "battle/sim/RegistryBattleTables.h"
#include "battle/view/BattleInputBuilder.h"
#include "battle/view/IBattleOpe.h"
#include "battle/view/RequestCopy.h"
#include "battle/view/ViewManager.h"
#include "engine/widgets/Text.h"
#include "model/GrowChapter.h"
#include "model/GrowNet.h"
#include "model/GrowPlayerProp.h"
#include "model/Seams.h"
#include "protocol/PBConvert.h"
#include "screens/ScreenSeams.h"
#include "screens/heroes/items/RewardPage.h"
#include "screens/main/adventure/PlaySimpleGamePage.h"
#include "screens/main/adventure/QuestionGameSubCtrl.h"
#include "screens/main/adventure/TIanjiBossSubCtrl.h"
#include "screens/main/adventure/WorldBossSubCtrl.h"
#include "screens/main/chapter/CopyRules.h"
#include "screens/main/home/MainPage.h"
#include "tests/screens/support/MainStageFixture.h"
#include "tests/screens/support/ScreenShapes.h"
#include "ui/boxes/UIBoxManager.h"
#include "ui/boxes/YesAndNoBox.h"
#include "ui/tools/WispEventListener.h"
#include "ui/widgets/ToggleGroupComponents.h"

namespace PELQ {
namespace {

using ::testing::Contains;
using ::testing::Not;

/// The adventures page over the main page.
class AdventuresTest : public test::MainStageFixture {
protected:
    // Only the picture suite passes a size; the other tests hand 0 by 0 to the base fixture.
    explicit AdventuresTest(int width = 0, int height = 0) : MainStageFixture(width, height) {}

    // Call it before Open where a panel picks its content by level, as the world boss does.
    void SetLevel(int level) {
        SetPlayer([level](pb::PBInstPlayer& player) { player.set_level(level); });
    }
    // Options have the form "openIndex=1". The page is looked up on top of the stack only after a
    // step, and the reference leads to the live page, so tests can reach its panels directly.
    PlaySimpleGamePage& Open(const std::string& options) {
        Pages().OpenPage("PlaySimpleGamePage", options);
        Step();
        auto* page = Top<PlaySimpleGamePage>();
        EXPECT_NE(page, nullptr);
        return *page;
    }
};

// --- The page ------------------------------------------------------------------------------------------------------

TEST(PlaySimpleGamePageTabs, ATabOptionBeyondTheTabsOpensTheFirstAndNoneKeepsTheLastShown) {
    // The 2 passed to TabOf is the tab last shown, so the empty option keeps it. "3" is one past
    // the last tab, and "-1", "x" and "1.0" are no tab index, so these four fall back to 0 and not
    // to the last shown tab.
    const std::pair<const char*, int> cases[] = {{"", 2},   {"0", 0}, {"2", 2},  {"3", 0},
                                                 {"-1", 0}, {"x", 0}, {"1.0", 0}};
    for (const auto& [option, tab] : cases) EXPECT_EQ(PlaySimpleGamePage::TabOf(option, 2), tab) << option;
}

// --- The quiz ------------------------------------------------------------------------------------------------------

TEST_F(AdventuresTest, AFailedQuestionIsAskedForOnceAShowingAndAVerdictFollowsOnlyACountedAnswer) {
    // The channel is down before the page opens, so the panel's first ask for a question fails.
    channel->down = true;
    PlaySimpleGamePage& page = Open("openIndex=0");
    QuestionGameSubCtrl& quiz = *page.questionGameSubCtrl;
    // Taken after Open, so whatever opening sent is already counted and the ten steps below must
    // add nothing.
    const int sent = channel->sent;
    Step(10);
    EXPECT_EQ(channel->sent, sent) << "one ask, however often the panel refreshes";
    EXPECT_EQ(quiz.questionModel, nullptr);
    EXPECT_TRUE(quiz.questions.empty());
    quiz.Confirm();
    Step(2);
    EXPECT_EQ(channel->sent, sent) << "no question, no answer";

    channel->down = false;
    // Choosing the tab again counts as a new showing, which permits another ask now that the
    // channel is up.
    page.OnTab(0);
    Step(3);
    ASSERT_NE(quiz.questionModel, nullptr);
    EXPECT_EQ(quiz.currentQuestionIndex->GetText(), "第1题");
    EXPECT_EQ(quiz.questions.size(), quiz.questionModel->answers.size());
    EXPECT_EQ(quiz.selectQuestionIndex, 0) << "the first answer is chosen";
    EXPECT_EQ(quiz.questions[0]->Name(), "0");

    // An answer that does not get through must give neither verdict, and the quiz stays on
    // question 1 so that the same answer can be confirmed again.
    channel->down = true;
    quiz.Confirm();
    Step(3);
    EXPECT_THAT(Toasts(), Not(Contains("答题正确")));
    EXPECT_THAT(Toasts(), Not(Contains("答题错误")));
    EXPECT_EQ(quiz.currentQuestionIndex->GetText(), "第1题");

    channel->down = false;
    // Read before Confirm, because a counted answer moves the quiz on to the next question. The
    // chosen index counts from 0 and questionAnswer from 1, so index 0 is right when
    // questionAnswer is 1.
    const bool right = quiz.questionModel->questionAnswer == 1;
    quiz.Confirm();
    Step(3);
    EXPECT_THAT(Toasts(), Contains(right ? "答题正确" : "答题错误"));
    EXPECT_EQ(quiz.currentQuestionIndex->GetText(), "第2题");
    EXPECT_EQ(Player().GetGrowPropByPropEnum("question_ok_count")->dayliCount(), right ? 1 : 0);

    // Together with the answer counted above, these 9 bring the quiz to its daily limit.
    Change([](pb::CSSyncInstData& request) { GrowNet::AddPlayerPropCount(request, "question_index", 9); });
    // Taken after Change, so that only what Confirm sends is measured.
    const int before = channel->sent;
    quiz.Confirm();
    Step(2);
    EXPECT_THAT(Toasts(), Contains("本日科举答题已达到上限，请明日继续"));
    EXPECT_EQ(channel->sent, before);
}

// --- The world boss ------------------------------------------------------------------------------------------------

TEST_F(AdventuresTest, TheWorldBossListsTheOpenBossesAndOnePreviewAndABoughtBattleRaisesTheMaximumAtOnce) {
    SetLevel(20);
    // 100 covers the one purchase at 50 and leaves the 50 checked below.
    SetRuby(100);
    PlaySimpleGamePage& page = Open("openIndex=1");
    WorldBossSubCtrl& boss = *page.worldBossSubCtrl;
    ASSERT_EQ(boss.pool.Count(), 2) << "the boss of level 20 and the preview of level 30";
    EXPECT_EQ(boss.pool.items[0]->lv->GetText(), "Lv:20");
    EXPECT_EQ(boss.pool.items[1]->lv->GetText(), "Lv:30");
    EXPECT_EQ(boss.battleCount->GetText(), "挑战次数：0/3");
    const auto* copy = CopyRules::FindCopy(boss.pool.items[0]->copyId);
    EXPECT_EQ(boss.bossHp->GetText(), std::to_string(CopyRules::Boss(*copy)->hp));

    // The purchase waits for the yes in the box. It then raises the maximum from 3 to 4 on the
    // open panel, with no reopening.
    boss.OnBuyCount();
    Step();
    Answer("是否花费灵石50购买挑战次数", true);
    EXPECT_EQ(boss.buyBattleCount->GetText(), "已购买次数：1");
    EXPECT_EQ(boss.battleCount->GetText(), "挑战次数：0/4");
    EXPECT_EQ(Player().ruby(), 50);
    // With one battle bought, the next attempt meets the limit and gets a different question
    // instead of a price.
    boss.OnBuyCount();
    Step();
    Answer("购买次数达到上限，提升捐献等级来提升购买次数？", false);

    // A page over the panel refreshes it, and the chosen boss stays.
    boss.pool.items[1]->OnClick();
    EXPECT_EQ(boss.selectIndex, 1);
    EXPECT_TRUE(boss.pool.items[1]->mask->ActiveSelf());
    // Raises the bought count from 1 to 2 without telling the panel. The label can show 2 only if
    // closing the covering page refreshes it, which tells a real refresh from a panel that was
    // merely left alone.
    Change([](pb::CSSyncInstData& request) { GrowNet::AddPlayerPropCount(request, "world_boss_buy_count", 1); });
    Pages().OpenPage("RewardPage@@", "");
    Step();
    Top<RewardPage>()->Close();
    Step();
    EXPECT_EQ(boss.selectIndex, 1);
    EXPECT_EQ(boss.bossName->GetText(), CopyRules::Boss(*CopyRules::FindCopy(boss.pool.items[1]->copyId))->name);
    EXPECT_EQ(boss.buyBattleCount->GetText(), "已购买次数：2");

    // The preview can be chosen but not fought: at level 20 the boss of level 30 answers with a
    // toast.
    boss.pool.items[1]->OnClick();
    boss.OnBattle();
    Step();
    EXPECT_THAT(Toasts(), Contains("30级才能挑战"));
}

TEST_F(AdventuresTest, TheWorldBossFightsWithExactlyTheHitPointsThePanelShows) {
    SetLevel(40);
    const std::string copyId = "1011001";
    // Builds a new battle on each call and reads the first defender's hit points right after Init,
    // before any fighting. The input is built anew, so a second call sees records changed in
    // between; only the tables are kept.
    auto startHp = [&copyId] {
        static const RegistryBattleTables tables;
        BattleLogic logic(tables);
        logic.Init(BattleInputBuilder::Build(RequestCopy(copyId)));
        return logic.defences.front()->hp;
    };
    const DictChapterCopyModel& copy = *CopyRules::FindCopy(copyId);
    EXPECT_EQ(WorldBossSubCtrl::BossHp(copy), CopyRules::Boss(copy)->hp);
    EXPECT_EQ(startHp(), WorldBossSubCtrl::BossHp(copy)) << "a whole boss starts from its table hp, no jingu on top";
    // An entry is the copy id, a colon and the hit points left, ended by "#". Panel and battle
    // must both prefer this 1200 to the table value.
    Change([&copyId](pb::CSSyncInstData& request) {
        GrowNet::SetPlayerStringDailyPropVal(request, "world_boss_battle_list", copyId + ":1200#");
    });
    EXPECT_EQ(WorldBossSubCtrl::BossHp(copy), 1200);
    EXPECT_EQ(startHp(), 1200) << "a wounded boss starts from what the day kept";
}

TEST_F(AdventuresTest, AFelledWorldBossShowsItsMarkAndNoBattle) {
    SetLevel(20);
    Change([](pb::CSSyncInstData& request) {
        // Zero hit points left marks the boss as felled. The entry has to name the boss that the
        // panel chooses by itself at level 20, since this test clicks none.
        GrowNet::SetPlayerStringDailyPropVal(request, "world_boss_battle_list", "1011002:0#");
    });
    WorldBossSubCtrl& boss = *Open("openIndex=1").worldBossSubCtrl;
    EXPECT_TRUE(boss.hadPass->ActiveSelf());
    EXPECT_FALSE(boss.advanceBtn->ActiveSelf());
    EXPECT_EQ(boss.bossHp->GetText(), "0");
}

// --- The sky tower -------------------------------------------------------------------------------------------------

TEST(HeroHpItemHp, TheShownHitPointsRoundUp) {
    // Half of 1001 is 500.5 and shows as 501. 0.0001 of 10 is 0.001 and still shows as 1, so a
    // hero who is barely alive is not shown with 0; a fraction of 0 does show 0.
    const std::tuple<double, double, std::int64_t> cases[] = {
        {0.5, 1001, 501}, {0.0001, 10, 1}, {1, 100, 100}, {0, 100, 0}};
    for (const auto& [fraction, maximum, shown] : cases) {
        EXPECT_EQ(HeroHpItem::ShownHp(fraction, maximum), shown) << fraction << " of " << maximum;
    }
}

TEST_F(AdventuresTest, TheSkyTowerShowsBothSidesWithTheirCarriedHitPointsAndAsksForALineup) {
    SetLevel(25);
    PlaySimpleGamePage& page = Open("openIndex=2");
    TIanjiBossSubCtrl& tower = *page.tianjiBossSubCtrl;
    EXPECT_EQ(tower.copyIndex->GetText(), "金翅大鹏 第1层（共10层）");
    EXPECT_EQ(tower.remainedCount->GetText(), "今日剩余次数：3");
    EXPECT_TRUE(tower.bi.attacks.empty());
    // No hero is placed yet, so the battle is refused with a question about the line-up.
    tower.OnBattle();
    Step();
    Answer("无上阵英雄，无法继续挑战，请更换阵型", false);

    Change([](pb::CSSyncInstData& request) {
        // Puts hero-1 at position 1 with half its hit points carried over, and marks the enemy at
        // position 2 as dead. Heroes are keyed by id and enemies by position.
        GrowNet::SetPlayerStringPropVal(request, "tianji_hero_array", "1:hero-1#");
        GrowNet::SetPlayerStringPropVal(request, "tianji_boss_battle_list", "player_hero_idhero-1:0.5#enemy_pos2:0#");
    });
    // Runs by hand the handler for a covering page going away, so that the panel reads the records
    // just changed.
    page.DoOnCoverPageRemove(nullptr);
    ASSERT_EQ(tower.bi.attacks.size(), 1U);
    // The expected text is worked out from the maximum in the battle input, so it does not depend
    // on a fixed hit point number.
    EXPECT_EQ(tower.players[1]->heroHp->GetText(),
              std::to_string(HeroHpItem::ShownHp(0.5, tower.bi.attacks[0].inputAttribute.add_maxhp)));
    EXPECT_FALSE(tower.players[1]->dead->ActiveSelf());
    EXPECT_TRUE(tower.enemys[2]->dead->ActiveSelf());
    EXPECT_EQ(tower.enemys[2]->heroHp->GetText(), "0");

    // While the layer waits in the secret realm, a reset would be written over: refused, nothing sent.
    ASSERT_TRUE(SecretRealm().CouldForceBattleCopyID("1012001"));
    // With the layer queued here, the reset must stop even after a yes; the battle count staying
    // at 0 shows that no try was used.
    SecretRealm().ForceBattleCopyID("1012001");
    tower.AskReset();
    Step();
    Answer("是否重置？重置后下次将重新开始挑战!", true);
    EXPECT_THAT(Toasts(), Contains("已经在挑战队列"));
    EXPECT_EQ(Record("1012").battlenum(), 0);
    // Clears the queue so that the same reset can go through below.
    SecretRealm().ExitAllCopy();

    tower.AskReset();
    Step();
    Answer("是否重置？重置后下次将重新开始挑战!", true);
    // The reset uses one of the 3 tries and empties the carried hit points. The line-up stays:
    // position 1 is still filled, now at a fraction of 1.
    EXPECT_EQ(tower.remainedCount->GetText(), "今日剩余次数：2");
    EXPECT_EQ(Player().GetGrowPropByPropEnum("tianji_boss_battle_list")->propVal(), "");
    EXPECT_EQ(tower.players[1]->heroHp->GetText(),
              std::to_string(HeroHpItem::ShownHp(1, tower.bi.attacks[0].inputAttribute.add_maxhp)))
        << "everybody whole again";

    // The hero is still placed but carries 0, so the refusal below comes from the fallen hero and
    // not from an empty line-up.
    Change([](pb::CSSyncInstData& request) {
        GrowNet::SetPlayerStringPropVal(request, "tianji_boss_battle_list", "player_hero_idhero-1:0#");
    });
    tower.FreshUI();
    tower.OnBattle();
    Step();
    Answer("已阵亡角色无法再次战斗，请更换阵型", false);
}

// --- Pictures ------------------------------------------------------------------------------------------------------

class AdventuresPictureTest : public AdventuresTest, public ::testing::WithParamInterface<test::ScreenShape> {
protected:
    // GoogleTest sets the parameter before it constructs the test, so GetParam can be used here
    // already.
    AdventuresPictureTest() : AdventuresTest(GetParam().width, GetParam().height) {}
};

TEST_P(AdventuresPictureTest, EveryPanelIsPictured) {
    SetLevel(25);
    // hero-2 and the enemy at position 0 carry reduced hit points while hero-1 has no entry, so
    // the tower picture covers both cases.
    Change([](pb::CSSyncInstData& request) {
        GrowNet::SetPlayerStringPropVal(request, "tianji_hero_array", "0:hero-1#1:hero-2#");
        GrowNet::SetPlayerStringPropVal(request, "tianji_boss_battle_list", "player_hero_idhero-2:0.4#enemy_pos0:0.3#");
    });
    PlaySimpleGamePage& page = Open("openIndex=0");
    Step(6);
    Picture(std::string("PlaySimpleGamePage-quiz-") + GetParam().name);
    // Switches tabs on the same open page, so the panels are also pictured after a change from one
    // to another.
    page.toggleComponent->OpenWithToggleIndex(1);
    Step(4);
    Picture(std::string("PlaySimpleGamePage-worldboss-") + GetParam().name);
    page.toggleComponent->OpenWithToggleIndex(2);
    Step(4);
    Picture(std::string("PlaySimpleGamePage-tianji-") + GetParam().name);
    // The message after the check is evaluated only on failure, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

INSTANTIATE_TEST_SUITE_P(Shapes, AdventuresPictureTest, test::ScreenShapes(), test::ScreenShapeName);

}  // namespace
}  // namespace PELQ
