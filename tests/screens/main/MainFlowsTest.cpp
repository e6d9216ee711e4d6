/*
 * Plays whole flows on the main page: a button is pressed or a presenter called, frames or seconds
 * pass, and the test then reads the page on top, the player model and what the channel has sent.
 * The fixture has the main page open and the stage manager working before each test body starts.
 * Requests need frames to be answered, so steps stand between an action and the check of its
 * result. Where no step stands between them, the effect has to be immediate. Idle fights go on in
 * the background and may pay coins at any moment.
 */
#include <gmock/gmock.h>

#include "app/prefs/CacheData.h"
#include "battle/MainStageSeams.h"
#include "battle/StageMainManager.h"
#include "battle/view/ViewController.h"
#include "battle/view/ViewManager.h"
#include "data/DictFileWriter.h"
#include "data/RechargeTables.h"
#include "engine/frame/Time.h"
#include "engine/widgets/Text.h"
#include "model/GrowNet.h"
#include "model/GrowPlayerProp.h"
#include "model/UpdateData.h"
#include "screens/ScreenSeams.h"
#include "screens/common/ScreenSync.h"
#include "screens/heroes/items/RewardSubComponent.h"
#include "screens/main/battle/MainBattleSubPage.h"
#include "screens/main/battle/MainMiJingSubPage.h"
#include "screens/main/chapter/ExchangeNormalChapterPage.h"
#include "screens/main/chapter/ExchangeNormalScenePage.h"
#include "screens/main/fun/MainFunSubPage.h"
#include "screens/main/home/MainPage.h"
#include "screens/main/story/StoryPage.h"
#include "screens/main/timereward/TimeRewardPage.h"
#include "screens/main/widgets/MainPageTopCtrl.h"
#include "tests/screens/support/ScreenFixture.h"
#include "ui/boxes/YesAndNoBox.h"
#include "ui/tools/WispEventListener.h"

namespace PELQ {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

/// The main stage with its manager working, drawn to a recording renderer.
class MainFlowsTest : public test::ScreenFixture {
protected:
    // The order matters: the seams come before the first page, and the page before the manager
    // starts its work. The twelve frames then let the first ticks pass.
    MainFlowsTest() : ScreenFixture(0, 0) {
        PlugScreenSeams();
        Pages().CloseAllPage();
        home = dynamic_cast<MainPage*>(Pages().OpenPage("MainPage", ""));
        StageMainManager::Instance(app->GetScene()).StartWork();
        Step(12);
    }
    ~MainFlowsTest() override {
        StageMainManager::Release();
        UnplugScreenSeams();
    }

    // Both accessors go through the current manager, so they hold only between StartWork in the
    // constructor and Release in the destructor.
    ViewManager& Idle() { return StageMainManager::Current()->normalManager(); }
    ViewManager& SecretRealm() { return StageMainManager::Current()->mijingManager(); }

    // Borrowed from the page manager and never deleted here.
    MainPage* home = nullptr;
};

TEST_F(MainFlowsTest, TheBossPlaysTheStoryOnceWithTheFightsFrozen) {
    home->ShowBatleSub();
    auto& battle = *home->GetSubPageByKay<MainBattleSubPage>();
    Wait(2);
    Press(battle.battleBossBtn);
    Step();
    auto* story = Top<StoryPage>();
    ASSERT_NE(story, nullptr) << "the first challenge of the chapter tells its story";
    EXPECT_EQ(app->GetTime().Scale(), 0);
    // Taken after the story has opened. The two values can be compared for exact equality because
    // a frozen time line adds nothing at all, not even a rounding error.
    const double before = Idle().timeEventManager().TimeLine();
    Wait(2);
    EXPECT_EQ(Idle().timeEventManager().TimeLine(), before) << "the fights wait for the story";
    EXPECT_EQ(story->leftName->GetText(), "沈听澜") << "the player's lines are the main hero's";
    // Counted before the loop, since the last press closes the page.
    const int lines = static_cast<int>(story->currentSubDetails.size());
    // Each press moves on by one line and the press after the last line closes the page: with
    // three lines, the story is on top before presses 1, 2 and 3 and gone after the third.
    for (int i = 0; i < lines; ++i) {
        ASSERT_EQ(Top<StoryPage>(), story) << i;
        Press(story->netxBtn);
        Step();
    }
    EXPECT_EQ(Pages().CurPage(), home) << "the tap after the last line ends the story";
    // The told story is recorded under the player's id, so the record belongs to this player and
    // not to the device as a whole.
    EXPECT_TRUE(CacheData::GetStoryId(GrowFun::Ins().selfPid(), "1"));
    Wait(3);
    EXPECT_GT(Idle().timeEventManager().TimeLine(), before);

    // The boss is queued or being fought: a second press queues nothing and tells no story again.
    Press(battle.battleBossBtn);
    Step();
    EXPECT_EQ(Pages().CurPage(), home);
    const auto& current = Idle().controller().currentCopyData;
    const int queued = Idle().GetRequestCopyCount();
    // Both outcomes are right, depending on the moment: the boss fight has already begun, or it
    // still waits as the only request.
    EXPECT_TRUE((current && current->IsNormalBoss()) || queued == 1);
    EXPECT_LE(queued, 1);
}

TEST_F(MainFlowsTest, TheTickPullWaitsForTheChannelAndComesAtMostOnceIn20Seconds) {
    // One second more than the 20-second limit, so a pull is due as soon as the menu resumes.
    Wait(21);
    Pages().OpenPage("TimeRewardPage", "");
    Step();
    // Closing the page resumes the menu, and the player's confirmed request goes out at once.
    Top<TimeRewardPage>()->Close();
    auto request = std::make_shared<pb::CSSyncInstData>();
    // No frame is stepped after closing the page. Had the pull been sent within Close, the channel
    // would be busy here and Send would return false.
    const bool sent = ScreenSync::Send(*home, request, CSMessageType::Ruby_Buy_Coin, nullptr);
    EXPECT_TRUE(sent) << "the pull did not take the channel";
    EXPECT_EQ(channel->lastOpcode, OpDefine::CSSyncInstData);
    // The frames deliver the answer to the player's request first, which frees the channel for the
    // waiting pull.
    Step(3);
    EXPECT_EQ(channel->lastOpcode, OpDefine::CSUpdateTickData) << "the pull follows once the channel is free";
    // The second opening and closing is the same trigger as before, but only a few frames have
    // passed, so the number of requests must stay as it is.
    const int pulls = channel->sent;
    Pages().OpenPage("TimeRewardPage", "");
    Step();
    Top<TimeRewardPage>()->Close();
    Step(3);
    EXPECT_EQ(channel->sent, pulls) << "not again within 20 seconds";
}

TEST_F(MainFlowsTest, ACoinPurchaseGoesThroughAndOffersTheNextPrice) {
    // A small price table takes the place of the loaded one, so the texts below do not depend on
    // the game's data. The rows are used in turn: the first purchase costs 10 for 1000, the second
    // 20 for 1500, and the third 40 for 2000 with VIP 3.
    std::string rows = "id\tvip\truby\tcoin\n0\t0\t10\t1000\n1\t0\t20\t1500\n2\t3\t40\t2000\n";
    DictDataManager::Instance().dictRechargeBuyCoin->LoadBytes(DictFileWriter::Pack(rows), nullptr);
    Change([](pb::CSSyncInstData& request) { GrowNet::SetPlayerLongPropVal(request, "ruby", 100); });
    Wait(21);
    auto& top = *home->Owner().GetInChildren<MainPageTopCtrl>();
    top.OfferCoinPurchase();
    Step();
    auto* box = Top<YesAndNoBox>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->m_Content->GetText(), "是否花费10灵石兑换1000金币？");
    const std::int64_t coin = Player().coin();
    Press(box->m_LeftBtn);
    Step(3);
    // 100 less the first price of 10. The coins are checked with at least, not equal, because an
    // idle fight may pay in the same frames.
    EXPECT_EQ(Player().ruby(), 90);
    EXPECT_GE(Player().coin(), coin + 1000);
    EXPECT_EQ(Player().GetGrowPropByPropEnum("buy_coin_count")->dayliCount(), 1);
    // The box is looked up again after each press, as the earlier pointer stands for an offer
    // already answered.
    box = Top<YesAndNoBox>();
    ASSERT_NE(box, nullptr) << "the next purchase is offered at once";
    EXPECT_EQ(box->m_Content->GetText(), "是否花费20灵石兑换1500金币？");
    Press(box->m_LeftBtn);
    Step(3);
    box = Top<YesAndNoBox>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->m_Content->GetText(), "是否花费40灵石兑换2000金币？");
    Press(box->m_LeftBtn);
    Step(2);
    box = Top<YesAndNoBox>();
    ASSERT_NE(box, nullptr);
    EXPECT_THAT(box->m_Content->GetText(), HasSubstr("氪金等级不够")) << "the VIP level is asked before the 灵石";
    // 100 - 10 - 20. The 70 left would cover the third price of 40, so the refusal can only come
    // from the VIP level.
    EXPECT_EQ(Player().ruby(), 70);
    Press(box->m_RightBtn);
    Step();
    EXPECT_EQ(Pages().CurPage(), home);
}

TEST_F(MainFlowsTest, ChoosingAChapterSendsTheIdleBattleThere) {
    // The current record is copied whole and then changed in one field, so the update carries the
    // player's other values unchanged.
    Change([](pb::CSSyncInstData& request) {
        *request.mutable_updateinstplayer() = GrowFun::Ins().growFullPlayer().instPlayer();
        request.mutable_updateinstplayer()->set_unlockedchapterid(2);
    });
    Pages().OpenPage("ExchangeNormalScenePage", "exchange=True");
    Step();
    auto* scenes = Top<ExchangeNormalScenePage>();
    ASSERT_NE(scenes, nullptr);
    ASSERT_EQ(scenes->pool.Count(), 1) << "one scene holds the unlocked chapters";
    EXPECT_TRUE(scenes->pool.items[0]->btnExchange->ActiveSelf());
    EXPECT_FALSE(scenes->pool.items[0]->btnQuickBattle->ActiveSelf());
    Press(scenes->pool.items[0]->btnExchange);
    auto* chapters = Top<ExchangeNormalChapterPage>();
    ASSERT_NE(chapters, nullptr);
    // The page is read right after the press, without a frame between, so just the first row is
    // there; the second comes with the following steps.
    EXPECT_EQ(chapters->pool.Count(), 1) << "rows come one a frame";
    Step(3);
    ASSERT_EQ(chapters->pool.Count(), 2) << "only the unlocked chapters";
    EXPECT_EQ(chapters->pool.items[0]->chpaterName->GetText(), "初入青岚");
    EXPECT_THAT(chapters->pool.items[0]->chapterCopyDrop->GetText(), StartsWith("掉落："));

    const int sentBefore = channel->sent;
    chapters->pool.items[0]->Choose();
    EXPECT_EQ(channel->sent, sentBefore) << "the current chapter sends nothing";
    // Unlike the first row, this is not the current chapter, so a request goes out. The two frames
    // bring its answer, and only then does the model hold chapter 2.
    chapters->pool.items[1]->Choose();
    Step(2);
    EXPECT_EQ(Player().instPlayer().chapterid(), 2);
    EXPECT_EQ(Pages().CurPage(), home) << "every page above the main page closes";
}

TEST_F(MainFlowsTest, TheTimeAwayListsTheFightsAndTheirRewards) {
    UpdateData update;
    update.AddPlayerPropVal("coin", 500);
    update.AddGood("1", 3);
    TimeRewardPresenter::Plugged()->ShowTimeRewards(update, 12);
    Step();
    auto* page = Top<TimeRewardPage>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->count->PlainText(), "经历战斗次数：12");
    ASSERT_EQ(page->pool.Count(), 2);
    EXPECT_THAT(page->pool.items[0]->info->PlainText(), StartsWith("获得 "));
    // The page from the first call is filled again, so its two rows have to go and not stay beside
    // the new, empty list.
    TimeRewardPresenter::Plugged()->ShowTimeRewards(UpdateData(), 3);
    Step();
    EXPECT_EQ(page->pool.Count(), 0) << "a delta without drops lists nothing";
}

TEST_F(MainFlowsTest, ASpecialFightEndsInTheResultPanelWithItsFollowUp) {
    auto& realm = *home->GetSubPageByKay<MainMiJingSubPage>();
    ASSERT_TRUE(SecretRealm().CouldForceBattleCopyID("1006001"));
    SecretRealm().ForceBattleCopyID("1006001");
    realm.ShowBattlePage();
    Step(12);
    EXPECT_EQ(home->CurSubPage(), &realm);
    // Looks once a second and stops as soon as the panel appears. The limit of 240 seconds keeps a
    // fight that never ends from hanging the test; the check after the loop then fails.
    for (int second = 0; second < 240 && !realm.resultObject->ActiveSelf(); ++second) Wait(1);
    ASSERT_TRUE(realm.resultObject->ActiveSelf());
    // The outcome is read from the fight itself, so the test holds for a win as well as for a
    // loss.
    const bool won = SecretRealm().controller().currentExport->isWin;
    EXPECT_EQ(realm.resultDescText->GetText(), std::string(won ? "战斗胜利-" : "战斗失败-") + "英魂试炼·石敢当");
    EXPECT_EQ(realm.resultBtnText->GetText(), won ? "继续挑战" : "加强战力");
    // Two truth values that differ: either the notice for no rewards is shown or at least one
    // reward is, never both and never neither.
    EXPECT_NE(realm.rewardSubComponentNone->ActiveSelf(), realm.rewardSubComponent->ShownCount() > 0);
    Press(realm.onGoonBtn);
    EXPECT_FALSE(realm.resultObject->ActiveSelf());

    const float speed = SecretRealm().GetTimeScale();
    realm.CycleSpeed();
    // The expected value comes from the page's own rule, so this checks that CycleSpeed hands the
    // rule's result to the secret realm's manager.
    EXPECT_EQ(SecretRealm().GetTimeScale(), MainMiJingSubPage::NextSpeed(speed, 1)) << "VIP 0 keeps speed 1";
}

}  // namespace
}  // namespace PELQ
