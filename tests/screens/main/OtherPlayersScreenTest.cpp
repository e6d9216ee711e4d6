/*
 * Checks the screens that show other players: the ladder, the leaderboards, the chat, and the
 * profile with its spar. Most tests open a page, step a few frames for the server's answer, and
 * compare the widgets with the model, the server's store or the secret realm's queue. Presses and
 * handler calls lead from one screen to the next, for example from a profile through a question
 * box to a queued fight. The last suite opens the pages once more on each screen shape and writes
 * pictures of them.
 */
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "battle/StageMainManager.h"
#include "battle/view/ViewManager.h"
#include "data/DictDataManager.h"
#include "data/TableFileSource.h"
#include "engine/widgets/Text.h"
#include "model/GrowHero.h"
#include "model/GrowMenPai.h"
#include "model/GrowNet.h"
#include "model/requests/NetMenpaiUtil.h"
#include "model/requests/NetSocialUtil.h"
#include "screens/ScreenSeams.h"
#include "screens/common/CultivationAge.h"
#include "screens/heroes/herosub/MainHeroCollectCtrl.h"
#include "screens/heroes/herosub/MainHeroDetailSubPage.h"
#include "screens/main/chat/ChatCtrl.h"
#include "screens/main/playerinfo/PlayerInfoPage.h"
#include "screens/main/pvp/PvpPage.h"
#include "screens/main/pvp/PvpRewardPage.h"
#include "screens/main/rank/PlayerRankPage.h"
#include "screens/main/sect/MenPaiBossDamageRewardPage.h"
#include "screens/main/sect/MenPaiZhangMenBossPage.h"
#include "tests/screens/main/OtherPlayersFixture.h"
#include "tests/screens/support/ScreenShapes.h"
#include "ui/boxes/YesAndNoBox.h"

namespace PELQ {
namespace {

using ::testing::StartsWith;

// --- PvP -------------------------------------------------------------------------------------------------------------

TEST(PvpRows, TheFrameFollowsTheStarsWithinTheFramedQualities) {
    // The pairs fit 9 + stars, held between 10 and 15: 3 stars give 12, 0 stars would give 9 and
    // are raised to 10, and 9 stars would give 18 and are lowered to 15.
    for (const auto& [stars, quality] : {std::pair{0, 10}, {1, 10}, {3, 12}, {6, 15}, {9, 15}}) {
        EXPECT_EQ(PvpPlayerItem::QualityOfStars(stars), quality) << stars;
    }
    // A span of ranks shows both ends, while a span of one shows its number once.
    EXPECT_EQ(PvpRewardItem::RankText(4, 10), "排名:4——10");
    EXPECT_EQ(PvpRewardItem::RankText(1, 1), "排名:1");
    // A row's cultivated time, as the server counts it; a count below nothing, from a start after now, is none.
    EXPECT_EQ(CultivationAge::Text(725), "修真岁月：2栽0月5天");
    // The 725 days above make two years of 360 days with 5 days left; days below zero are held at
    // zero before the split, so no part turns negative.
    EXPECT_EQ(CultivationAge::Text(-5), "修真岁月：0栽0月0天");
}

TEST_F(OtherPlayersScreenTest, APvpFightIsShownAsItWasReportedAndARowWithoutARankIsLeftOut) {
    auto* page = dynamic_cast<PvpPage*>(Pages().OpenPage("PvpPage", ""));
    Step(3);
    ASSERT_EQ(page->pool.Count(), 6);
    EXPECT_EQ(page->playerRank->GetText(), "当前排名：21");
    // Read before the fight, since the answer to the press already applies the gain.
    const std::int64_t fame = Player().GetLongPropValByPropEnum("mingsheng_val");

    PvpPlayerItem& weakest = *page->pool.items.back();
    // The id is kept to prove that the queued fight is against the player of the pressed row.
    const std::int64_t opponent = weakest.cplayer.instplayer().id();
    Press(weakest.battleBtn);
    Step(6);
    // Peeking leaves the request in the queue, so the realm can still play it.
    const auto queued = SecretRealm().PeekNextRequestCopy();
    ASSERT_TRUE(queued);
    EXPECT_EQ(queued->playerUid(), opponent);
    ASSERT_TRUE(queued->seed);
    // The area builds the fight again from the live model, after the answer's fame was applied: the same fight.
    const bool won = ViewManager::CreateBattleData(*queued)->isWin;
    // A win pays 10 and a loss nothing. The fame was set by the server's answer and `won` by the
    // fight built here, so the two agree only if both came to the same result.
    EXPECT_EQ(Player().GetLongPropValByPropEnum("mingsheng_val"), fame + (won ? 10 : 0));

    // Two players but only one rank number: the second player has no rank to show, so a single row
    // is expected.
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
    // Asks the server's store anew at each call, so the same lambda serves for before and after.
    const auto mails = [this] { return server->Store().All<pb::PBInstMail>(GrowFun::Ins().selfPid()); };
    ASSERT_TRUE(mails().empty());
    // The rewards are for a day that has ended. The clock is moved on by a whole day, and the tick
    // that follows gives the server a request to act on.
    clock.Advance(std::chrono::hours(24));
    GrowNet::PullNetTick();
    Step(3);
    ASSERT_EQ(mails().size(), 1u);
    EXPECT_EQ(mails().front().title(), "论剑排名奖励");
    // The rank in the text is the one the ladder page shows for this player, 21.
    EXPECT_EQ(mails().front().detail(), "你在论剑中排名第21，特此奖励。");
    EXPECT_FALSE(mails().front().reward().empty());
}

// --- Leaderboards --------------------------------------------------------------------------------------------------

TEST_F(OtherPlayersScreenTest, TheDropDownNamesTheBoardShownAndValuesKeepTheir64Bits) {
    // Larger than 4294967295, the highest unsigned 32-bit number, so a value cut down anywhere
    // between the server and the label would show as a different one.
    SetProp("coin", 5'000'000'000);
    auto* page = dynamic_cast<PlayerRankPage*>(Pages().OpenPage("PlayerRankPage", "rankType=pvp_rank"));
    Step(3);
    EXPECT_EQ(page->rankTypeDrop->Value(), 1);
    EXPECT_EQ(page->title->rankInfo->GetText(), "名声值");
    // The base for both counts below: choosing a new board adds one request, and going back to the
    // first adds none.
    const int asked = channel->sent;
    page->rankTypeDrop->SetValue(4);
    Step(3);
    EXPECT_EQ(channel->sent, asked + 1);
    EXPECT_EQ(page->self->rankInfo->GetText(), "5000000000");
    const auto own = std::ranges::find_if(page->pool.items, [](const engine::Ref<PlayerRankComponent>& row) {
        return row->currentPid == GrowFun::Ins().selfPid();
    });
    // Stops here if the own row is missing, because the iterator is dereferenced next.
    ASSERT_NE(own, page->pool.items.end());
    EXPECT_EQ((*own)->rankInfo->GetText(), "5000000000");
    // The list and the player's own line are filled separately and have to name the same rank.
    EXPECT_EQ((*own)->rank->GetText(), page->self->rank->GetText());
    page->rankTypeDrop->SetValue(1);
    Step(3);
    EXPECT_EQ(channel->sent, asked + 1) << "a board fetched once is shown from the cache";
}

// --- Chat ------------------------------------------------------------------------------------------------------------

pb::ChatListItem Line(std::int64_t sender, std::string name, std::int64_t time, int type, std::string target = "") {
    // Builds one chat line by hand. An empty `target` means a line addressed to nobody in
    // particular. The content carries a colour tag on purpose, so a test can tell text shown as
    // typed from text that was interpreted.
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
    // Three cases in one update: a stranger's line, an own line to everybody, and an own line to a
    // named player.
    chat.OnUpdateChatItem(ChatCtrl::kWorld,
                          {Line(42, "<b>甲</b>", 1, 0), Line(self, "沈听澜", 2, 0), Line(self, "沈听澜", 3, 0, "乙")});
    // A reference, not a copy, so the later checks see the rows after the second update.
    const auto& world = chat.chatWorldItempool.items;
    ASSERT_EQ(chat.chatWorldItempool.Count(), 3);
    EXPECT_EQ(world[0]->targetName->GetText(), "[<b>甲</b>]:");
    EXPECT_EQ(world[0]->content->GetText(), "<color=#ff0000>公告</color>");
    EXPECT_FALSE(world[0]->content->Style().richText) << "shown as typed";
    EXPECT_FALSE(world[0]->targetName->Style().richText);
    EXPECT_EQ(world[1]->targetName->GetText(), "[自己]:");
    EXPECT_EQ(world[2]->targetName->GetText(), "") << "an own line to somebody outside the private channel";
    EXPECT_NE(world[0]->targetName->GetColor(), world[1]->targetName->GetColor());
    // The height with three lines; the next update brings only one, which would need less room.
    const float tall = chat.worldgrid->Owner().Size().y;
    chat.OnUpdateChatItem(ChatCtrl::kWorld, {Line(42, "<b>甲</b>", 1, 0)});
    EXPECT_EQ(chat.worldgrid->Owner().Size().y, tall) << "the grid never shrinks";
    EXPECT_EQ(world[0]->Owner().Name(), "0");

    chat.OnHeadClick(*world[0]);
    Step();
    auto* box = Top<YesAndNoBox>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->m_Content->GetText(), "查看玩家详情或私聊？");
    // In this box the right button is a second choice and not a refusal: it opens the private tab
    // with the clicked speaker as target.
    Press(box->m_RightBtn);
    Step(2);
    EXPECT_EQ(chat.CurrentTab(), ChatCtrl::kPrivate);
    EXPECT_EQ(chat.privateTarget->GetText(), "对<b>甲</b>说：");
    // The sender's id from the line that was clicked, 42, is taken over along with the name.
    EXPECT_EQ(chat.privateChatTargetPid, 42);
    // The same kind of own line that had an empty name in the world channel names its target here.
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
    // The later lines read places 0 and 1, so a strip of another length ends the test here.
    ASSERT_EQ(strip.heroItems.size(), 2u);
    // The formation was stored as hero-2 before hero-1, and the strip keeps that order instead of
    // putting the main hero first.
    EXPECT_EQ(strip.heroItems[0]->model->id, "hero-2") << "the strip follows that player's formation";
    EXPECT_EQ(strip.heroItems[1]->model->id, "hero-1");
    EXPECT_EQ(strip.heroItems[1]->model->resoure_name, "hero-21") << "in the portrait that player chose";
    // The selection is independent of the order: the main hero is chosen though it stands second.
    ASSERT_TRUE(strip.currentSelect);
    EXPECT_EQ(strip.currentSelect->model->id, "hero-1") << "the main hero is selected";
    auto* detail = page.GetSubPageByKay<MainHeroDetailSubPage>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->pid, pid);
    EXPECT_EQ(detail->heroId, "hero-1");
    EXPECT_EQ(detail->detailCtrl->levAndNameInfo->PlainText(), "001级 <b>甲</b>") << "as typed, in its colour";
    EXPECT_FALSE(detail->detailCtrl->selectedBtn->ActiveSelf()) << "another's formation is not the own to change";
    // Showing a profile must not write the other player's name into the own model.
    EXPECT_EQ(Player().mainHero()->modelData->name, "沈听澜") << "the own main hero keeps the own name";
    EXPECT_THAT(page.xiuzhenDays->GetText(), StartsWith("修真岁月："));

    // The handler is called directly with a default event, so where the item lies on the screen
    // plays no part.
    engine::PointerEvent tap;
    strip.heroItems[0]->OnPointerClick(tap);
    Step();
    EXPECT_EQ(detail->heroId, "hero-2");
    EXPECT_EQ(strip.currentSelect->model->id, "hero-2");
    // The title shows the player's name only for the main hero; with hero-2 selected it changes.
    EXPECT_NE(page.heroName->GetText(), "<b>甲</b>");
    page.Close();
    Step(2);
    // The page is still read after closing, so it is emptied by Close and not by being destroyed.
    EXPECT_TRUE(page.heroCollectCtrl->heroItems.empty()) << "closing empties the strip";
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

TEST_F(OtherPlayersScreenTest, ASparAsksBeforeItInterruptsAFightAndNoLeavesIt) {
    const std::int64_t pid = OtherPlayer("乙", 0);
    // Gives the secret realm a fight, without which the spar would have nothing to interrupt and
    // no question to ask.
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
    // Another request may well be waiting, or none; the only thing ruled out is one against this
    // player.
    EXPECT_FALSE(kept && kept->playerUid() == pid) << "no starts no spar";
    EXPECT_FALSE(SecretRealm().IsIdle()) << "and leaves the fight alone";

    // The profile is opened and the button pressed afresh, so that the other answer starts from
    // the same question.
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
    // Had the spar been added behind the waiting fight, the count would be 2 and the peek above
    // would have returned the other fight.
    EXPECT_EQ(SecretRealm().GetRequestCopyCount(), 1) << "yes emptied the queue first";
    EXPECT_EQ(Pages().CurPage(), home) << "the secret realm shows the spar";
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

// --- Pictures --------------------------------------------------------------------------------------------------------

/// Every page of other players on the three shapes of screen, for the eye; none of them may log an error.
class OtherPlayersPictureTest : public OtherPlayersScreenTest, public ::testing::WithParamInterface<test::ScreenShape> {
protected:
    OtherPlayersPictureTest() : OtherPlayersScreenTest(GetParam().width, GetParam().height) {}

    // Adds the shape's name to each picture. It also hides the fixture's Picture with one
    // argument, so that one has to be called by its full name below.
    void Picture(const std::string& page, const std::string& options) { PicturePage(page, options, GetParam().name); }
};

TEST_P(OtherPlayersPictureTest, EveryPageIsPictured) {
    // Set before the sect's pages open, so that the player belongs to a sect when they are filled.
    SetProp("menpai_id", 1);
    // A fixed time makes pages that depend on the clock look the same on every run.
    At(base::DateTime(2026, 3, 5, 12, 10));
    Picture("PvpPage", "");
    Picture("PvpRewardPage", "");
    Picture("PlayerRankPage", "rankType=coin");
    Picture("MenPaiZhangMenBossPage", "");
    Picture("MenPaiBossRankPage", "");
    Picture("MenPaiBossDamageRewardPage", "");
    Picture("MenPaiBossRewardPage", "");
    // The argument is evaluated first, so the second player exists and is in the model before the
    // profile opens.
    Picture("PlayerInfoPage", "pid=" + std::to_string(OtherPlayer("<b>甲</b>", 2)));
    ChatCtrl& chat = *home->chatCtrl;
    chat.OnUpdateChatItem(ChatCtrl::kWorld,
                          {Line(42, "<b>甲</b>", 1, 0), Line(GrowFun::Ins().selfPid(), "沈听澜", 2, 0)});
    // The lines are put in before the chat is opened, and the four frames let it settle before the
    // picture is taken.
    Press(chat.openBtn);
    Step(4);
    // The chat is part of the main page and not a page of its own, so it is pictured without
    // opening one by name.
    ScreenFixture::Picture(std::string("Chat-") + GetParam().name);
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

// Repeats the whole round of pages for each shape and puts the shape's name into the test's name.
INSTANTIATE_TEST_SUITE_P(Shapes, OtherPlayersPictureTest, test::ScreenShapes(), test::ScreenShapeName);

}  // namespace
}  // namespace PELQ
