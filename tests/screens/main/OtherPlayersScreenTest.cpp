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
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Text.h"
#include "model/GrowHero.h"
#include "model/GrowMenPai.h"
#include "model/GrowNet.h"
#include "model/requests/NetMenpaiUtil.h"
#include "model/requests/NetSocialUtil.h"
#include "screens/ScreenSeams.h"
#include "screens/common/CultivationAge.h"
#include "screens/heroes/herosub/MainHeroCollectCtrl.h"
#include "screens/heroes/herosub/MainHeroDetailInterationCtrl.h"
#include "screens/heroes/herosub/MainHeroDetailSubPage.h"
#include "screens/main/chat/ChatCtrl.h"
#include "screens/main/home/MainPage.h"
#include "screens/main/playerinfo/PlayerInfoPage.h"
#include "screens/main/pvp/PvpPage.h"
#include "screens/main/pvp/PvpRewardPage.h"
#include "screens/main/rank/PlayerRankPage.h"
#include "screens/main/sect/MenPaiBossDamageRewardPage.h"
#include "screens/main/sect/MenPaiZhangMenBossPage.h"
#include "tests/screens/support/ScreenFixture.h"
#include "ui/boxes/YesAndNoBox.h"
#include "ui/tools/WispEventListener.h"

namespace PELQ {
namespace {

using ::testing::ElementsAre;
using ::testing::StartsWith;

/// The screens of other players over the main page, with the battle areas working.
class OtherPlayersScreenTest : public test::ScreenFixture {
protected:
    explicit OtherPlayersScreenTest(int width = 0, int height = 0) : ScreenFixture(width, height) {
        PlugScreenSeams();
        Pages().CloseAllPage();
        home = dynamic_cast<MainPage*>(Pages().OpenPage("MainPage", ""));
        StageMainManager::Instance(app->GetScene()).StartWork();
        Step(12);
    }
    ~OtherPlayersScreenTest() override {
        StageMainManager::Release();
        UnplugScreenSeams();
    }

    static void Press(const engine::Ref<engine::GameObject>& button) {
        WispEventListener::Get(*button).onClick(*button);
    }
    template <class T>
    T* Top() {
        return dynamic_cast<T*>(Pages().CurPage());
    }
    void SetProp(const std::string& key, std::int64_t total) {
        pb::CSSyncInstData request;
        GrowNet::SetPlayerLongPropVal(request, key, total);
        request.set_dictversion(GrowFun::Ins().dictVersion());
        GrowFun::Ins().SyncInstData(client->Send<pb::SCSyncInstData>(OpDefine::CSSyncInstData, request));
    }
    void At(base::DateTime local) { clock.SetUtcNow(local); }
    ViewManager& SecretRealm() { return StageMainManager::Current()->mijingManager(); }

    /// A second player on the server, named `name`, in the portrait `image`, with hero-2 before the main hero
    /// in its formation; fetched into the model as a profile fetches it.
    std::int64_t OtherPlayer(const std::string& name, int image) {
        other = std::make_unique<test::TestClient>(server->Entry(), "other");
        const pb::SCBeginGame begun = other->Enter();
        pb::CSSyncInstData setup;
        pb::PBInstPlayer& record = *setup.mutable_updateinstplayer();
        record = begun.instplayer();
        record.set_name(name);
        record.set_mainheroid("hero-1");
        record.set_heroarray("hero-2&hero-1&&&&&");
        setup.add_addheros("hero-1");
        setup.add_addheros("hero-2");
        pb::PBInstPlayerProp& portrait = *setup.add_updateinstplayerprops();
        portrait.set_playeruid(record.id());
        portrait.set_propid("player_select_hero_image_id");
        portrait.set_totalcount(image);
        setup.set_dictversion(GrowFun::Ins().dictVersion());
        other->Send<pb::SCSyncInstData>(OpDefine::CSSyncInstData, setup);
        NetPullOtherPlayerUtil::GetOtherPlayerInfo(record.id(), {});
        Step(2);
        return record.id();
    }
    PlayerInfoPage* Profile(std::int64_t pid) {
        auto* page = dynamic_cast<PlayerInfoPage*>(Pages().OpenPage("PlayerInfoPage", "pid=" + std::to_string(pid)));
        Step(3);
        return page;
    }

    MainPage* home = nullptr;
    std::unique_ptr<test::TestClient> other;
};

/// The build's packed tables, for the rules that read nothing else.
void LoadTables() {
    DictDataManager::Release();
    FolderTableSource source(base::AssetFolder());
    DictDataManager::Instance().Init("Dict", nullptr, source);
}

// --- Sect boss ------------------------------------------------------------------------------------------------------

TEST(SectBossSchedule, TheNextSlotIsTheFirstAheadTodayOrTomorrowsByItsOwnParity) {
    LoadTables();
    struct Case {
        base::DateTime now;
        int boss;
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
    EXPECT_THAT(page->timeDesc->GetText(), StartsWith("剩余开始时间：0:9:"));
    EXPECT_FALSE(page->battleBtn->ActiveSelf());
    EXPECT_EQ(page->remaindNum->GetText(), "");

    clock.Advance(std::chrono::seconds(601));
    Step(4);
    ASSERT_THAT(page->timeDesc->GetText(), StartsWith("剩余结束时间："));
    ASSERT_TRUE(page->battleBtn->ActiveSelf()) << "the open page pulled the new slot's boss";
    EXPECT_EQ(page->remaindNum->GetText(), "剩余挑战次数：3/3");
    const pb::PBInstMenpaiBossRecord before = *GrowFun::Ins().menpaiBoss.bossRecordData;

    Press(page->battleBtn);
    Step(3);
    const auto queued = SecretRealm().PeekNextRequestCopy();
    ASSERT_TRUE(queued);
    ASSERT_TRUE(queued->seed) << "the fight shown is seeded as the one reported";
    EXPECT_DOUBLE_EQ(queued->enemyHpPercents.At(0), 1.0);
    const auto replay = ViewManager::CreateBattleData(*queued);
    const BattleLogicHero& boss = *replay->logic().defences.at(0);
    const auto damage = static_cast<std::int64_t>(std::clamp(boss.initHp - boss.hp, 0.0, boss.initHp));
    EXPECT_EQ(GrowFun::Ins().menpaiBoss.bossRecordData->remaindhp(), before.remaindhp() - damage);
    EXPECT_EQ(Pages().CurPage(), home) << "the secret realm shows the fight";

    Pages().OpenPage("MenPaiZhangMenBossPage", "");
    Step(3);
    EXPECT_FALSE(page->battleBtn->ActiveSelf());
    EXPECT_TRUE(page->resetCoolDownBtn->ActiveSelf());
    EXPECT_EQ(page->battleCoolDown->GetText(), "剩余冷却时间：300秒");
    EXPECT_EQ(page->remaindNum->GetText(), "剩余挑战次数：2/3");
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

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
    GrowFun::Ins().menpaiBoss.bossRecordData.reset();
    boss->ShowCurrentBoss();
    NetMenpaiUtil::PullCurrentBossData({});
    Step(2);
    EXPECT_EQ(GrowFun::Ins().menpaiBoss.bossRecordData->remaindhp(), full) << "the server took no damage";
    EXPECT_EQ(GrowFun::Ins().menpaiBoss.battleNum(), 0);

    Press(boss->battleBtn);
    Step(3);
    ASSERT_TRUE(SecretRealm().PeekNextRequestCopy()) << "once the network is back the fight goes through";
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
    const int sent = channel->sent;
    Press(ladder->pool.items.front()->battleBtn);
    Step(4);
    EXPECT_EQ(channel->sent, sent + 1) << "only the fetch went out";
    EXPECT_FALSE(SecretRealm().PeekNextRequestCopy());
    channel->down = false;
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

TEST(SectBossRewards, UnclaimedRowsComeFirstAndReachedOnesBeforeTheRest) {
    LoadTables();
    std::vector<double> shares;
    // Rows of 0.01, 0.03, 0.05, 0.1 and 0.2; a share of exactly 0.05 does not reach the 0.05 row.
    for (const auto* row : MenPaiBossDamageRewardPage::Ordered(0.05, {1})) shares.push_back(row->dmgPercent);
    EXPECT_THAT(shares, ElementsAre(0.03, 0.05, 0.1, 0.2, 0.01));
    DictDataManager::Release();
}

// --- PvP -------------------------------------------------------------------------------------------------------------

TEST(PvpRows, TheFrameFollowsTheStarsWithinTheFramedQualities) {
    for (const auto& [stars, quality] : {std::pair{0, 10}, {1, 10}, {3, 12}, {6, 15}, {9, 15}}) {
        EXPECT_EQ(PvpPlayerItem::QualityOfStars(stars), quality) << stars;
    }
    EXPECT_EQ(PvpRewardItem::RankText(4, 10), "排名:4——10");
    EXPECT_EQ(PvpRewardItem::RankText(1, 1), "排名:1");
    // A row's cultivated time, as the server counts it; a count below nothing, from a start after now, is none.
    EXPECT_EQ(CultivationAge::Text(725), "修真岁月：2栽0月5天");
    EXPECT_EQ(CultivationAge::Text(-5), "修真岁月：0栽0月0天");
}

TEST_F(OtherPlayersScreenTest, APvpFightIsShownAsItWasReportedAndARowWithoutARankIsLeftOut) {
    auto* page = dynamic_cast<PvpPage*>(Pages().OpenPage("PvpPage", ""));
    Step(3);
    ASSERT_EQ(page->pool.Count(), 6);
    EXPECT_EQ(page->playerRank->GetText(), "当前排名：21");
    const std::int64_t fame = Player().GetLongPropValByPropEnum("mingsheng_val");

    PvpPlayerItem& weakest = *page->pool.items.back();
    const std::int64_t opponent = weakest.cplayer.instplayer().id();
    Press(weakest.battleBtn);
    Step(6);
    const auto queued = SecretRealm().PeekNextRequestCopy();
    ASSERT_TRUE(queued);
    EXPECT_EQ(queued->playerUid(), opponent);
    ASSERT_TRUE(queued->seed);
    // The area builds the fight again from the live model, after the answer's fame was applied: the same fight.
    const bool won = ViewManager::CreateBattleData(*queued)->isWin;
    EXPECT_EQ(Player().GetLongPropValByPropEnum("mingsheng_val"), fame + (won ? 10 : 0));

    pb::SCGetPvpRank answer;
    answer.add_custominstplayers()->CopyFrom(weakest.cplayer);
    answer.add_custominstplayers()->CopyFrom(weakest.cplayer);
    answer.add_ranknums(20);
    answer.set_playerrank(21);
    Pages().OpenPage("PvpPage", "");
    Step(3);
    page->ShowList(answer);
    EXPECT_EQ(page->pool.Count(), 1);
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

TEST_F(OtherPlayersScreenTest, TheLadderPaysTheDayBeforeByMailWithTheGamesOwnRewards) {
    Pages().OpenPage("PvpPage", "");
    Step(3);
    const auto mails = [this] { return server->Store().All<pb::PBInstMail>(GrowFun::Ins().selfPid()); };
    ASSERT_TRUE(mails().empty());
    clock.Advance(std::chrono::hours(24));
    GrowNet::PullNetTick();
    Step(3);
    ASSERT_EQ(mails().size(), 1u);
    EXPECT_EQ(mails().front().title(), "论剑排名奖励");
    EXPECT_EQ(mails().front().detail(), "你在论剑中排名第21，特此奖励。");
    EXPECT_FALSE(mails().front().reward().empty());
}

// --- Leaderboards --------------------------------------------------------------------------------------------------

TEST_F(OtherPlayersScreenTest, TheDropDownNamesTheBoardShownAndValuesKeepTheir64Bits) {
    SetProp("coin", 5'000'000'000);
    auto* page = dynamic_cast<PlayerRankPage*>(Pages().OpenPage("PlayerRankPage", "rankType=pvp_rank"));
    Step(3);
    EXPECT_EQ(page->rankTypeDrop->Value(), 1);
    EXPECT_EQ(page->title->rankInfo->GetText(), "名声值");
    const int asked = channel->sent;
    page->rankTypeDrop->SetValue(4);
    Step(3);
    EXPECT_EQ(channel->sent, asked + 1);
    EXPECT_EQ(page->self->rankInfo->GetText(), "5000000000");
    const auto own = std::ranges::find_if(page->pool.items, [](const engine::Ref<PlayerRankComponent>& row) {
        return row->currentPid == GrowFun::Ins().selfPid();
    });
    ASSERT_NE(own, page->pool.items.end());
    EXPECT_EQ((*own)->rankInfo->GetText(), "5000000000");
    EXPECT_EQ((*own)->rank->GetText(), page->self->rank->GetText());
    page->rankTypeDrop->SetValue(1);
    Step(3);
    EXPECT_EQ(channel->sent, asked + 1) << "a board fetched once is shown from the cache";
}

// --- Chat ------------------------------------------------------------------------------------------------------------

pb::ChatListItem Line(std::int64_t sender, std::string name, std::int64_t time, int type, std::string target = "") {
    pb::ChatListItem line;
    line.set_sendpid(sender);
    line.set_sendnickname(std::move(name));
    line.set_sendtime(time);
    line.mutable_baseinfo()->set_chattype(type);
    line.mutable_baseinfo()->set_chatcontent("<color=#ff0000>公告</color>");
    line.mutable_baseinfo()->set_targetnickname(std::move(target));
    return line;
}

TEST_F(OtherPlayersScreenTest, ChatLinesNameTheirSpeakerAndAHeadClickChoosesThePrivateTarget) {
    ChatCtrl& chat = *home->chatCtrl;
    const std::int64_t self = GrowFun::Ins().selfPid();
    chat.OnUpdateChatItem(ChatCtrl::kWorld,
                          {Line(42, "<b>甲</b>", 1, 0), Line(self, "沈听澜", 2, 0), Line(self, "沈听澜", 3, 0, "乙")});
    const auto& world = chat.chatWorldItempool.items;
    ASSERT_EQ(chat.chatWorldItempool.Count(), 3);
    EXPECT_EQ(world[0]->targetName->GetText(), "[<b>甲</b>]:");
    EXPECT_EQ(world[0]->content->GetText(), "<color=#ff0000>公告</color>");
    EXPECT_FALSE(world[0]->content->Style().richText) << "shown as typed";
    EXPECT_FALSE(world[0]->targetName->Style().richText);
    EXPECT_EQ(world[1]->targetName->GetText(), "[自己]:");
    EXPECT_EQ(world[2]->targetName->GetText(), "") << "an own line to somebody outside the private channel";
    EXPECT_NE(world[0]->targetName->GetColor(), world[1]->targetName->GetColor());
    const float tall = chat.worldgrid->Owner().Size().y;
    chat.OnUpdateChatItem(ChatCtrl::kWorld, {Line(42, "<b>甲</b>", 1, 0)});
    EXPECT_EQ(chat.worldgrid->Owner().Size().y, tall) << "the grid never shrinks";
    EXPECT_EQ(world[0]->Owner().Name(), "0");

    chat.OnHeadClick(*world[0]);
    Step();
    auto* box = Top<YesAndNoBox>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->m_Content->GetText(), "查看玩家详情或私聊？");
    Press(box->m_RightBtn);
    Step(2);
    EXPECT_EQ(chat.CurrentTab(), ChatCtrl::kPrivate);
    EXPECT_EQ(chat.privateTarget->GetText(), "对<b>甲</b>说：");
    EXPECT_EQ(chat.privateChatTargetPid, 42);
    chat.OnUpdateChatItem(ChatCtrl::kPrivate, {Line(self, "沈听澜", 4, 2, "<b>甲</b>")});
    EXPECT_EQ(chat.chatPrivateItempool.items[0]->targetName->GetText(), "对[<b>甲</b>]说:");
    chat.OnHeadClick(*chat.chatPrivateItempool.items[0]);
    Step();
    EXPECT_EQ(Top<YesAndNoBox>(), nullptr) << "the own line opens nothing";
}

// --- Profile ------------------------------------------------------------------------------------------------------

TEST_F(OtherPlayersScreenTest, TheProfileShowsThatPlayersOwnMainHeroAndFormation) {
    const std::int64_t pid = OtherPlayer("<b>甲</b>", 2);
    PlayerInfoPage& page = *Profile(pid);
    EXPECT_EQ(page.heroName->GetText(), "<b>甲</b>");
    EXPECT_FALSE(page.heroName->Style().richText) << "the name is shown as typed";
    const MainHeroCollectCtrl& strip = *page.heroCollectCtrl;
    ASSERT_EQ(strip.heroItems.size(), 2u);
    EXPECT_EQ(strip.heroItems[0]->model->id, "hero-2") << "the strip follows that player's formation";
    EXPECT_EQ(strip.heroItems[1]->model->id, "hero-1");
    EXPECT_EQ(strip.heroItems[1]->model->resoure_name, "hero-21") << "in the portrait that player chose";
    ASSERT_TRUE(strip.currentSelect);
    EXPECT_EQ(strip.currentSelect->model->id, "hero-1") << "the main hero is selected";
    auto* detail = page.GetSubPageByKay<MainHeroDetailSubPage>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->pid, pid);
    EXPECT_EQ(detail->heroId, "hero-1");
    EXPECT_EQ(detail->detailCtrl->levAndNameInfo->PlainText(), "001级 <b>甲</b>") << "as typed, in its colour";
    EXPECT_FALSE(detail->detailCtrl->selectedBtn->ActiveSelf()) << "another's formation is not the own to change";
    EXPECT_EQ(Player().mainHero()->modelData->name, "沈听澜") << "the own main hero keeps the own name";
    EXPECT_THAT(page.xiuzhenDays->GetText(), StartsWith("修真岁月："));

    engine::PointerEvent tap;
    strip.heroItems[0]->OnPointerClick(tap);
    Step();
    EXPECT_EQ(detail->heroId, "hero-2");
    EXPECT_EQ(strip.currentSelect->model->id, "hero-2");
    EXPECT_NE(page.heroName->GetText(), "<b>甲</b>");
    page.Close();
    Step(2);
    EXPECT_TRUE(page.heroCollectCtrl->heroItems.empty()) << "closing empties the strip";
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

TEST_F(OtherPlayersScreenTest, ASparAsksBeforeItInterruptsAFightAndNoLeavesIt) {
    const std::int64_t pid = OtherPlayer("乙", 0);
    SecretRealm().ForceBattleCopyID("1001001");
    PlayerInfoPage* page = Profile(pid);
    Press(page->qiecuoBtn);
    Step(2);
    auto* box = Top<YesAndNoBox>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->m_Content->GetText(), "当前正在挑战其他秘境，是否中断？");
    box->NoClick(*box->m_RightBtn);
    Step(2);
    const auto kept = SecretRealm().PeekNextRequestCopy();
    EXPECT_FALSE(kept && kept->playerUid() == pid) << "no starts no spar";
    EXPECT_FALSE(SecretRealm().IsIdle()) << "and leaves the fight alone";

    page = Profile(pid);
    Press(page->qiecuoBtn);
    Step(2);
    box = Top<YesAndNoBox>();
    ASSERT_NE(box, nullptr);
    box->YesClick(*box->m_LeftBtn);
    Step(2);
    const auto spar = SecretRealm().PeekNextRequestCopy();
    ASSERT_TRUE(spar);
    EXPECT_EQ(spar->playerUid(), pid);
    EXPECT_EQ(spar->copyID(), PlayerInfoPage::kSparCopy);
    EXPECT_EQ(SecretRealm().GetRequestCopyCount(), 1) << "yes emptied the queue first";
    EXPECT_EQ(Pages().CurPage(), home) << "the secret realm shows the spar";
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

// --- Pictures --------------------------------------------------------------------------------------------------------

struct Shape {
    const char* name;
    int width;
    int height;
};

/// Every page of other players on the three shapes of screen, for the eye; none of them may log an error.
class OtherPlayersPictureTest : public OtherPlayersScreenTest, public ::testing::WithParamInterface<Shape> {
protected:
    OtherPlayersPictureTest() : OtherPlayersScreenTest(GetParam().width, GetParam().height) {}

    void Picture(const std::string& page, const std::string& options) {
        Pages().OpenPage(page, options);
        Step(8);
        ScreenFixture::Picture(page + "-" + GetParam().name);
        Pages().CurPage()->Close();
        Step();
    }
};

TEST_P(OtherPlayersPictureTest, EveryPageIsPictured) {
    SetProp("menpai_id", 1);
    At(base::DateTime(2026, 3, 5, 12, 10));
    Picture("PvpPage", "");
    Picture("PvpRewardPage", "");
    Picture("PlayerRankPage", "rankType=coin");
    Picture("MenPaiZhangMenBossPage", "");
    Picture("MenPaiBossRankPage", "");
    Picture("MenPaiBossDamageRewardPage", "");
    Picture("MenPaiBossRewardPage", "");
    Picture("PlayerInfoPage", "pid=" + std::to_string(OtherPlayer("<b>甲</b>", 2)));
    ChatCtrl& chat = *home->chatCtrl;
    chat.OnUpdateChatItem(ChatCtrl::kWorld,
                          {Line(42, "<b>甲</b>", 1, 0), Line(GrowFun::Ins().selfPid(), "沈听澜", 2, 0)});
    Press(chat.openBtn);
    Step(4);
    ScreenFixture::Picture(std::string("Chat-") + GetParam().name);
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, OtherPlayersPictureTest,
    ::testing::Values(Shape{"9x16", 540, 960}, Shape{"tall", 540, 1170}, Shape{"3x4", 720, 960}), [](const auto& info) {
        return std::string(info.param.name[0] == '9' ? "Phone" : info.param.name[0] == 't' ? "Tall" : "Tablet");
    });

}  // namespace
}  // namespace PELQ
