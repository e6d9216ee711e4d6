/*
 * Drives the account pages (mail, sign-in, shop, tasks, VIP, settings, help) by pressing their
 * buttons and checks the widgets, the player model and at times the server's answer. Records are
 * prepared through Apply() or Mail(), which go to the server first and then merge its reply into
 * the model, so both sides agree before a page opens. Open() then shows the page, Press() acts on
 * it, and Step() or Wait() gives requests and animations time to finish before anything is
 * checked. GrowFun and UIBoxManager are shared singletons, so balances are read just before an
 * action and compared as differences.
 */
#include <algorithm>
#include <set>

#include <gmock/gmock.h>

#include "app/prefs/CacheData.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Toggle.h"
#include "model/GrowEquip.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowHero.h"
#include "model/GrowMail.h"
#include "model/GrowPlayerProp.h"
#include "model/GrowShopData.h"
#include "model/GrowSimplePlayer.h"
#include "model/GrowTask.h"
#include "model/UpdateData.h"
#include "screens/heroes/items/RewardPage.h"
#include "screens/main/mail/MailDetailPage.h"
#include "screens/main/mail/MailPage.h"
#include "screens/main/recharge/VipPage.h"
#include "screens/main/setting/HelpPage.h"
#include "screens/main/setting/PlayerInfoUI.h"
#include "screens/main/setting/SettingPage.h"
#include "screens/main/setting/SettingUI.h"
#include "screens/main/shop/ShopPage.h"
#include "screens/main/sign/SignPage.h"
#include "screens/main/task/TaskPage.h"
#include "server/Mailbox.h"
#include "tests/screens/support/ScreenFixture.h"
#include "ui/toast/MulityPopMessage.h"
#include "ui/tools/WispEventListener.h"
#include "ui/widgets/ToggleGroupComponents.h"

namespace PELQ {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

/// The player's own pages over an empty stack, against the real server, drawn at 9:16.
class AccountPagesTest : public test::ScreenFixture {
protected:
    AccountPagesTest() : ScreenFixture(540, 960) {}

    template <class T>
    T* Open(std::string_view key, std::string_view options = "") {
        // The cast gives null when the key opens a page of another type. The wait of one second
        // comes before the pointer is handed out, so callers find the page past its opening.
        auto* page = dynamic_cast<T*>(Pages().OpenPage(key, options));
        Wait(1);
        return page;
    }
    /// Changes the player's records on the server and in the model, as another feature would.
    void Apply(UpdateData update) {
        auto request = update.ToNetData();
        // The sync carries the client's version of the tables. The reply, not the request, is what
        // changes the model, so a change the server turns down does not appear on the client.
        request->set_dictversion(GrowFun::Ins().dictVersion());
        GrowFun::Ins().SyncInstData(client->Send<pb::SCSyncInstData>(OpDefine::CSSyncInstData, *request));
    }
    /// A mail from the server, delivered by the tick as the game's own tick would.
    void Mail(const std::string& title, const std::string& reward) {
        auto& store = server->Store();
        const std::int64_t player = Player().instPlayer().id();
        const std::int64_t now = clock.UtcNow().UnixMillis();
        // Sending only writes to the server's store. The client learns of the mail from the tick
        // below, whose reply is merged into the model, so the mail must be sent before the tick is
        // asked for. The time comes from the fixture's clock, which keeps the mail's date in step
        // with the rest of the test.
        Mailbox::Send(store, player, store.NewChange(player, now), now, title, title + "的正文", reward, "test");
        const auto ticked = client->Send<pb::SCUpdateTickData>(OpDefine::CSUpdateTickData, pb::CSUpdateTickData());
        Player().AddOrUpdateInstMails(ticked.instmails());
    }
    std::vector<std::string> Toasts() {
        std::vector<std::string> lines;
        MulityPopMessage* toasts = UIBoxManager::Instance().ToastList();
        // No list exists until something has asked for a toast, which counts as no lines. Empty
        // texts are skipped too, so a blank line is never mistaken for a message.
        if (!toasts) return lines;
        for (engine::Text* text : toasts->grid->Owner().GetAllInChildren<engine::Text>()) {
            if (!text->PlainText().empty()) lines.push_back(text->PlainText());
        }
        return lines;
    }
    template <class Item>
    static std::vector<std::string> Texts(const UIItemPoolCtrl<Item>& pool, engine::Ref<engine::Text> Item::*field) {
        // The member pointer picks the label to read, such as MailItem::title. Only the first
        // Count() items are visited, because a pool can keep hidden items beyond those in use.
        std::vector<std::string> texts;
        for (int i = 0; i < pool.Count(); ++i)
            texts.push_back((pool.items[static_cast<std::size_t>(i)].Get()->*field)->PlainText());
        return texts;
    }
    std::int64_t Coin() { return Player().coin(); }
    void CloseRewardBox() {
        // The reward box must be on top. The ASSERT leaves only this helper, so the test that
        // called it still runs its remaining checks after a failure.
        auto* box = Top<RewardPage>();
        ASSERT_NE(box, nullptr);
        box->Close();
        Wait(1);
    }
};

TEST_F(AccountPagesTest, AMailIsReadThenClaimedOnceThenDeleted) {
    // A reward is written as class, prop id, object id and count, with commas between. This one is
    // 1,000 coins, and its empty third field is the object id a player prop does not need.
    Mail("一封信", "player,coin,,1000");
    auto* list = Open<MailPage>("MailPage");
    ASSERT_EQ(list->pool.Count(), 1);
    EXPECT_EQ(list->pool.items[0]->btnText->PlainText(), "阅读");
    Press(list->pool.items[0]->btn);
    // A press only sends the request. The three steps let the answer arrive and the page react,
    // which is why nearly all presses in these tests are followed by them.
    Step(3);
    auto* detail = Top<MailDetailPage>();
    ASSERT_NE(detail, nullptr) << "the detail opens after the read succeeded";
    EXPECT_EQ(Player().mails.begin()->second->instMail.state(), 1);
    EXPECT_TRUE(detail->lingquBtn->ActiveSelf());
    EXPECT_FALSE(detail->deleteBtn->ActiveSelf());

    // Taken after the mail was delivered and read, so the difference below is the claim alone.
    const std::int64_t before = Coin();
    Press(detail->lingquBtn);
    Step(3);
    EXPECT_EQ(Coin(), before + 1000);
    Picture("mail-reward");
    CloseRewardBox();
    EXPECT_FALSE(detail->lingquBtn->ActiveSelf()) << "a claimed mail offers only the delete";
    EXPECT_TRUE(detail->deleteBtn->ActiveSelf());
    // Closing the box only shows the list again; the coins were granted once, at the claim.
    EXPECT_EQ(Coin(), before + 1000);

    Press(detail->deleteBtn);
    Step(3);
    // The comparison is with the page opened at the start, so the delete went back to the same
    // list instead of opening a new one.
    EXPECT_EQ(Top<MailPage>(), list) << "the delete closes the detail";
    EXPECT_EQ(list->pool.Count(), 0);
    EXPECT_TRUE(Player().mails.empty());
}

TEST_F(AccountPagesTest, OneKeyClaimGrantsEveryAttachmentAndLeavesPlainMails) {
    Mail("铜钱", "player,coin,,300");
    Mail("空信", "");
    // Several rewards in one mail are joined with #. Together with the first mail this makes 300 +
    // 200 = 500 coins and 5 ruby.
    Mail("更多铜钱", "player,coin,,200#player,ruby,,5");
    auto* list = Open<MailPage>("MailPage");
    EXPECT_THAT(Texts(list->pool, &MailItem::title), ElementsAre("铜钱", "空信", "更多铜钱"));
    Picture("mail-list");
    const std::int64_t coin = Coin();
    const std::int64_t ruby = Player().ruby();
    Press(list->oneKeyGetBtn);
    Step(3);
    EXPECT_EQ(Coin(), coin + 500);
    EXPECT_EQ(Player().ruby(), ruby + 5);
    EXPECT_NE(Top<RewardPage>(), nullptr);
    CloseRewardBox();
    // The mail without an attachment is not swept away with the claimed ones. The second press
    // therefore has a mail but no reward to find, and must answer with a toast and leave the coins
    // alone.
    EXPECT_THAT(Texts(list->pool, &MailItem::title), ElementsAre("空信"));

    Press(list->oneKeyGetBtn);
    Step(3);
    EXPECT_EQ(Coin(), coin + 500);
    EXPECT_THAT(Toasts(), Contains("暂无奖励"));
}

TEST_F(AccountPagesTest, SignInTakesTheNextSlotOnceADayAndCountsAtOnce) {
    auto* page = Open<SignPage>("SignPage");
    ASSERT_GT(page->pool.Count(), 2);
    EXPECT_EQ(page->signCount->PlainText(), "本月已签到次数:0");
    auto slot = [&](int i) -> SignRewardItem& { return *page->pool.items[static_cast<std::size_t>(i)]; };
    // Slots count from 0 and nothing is signed yet, so the third slot is refused for being out of
    // turn, not for the day.
    page->Sign(slot(2));
    Step(3);
    EXPECT_FALSE(slot(2).flag->ActiveSelf()) << "only the next slot of the month can be taken";

    Press(page->signBtn);
    Step(3);
    EXPECT_TRUE(slot(0).flag->ActiveSelf());
    EXPECT_EQ(page->signCount->PlainText(), "本月已签到次数:1");
    EXPECT_FALSE(Toasts().empty());
    Picture("sign");

    Press(page->signBtn);
    // After the first sign-in slot 1 is next in turn, so only the limit of one a day can refuse
    // it. Both ways in are tried, the button and the slot itself.
    page->Sign(slot(1));
    Step(3);
    EXPECT_FALSE(slot(1).flag->ActiveSelf()) << "one sign-in a day";
    EXPECT_EQ(Player().GetGrowPropByPropEnum("sign_count")->monthCount(), 1);
}

TEST_F(AccountPagesTest, AShopSellsEachWareOnceADrawAndRefreshesUpItsLadder) {
    auto* shop = Open<ShopPage>("ShopPage");
    Step(3);
    ASSERT_EQ(shop->pool.Count(), 6);
    // A set drops duplicates, so six ids left over means the draw put no ware up twice.
    std::set<int> ids;
    for (int i = 0; i < 6; ++i) ids.insert(shop->pool.items[static_cast<std::size_t>(i)]->shopItemDictId);
    EXPECT_EQ(ids.size(), 6U);
    EXPECT_FALSE(shop->heroSay->PlainText().empty());
    EXPECT_TRUE(shop->leftBtn->ActiveSelf());
    // Counts the keeper's clips played since the test began. The number never falls, so finding 1
    // again later proves that nothing was added.
    const auto voices = [&] {
        return std::count_if(sound.played.begin(), sound.played.end(),
                             [](const std::string& clip) { return clip.starts_with("audio/hero_say/hero-12-"); });
    };
    EXPECT_EQ(voices(), 1) << "the keeper speaks when the shop is shown";

    // The first item is held by reference through the refresh at the end, so the test relies on
    // the pool refilling its items rather than replacing them.
    ShopItem& ware = *shop->pool.items[0];
    const DictShopNormalModel& row = *ware.Model();
    UpdateData shortBy;
    // The change is a difference, not a balance. With a cost of 100 and 30 held it is 100 - 1 - 30
    // = 69, which leaves 99, one short. The single unit added later then makes the exact price,
    // and the purchase must bring the balance to 0.
    shortBy.AddPlayerPropVal(row.huobi, row.cost - 1 - Player().GetGrowNum("player", row.huobi, ""));
    Apply(shortBy);
    Press(ware.buyBtn);
    Step(3);
    EXPECT_THAT(Toasts(), Contains("货币不足！"));
    EXPECT_FALSE(ware.hasBuy->ActiveSelf());

    UpdateData one;
    one.AddPlayerPropVal(row.huobi, 1);
    Apply(one);
    Press(ware.buyBtn);
    Step(3);
    EXPECT_EQ(Player().GetGrowNum("player", row.huobi, ""), 0);
    EXPECT_TRUE(ware.hasBuy->ActiveSelf());
    Picture("shop-1");
    one.AddPlayerPropVal(row.huobi, 10 * row.cost);
    Apply(one);
    // Read from the model after the sync, so the check does not depend on how much the reused
    // update added.
    const std::int64_t held = Player().GetGrowNum("player", row.huobi, "");
    Press(ware.buyBtn);
    Step(3);
    EXPECT_EQ(Player().GetGrowNum("player", row.huobi, ""), held) << "a sold ware is not sold again";
    EXPECT_EQ(voices(), 1) << "a new line after a purchase is not spoken";

    UpdateData ruby;
    // Enough for the first refresh at 20 and more, so the step up to 50 is seen on the label and
    // not through a refusal.
    ruby.AddPlayerPropVal("ruby", 200);
    Apply(ruby);
    const std::int64_t rubyBefore = Player().ruby();
    EXPECT_EQ(shop->freshCost->PlainText(), "20");
    Press(shop->freshBtn);
    Step(3);
    EXPECT_EQ(Player().ruby(), rubyBefore - 20);
    EXPECT_EQ(shop->freshCost->PlainText(), "50");
    EXPECT_FALSE(ware.hasBuy->ActiveSelf()) << "a new draw has nothing sold";
}

TEST_F(AccountPagesTest, TheArrowsWrapOverTheBrowsableShopsAndSectShopsHaveNone) {
    auto* shop = Open<ShopPage>("ShopPage");
    Step(3);
    Press(shop->leftBtn);
    Step(3);
    // Left from the first shop wraps to shop 5, the last that can be browsed, and right from there
    // wraps back to 1.
    EXPECT_EQ(shop->shopType, 5);
    Press(shop->rightBtn);
    Step(3);
    EXPECT_EQ(shop->shopType, 1);
    shop->Close();
    Wait(1);
    // A shop outside that round, such as 8, is reached only by its option, and the arrows would
    // lead out of it, so they are hidden.
    shop = Open<ShopPage>("ShopPage", "shopType=8");
    Step(3);
    EXPECT_FALSE(shop->leftBtn->ActiveSelf());
    EXPECT_FALSE(shop->rightBtn->ActiveSelf());
    Picture("shop-8");
}

TEST_F(AccountPagesTest, TheTaskTabsFollowTheOpeningIndex) {
    struct Case {
        const char* options;
        std::vector<bool> shown;
        int current;
    };
    // Tabs 0 and 1 are shown together, while 2 stands alone. An index past the tabs (7) or one
    // that is no number (x) falls back to the first tab like empty options.
    for (const Case& c : {Case{"", {true, true, false}, 0}, Case{"openIndex=1", {true, true, false}, 1},
                          Case{"openIndex=2", {false, false, true}, 2}, Case{"openIndex=7", {true, true, false}, 0},
                          Case{"openIndex=x", {true, true, false}, 0}}) {
        auto* page = Open<TaskPage>("TaskPage", c.options);
        std::vector<bool> shown;
        for (const auto& tab : page->tabs->toggles) shown.push_back(tab->Owner().ActiveSelf());
        EXPECT_EQ(shown, c.shown) << c.options;
        EXPECT_EQ(page->tabs->GetCurrentToggleIndex(), c.current) << c.options;
        page->Close();
        Wait(1);
    }
}

TEST_F(AccountPagesTest, AClaimableTaskStandsFirstAndIsClaimedOnce) {
    UpdateData refreshed;
    // One counted shop refresh is enough to fulfil the shop task, so it can be claimed without
    // visiting the shop here.
    refreshed.AddPlayerPropCount("shop_fresh_count", 1);
    Apply(refreshed);
    auto* page = Open<TaskPage>("TaskPage");
    ASSERT_GT(page->poolCtrl.Count(), 1);
    // Held by reference across the claim, since the same row must change its button text in place.
    // Only a page opened anew leaves the claimed task out.
    TaskItem& first = *page->poolCtrl.items[0];
    EXPECT_EQ(first.title->PlainText(), "逛逛商铺");
    EXPECT_EQ(first.btnText->PlainText(), "领取");
    Picture("tasks");
    const std::int64_t coin = Coin();
    Press(first.btn);
    Step(3);
    EXPECT_EQ(Coin(), coin + 3000);
    CloseRewardBox();
    EXPECT_EQ(first.btnText->PlainText(), "已领取") << "the row stays until the list is built again";
    page->Close();
    Wait(1);
    page = Open<TaskPage>("TaskPage");
    EXPECT_THAT(Texts(page->poolCtrl, &TaskItem::title), testing::Not(Contains("逛逛商铺")));
}

TEST_F(AccountPagesTest, TheVipPageShowsTheTopRowOnceEveryThresholdIsPaid) {
    UpdateData points;
    points.AddPlayerPropCount("huiyuan_val", 410360);
    Apply(points);
    auto* page = Open<VipPage>("VipPage");
    EXPECT_EQ(page->huobiNum->PlainText(), "VIP等级：10");
    EXPECT_THAT(page->content->PlainText(), HasSubstr("VIP等级10特权："));
    EXPECT_THAT(page->content->PlainText(), HasSubstr("捐献值:410360/"));
    Press(page->rightBtn);
    // The arrows wrap as well: right from the top level 10 goes to 0, and left from 0 returns to
    // 10. No steps are needed between, as the press changes the level at once.
    EXPECT_EQ(page->vipLev, 0);
    Press(page->leftBtn);
    EXPECT_EQ(page->vipLev, 10);
    Picture("vip");
}

TEST_F(AccountPagesTest, SettingsAreStoredAndTheFlagsBelongToThePlayer) {
    auto* page = Open<SettingPage>("SettingPage");
    SettingUI& settings = *page->setttingUI;
    // The page opens on the player's panel. The settings are hidden, yet their widgets already
    // hold the stored values and can be set below.
    EXPECT_TRUE(page->palyerInfoUI->Owner().ActiveSelf());
    EXPECT_FALSE(settings.Owner().ActiveSelf());
    EXPECT_EQ(settings.music->Value(), 1);
    EXPECT_EQ(settings.clip->Value(), 1);
    EXPECT_EQ(settings.dropDown->Value(), 0);
    EXPECT_FALSE(settings.autoWhiteTog->IsOn());

    // Setting a widget writes to CacheData straight away; nothing is saved or confirmed in
    // between.
    settings.music->SetValue(0.25F);
    settings.dropDown->SetValue(2);
    settings.autoGreenTog->SetIsOn(true);
    EXPECT_EQ(CacheData::GetMusicVolume(), 0.25F);
    EXPECT_EQ(CacheData::GetTextureLevel(), 2);
    const std::int64_t self = GrowFun::Ins().selfPid();
    EXPECT_TRUE(CacheData::GetAutoCostEquipQulity(self, SettingUI::kGreen));
    EXPECT_FALSE(CacheData::GetAutoCostEquipQulity(self + 1, SettingUI::kGreen)) << "another player's flag stays off";
    // The raw key is checked as well, player id first. A changed key would still pass the getter
    // above but lose the flags already stored on a device.
    EXPECT_EQ(preferences->GetInt(std::to_string(self) + "GetAutoCostEquipQulity:11"), 1);
}

TEST_F(AccountPagesTest, DismantlingTakesOnlyUnwornPiecesOfTheQualityAndThePanelFollows) {
    UpdateData pieces;
    // Two unworn white pieces are to go. The one of another quality must stay, and so must the
    // worn white piece added next.
    pieces.AddEquip("equip-6", 2);
    pieces.AddEquip("equip-1", 1);
    Apply(pieces);
    // One more white piece, worn by the main hero.
    UpdateData worn;
    worn.AddEquip("equip-8", 1);
    Apply(worn);
    std::int64_t wornUid = 0;
    UpdateData expected;
    // The server gives out the uids, so the worn piece is looked up by its equipid. The expected
    // gain is summed now, because the dismantled pieces are gone from the model afterwards.
    for (const auto& [uid, equip] : Player().equips) {
        if (equip->instEquip.equipid() == "equip-8") wornUid = uid;
        if (equip->instEquip.equipid() == "equip-6") expected.Add(equip->Cost());
    }
    ASSERT_NE(wornUid, 0);
    pb::CSSyncInstData wear;
    pb::PBInstEquip& record = *wear.add_updateinstequips();
    // The whole record is copied before the hero is set, so the update changes who wears the piece
    // and leaves its other fields as they were.
    record = Player().GetGrowEquipByUid(wornUid)->instEquip;
    record.set_herouid(Player().mainHero()->instHero.id());
    wear.set_dictversion(GrowFun::Ins().dictVersion());
    GrowFun::Ins().SyncInstData(client->Send<pb::SCSyncInstData>(OpDefine::CSSyncInstData, wear));

    auto* page = Open<SettingPage>("SettingPage");
    const std::int64_t equipVal = Player().equip_val();
    Press(page->setttingUI->coinWhithBtn);
    Step(3);
    std::vector<std::string> left;
    for (const auto& [uid, equip] : Player().equips) left.push_back(equip->instEquip.equipid());
    // Sorted, so the comparison does not depend on the order in which the map holds the uids.
    // equip-1 stays for its quality and equip-8 for being worn.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"equip-1", "equip-8"}));
    EXPECT_EQ(Player().equip_val(), equipVal + expected.playerPropVals.ValueOr("equip_val"));
    ASSERT_NE(Top<RewardPage>(), nullptr);
    CloseRewardBox();
    // Six rows of facts, then the props: equip_val is the fourth.
    EXPECT_EQ(page->palyerInfoUI->pool.items[6 + 3]->produceNum->PlainText(),
              "X" + std::to_string(Player().equip_val()))
        << "the panel is filled again when the box closes";

    // A quality without a piece still sends its empty request, and takes nothing.
    Press(page->setttingUI->equipWhithBtn);
    Step(3);
    // Still the two pieces from before, so the request without pieces took neither.
    EXPECT_EQ(Player().GetEquipCount(), 2);
}

TEST_F(AccountPagesTest, DismantlingMorePiecesThanOneSyncTakesSendsSeveralAndShowsTheirGainsOnce) {
    // More white pieces than the server takes records in one sync (2,000), given in parts for the same reason.
    constexpr int kPieces = 2 * 1100;
    // Each part of 1,100 stays under the limit, while the sum of 2,200 is above it, so the
    // dismantling cannot fit into one sync.
    for (int part = 0; part < 2; ++part) {
        UpdateData pieces;
        pieces.AddEquip("equip-6", kPieces / 2);
        Apply(pieces);
    }
    // If a part had been refused, the test could no longer tell one sync from several, so it stops
    // here.
    ASSERT_EQ(Player().GetEquipCount(), kPieces);
    UpdateData expected;
    for (const auto& [uid, equip] : Player().equips) expected.Add(equip->Cost());
    const std::int64_t equipVal = Player().equip_val();

    auto* page = Open<SettingPage>("SettingPage");
    Press(page->setttingUI->coinWhithBtn);
    // Several requests need more than the usual three steps. The loop ends as soon as no piece is
    // left, and the bound of 300 frames turns a batch that never finishes into a failed check
    // below.
    for (int frame = 0; frame < 300 && Player().GetEquipCount() > 0; ++frame) Step();
    Wait(1);
    EXPECT_EQ(Player().GetEquipCount(), 0) << "every piece is dismantled, none refused";
    EXPECT_EQ(Player().equip_val(), equipVal + expected.playerPropVals.ValueOr("equip_val"));
    ASSERT_NE(Top<RewardPage>(), nullptr);
    CloseRewardBox();
    EXPECT_EQ(Top<RewardPage>(), nullptr) << "one reward box for the whole dismantling";
    // The server holds what the client shows: a new login has no piece left either.
    EXPECT_EQ(client->Enter().instequips_size(), 0);
}

TEST_F(AccountPagesTest, ThePanelListsTheSectRankOnlyInASectAndLeavesNoGapAfterLeaving) {
    auto* page = Open<SettingPage>("SettingPage");
    PlayerInfoUI& panel = *page->palyerInfoUI;
    // Six rows of facts and fourteen props. Joining a sect adds one row after the facts, at index
    // 6, which moves the props down by one.
    EXPECT_EQ(panel.pool.Count(), 6 + 14);
    UpdateData join;
    join.AddPlayerPropVal("menpai_id", 1);
    Apply(join);
    // Filled by hand, so the test does not depend on what makes the panel refresh itself.
    panel.Fill();
    EXPECT_EQ(panel.pool.Count(), 7 + 14);
    EXPECT_EQ(panel.pool.items[6]->itemName->PlainText(), "门派地位:");
    EXPECT_EQ(panel.pool.items[6]->produceNum->PlainText(), "") << "a rank without its row shows nothing";
    UpdateData leave;
    // Also a difference: 1 - 1 brings the sect id back to 0, which means no sect.
    leave.AddPlayerPropVal("menpai_id", -1);
    Apply(leave);
    panel.Fill();
    Step();
    ASSERT_EQ(panel.pool.Count(), 6 + 14);
    // The rows on screen, top to bottom, are the ones handed out, with the hidden one last.
    const auto rows = PlayerInfoUI::Rows();
    // The children are read in the order of the hierarchy, not from the pool, because a pool can
    // hold the right items while they stand in the wrong places on screen.
    std::vector<engine::GameObject*> children = panel.grid->Owner().Children();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto item = children[i]->Get<DongFuProduceItem>();
        ASSERT_TRUE(item);
        EXPECT_EQ(item->itemName->GetText(), rows[i].first) << i;
        EXPECT_TRUE(item->Showing()) << i;
    }
    // The item added for the sect row is kept for reuse. It must be hidden and last, or it would
    // leave a gap between the rows.
    EXPECT_FALSE(children.back()->Get<DongFuProduceItem>()->Showing());
    Picture("setting-panel");
}

TEST_F(AccountPagesTest, ALevelPastTheTableShowsAFullBar) {
    UpdateData exp;
    // Far more than the levels need, so some is left over at level 100, where no further row gives
    // an amount to fill the bar against.
    exp.AddPlayerExp(8000000);
    Apply(exp);
    ASSERT_EQ(Player().playerLev(), 100) << "the level stops at the table's last row";
    ASSERT_GT(Player().exp(), 0) << "and keeps the experience beyond it";
    auto* page = Open<SettingPage>("SettingPage");
    EXPECT_EQ(page->palyerInfoUI->playerExp->Value(), 1);
    // The label starts with the leftover experience itself, although the bar is capped at 1.
    EXPECT_THAT(page->palyerInfoUI->exp->PlainText(), testing::StartsWith(std::to_string(Player().exp()) + "/"));
}

TEST_F(AccountPagesTest, AGiftCodeAnswerIsShownAsItsText) {
    auto* page = Open<SettingPage>("SettingPage");
    page->toggleGroup->OpenWithToggleIndex(SettingPage::kSettingTab);
    Step();
    Picture("setting-settings");
    SettingUI& settings = *page->setttingUI;
    // The code is unknown to the server, so the answer is a refusal, which must reach the player
    // as a sentence.
    settings.libaoCode->SetText("NOSUCHCODE");
    Press(settings.btnLibaoBtn);
    Step(3);
    EXPECT_THAT(Toasts(), Contains("兑换码无效"));
}

TEST_F(AccountPagesTest, TheHelpPageShowsTheWholeText) {
    // The options name text keys, not the texts themselves; the title check shows that the page
    // looks them up.
    auto* page = Open<HelpPage>("HelpPage", "title=menpaiboss_title&content=menpaiboss_content");
    EXPECT_EQ(page->title->PlainText(), "门派首领");
    // The size is in bytes. The key itself has 18, so a page that merely showed the key would
    // fail.
    EXPECT_GT(page->content->PlainText().size(), 20U);
    // The text box is as high as its text wants to be, so no line is cut off.
    EXPECT_EQ(page->content->Owner().Size().y, page->content->PreferredHeight());
    Picture("help");
}

}  // namespace
}  // namespace PELQ
