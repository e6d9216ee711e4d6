/*
 * Checks what happens when the server side turns a player's action down. A row of the table holds
 * a name, a step that prepares the game, an act that should send a request, and the request to be
 * refused. The rows of this table are joined with the heroes' and the adventure ones, and a
 * parameterised test runs each joined row twice, once with the network down and once with an error
 * reply. A row's two steps share nothing but the fixture, so the preparation has to leave open
 * whatever page the act then looks up.
 */
#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "data/DictDataManager.h"
#include "data/SectTables.h"
#include "data/ShopTables.h"
#include "engine/widgets/InputField.h"
#include "model/GrowChapter.h"
#include "model/GrowEquip.h"
#include "model/GrowGood.h"
#include "model/GrowHero.h"
#include "model/GrowMail.h"
#include "model/GrowNet.h"
#include "model/GrowPlayerProp.h"
#include "model/GrowTask.h"
#include "model/UpdateData.h"
#include "protocol/PBConvert.h"
#include "screens/ScreenSeams.h"
#include "screens/heroes/bag/BagItemComponent.h"
#include "screens/heroes/bag/GrowItemDetailComponent.h"
#include "screens/heroes/bag/GrowRewardSubComponent.h"
#include "screens/heroes/bag/MainBagSubPage.h"
#include "screens/heroes/bag/RewardSelectPage.h"
#include "screens/heroes/companions/GirlDetailCtrl.h"
#include "screens/heroes/companions/MainGirlSubPage.h"
#include "screens/heroes/items/RewardPage.h"
#include "screens/heroes/recruit/ZhaoMuPage.h"
#include "screens/main/cave/DongFuCanWuPage.h"
#include "screens/main/cave/DongJingJieLevelPage.h"
#include "screens/main/cave/MainDongFuSubPage.h"
#include "screens/main/cave/PlayerChenghaoPage.h"
#include "screens/main/cave/PlayerYueliLevelPage.h"
#include "screens/main/chapter/ChapterBossCopyPage.h"
#include "screens/main/chapter/ChapterTianYuanPage.h"
#include "screens/main/home/MainPage.h"
#include "screens/main/mail/MailDetailPage.h"
#include "screens/main/mail/MailPage.h"
#include "screens/main/recharge/RechargeRubyPage.h"
#include "screens/main/sect/MenPaiDiweiPage.h"
#include "screens/main/sect/MenPaiJiYuanPage.h"
#include "screens/main/sect/MenPaiPage.h"
#include "screens/main/sect/MenPaiShiwuPage.h"
#include "screens/main/setting/SettingPage.h"
#include "screens/main/setting/SettingUI.h"
#include "screens/main/shop/ShopPage.h"
#include "screens/main/sign/SignPage.h"
#include "screens/main/task/TaskPage.h"
#include "screens/main/widgets/MainPageTopCtrl.h"
#include "server/Mailbox.h"
#include "tests/screens/support/RefusalsFixture.h"
#include "ui/boxes/CostNumPage.h"
#include "ui/boxes/YesAndNoBox.h"
#include "ui/toast/MulityPopMessage.h"
#include "ui/tools/WispEventListener.h"
#include "ui/widgets/ToggleGroupComponents.h"

namespace PELQ {
namespace {

using test::Refusal;
using RefusalsTest = test::RefusalsFixture;
using Action = test::RefusedAction;

// The mail is posted before the page opens, so that callers can count on pool.items[0]. It carries
// an attachment of 1000 coin, which gives the claiming rows something to claim.
MailPage* MailList(RefusalsTest& t) {
    t.Mail("一封信", "player,coin,,1000");
    return t.Open<MailPage>("MailPage");
}

// Goes through the list as a player would, since pressing a row is what brings up the detail page.
// Reading is itself a request (the MailRead row refuses it), so this helper belongs in a
// preparation, where it has to succeed. The result can be null if the page did not come up, which
// is why callers assert on it before the act dereferences it.
MailDetailPage* ReadMail(RefusalsTest& t) {
    RefusalsTest::Press(MailList(t)->pool.items[0]->btn);
    t.Step(3);
    return t.Top<MailDetailPage>();
}

// Looks the ware up afresh on each call instead of keeping a pointer between a row's two steps.
// ShopPage must be open and must have drawn at least one ware.
ShopItem& FirstWare(RefusalsTest& t) {
    return *t.Top<ShopPage>()->pool.items[0];
}

// The vector is built on the first call and lives until the program ends. Rows are written as
// name, prepare, act, refused request; test::Sync takes a CSMessageType and test::Asked an
// OpDefine. The message need not resemble the row's name: MailOneKeyClaim waits for mail_delete.
// Two rows may also share a message when different acts lead to it, as ShopDrawnOnOpening and
// ShopRefresh do.
const std::vector<Action>& Actions() {
    static const std::vector<Action> actions = {
        {"MailRead", [](RefusalsTest& t) { MailList(t); },
         [](RefusalsTest& t) { RefusalsTest::Press(t.Top<MailPage>()->pool.items[0]->btn); },
         test::Sync(CSMessageType::mail_read)},
        {"MailClaim", [](RefusalsTest& t) { ASSERT_NE(ReadMail(t), nullptr); },
         [](RefusalsTest& t) { RefusalsTest::Press(t.Top<MailDetailPage>()->lingquBtn); },
         test::Sync(CSMessageType::mail_lingqu)},
        {"MailDelete",
         [](RefusalsTest& t) {
             MailDetailPage* detail = ReadMail(t);
             ASSERT_NE(detail, nullptr);
             // The attachment is claimed first, so this row's preparation sends two requests that
             // must succeed, the reading and the claim, before the deletion is refused.
             RefusalsTest::Press(detail->lingquBtn);
             t.Step(3);
             // The claim brings up a RewardPage. It is closed here so that the act starts from the
             // mail's detail page, where deleteBtn is.
             t.Pages().ClosePage(t.Top<RewardPage>());
             t.Step(3);
         },
         [](RefusalsTest& t) { RefusalsTest::Press(t.Top<MailDetailPage>()->deleteBtn); },
         test::Sync(CSMessageType::mail_delete)},
        {"MailOneKeyClaim", [](RefusalsTest& t) { MailList(t); },
         [](RefusalsTest& t) { RefusalsTest::Press(t.Top<MailPage>()->oneKeyGetBtn); },
         test::Sync(CSMessageType::mail_delete)},
        {"TaskClaim",
         [](RefusalsTest& t) {
             // One shop refresh is counted before TaskPage opens, so the page builds its first row
             // with that progress already in place.
             UpdateData refreshed;
             refreshed.AddPlayerPropCount("shop_fresh_count", 1);
             t.Give(refreshed);
             t.Open<TaskPage>("TaskPage");
         },
         [](RefusalsTest& t) { RefusalsTest::Press(t.Top<TaskPage>()->poolCtrl.items[0]->btn); },
         test::Sync(CSMessageType::get_task_reward)},
        {"SignIn", [](RefusalsTest& t) { t.Open<SignPage>("SignPage"); },
         [](RefusalsTest& t) { RefusalsTest::Press(t.Top<SignPage>()->signBtn); },
         test::Sync(CSMessageType::get_sign_reward)},
        {"WarePurchase",
         [](RefusalsTest& t) {
             // The shop opens before the money is given, because both the currency and the price
             // come from the ware that was drawn. Ten times the cost is given in the ware's own
             // currency: a cost of 30 brings 300, so a lack of money cannot stop the purchase
             // before it is sent.
             t.Open<ShopPage>("ShopPage");
             const DictShopNormalModel& row = *FirstWare(t).Model();
             UpdateData money;
             money.AddPlayerPropVal(row.huobi, 10 * row.cost);
             t.Give(money);
         },
         [](RefusalsTest& t) { RefusalsTest::Press(FirstWare(t).buyBtn); }, test::Sync(CSMessageType::buy_shop_item)},
        {"ShopDrawnOnOpening", [](RefusalsTest&) {}, [](RefusalsTest& t) { t.Pages().OpenPage("ShopPage", ""); },
         test::Sync(CSMessageType::shop_shuaxin_items)},
        {"ShopRefresh",
         [](RefusalsTest& t) {
             // Opening the shop sends shop_shuaxin_items too, as the ShopDrawnOnOpening row shows.
             // That first request goes through during the preparation, and the one refused is the
             // second, sent by freshBtn.
             t.SetProp("ruby", 500);
             t.Open<ShopPage>("ShopPage");
         },
         [](RefusalsTest& t) { RefusalsTest::Press(t.Top<ShopPage>()->freshBtn); },
         test::Sync(CSMessageType::shop_shuaxin_items)},
        {"Dismantle",
         [](RefusalsTest& t) {
             // Gives the player two pieces to dismantle before the page opens; with nothing to
             // dismantle there would be no reason to send the request.
             UpdateData pieces;
             pieces.AddEquip("equip-6", 2);
             t.Give(pieces);
             t.Open<SettingPage>("SettingPage");
         },
         [](RefusalsTest& t) { RefusalsTest::Press(t.Top<SettingPage>()->setttingUI->coinWhithBtn); },
         test::Sync(CSMessageType::cost_equip_qulity_coin)},
        {"GiftCode",
         [](RefusalsTest& t) {
             auto* page = t.Open<SettingPage>("SettingPage");
             // The tab is switched and given a step before the code is typed, so that libaoCode is
             // filled in on the tab that is showing.
             page->toggleGroup->OpenWithToggleIndex(SettingPage::kSettingTab);
             t.Step();
             page->setttingUI->libaoCode->SetText("G1");
         },
         [](RefusalsTest& t) { RefusalsTest::Press(t.Top<SettingPage>()->setttingUI->btnLibaoBtn); },
         test::Asked(OpDefine::CSGetCodeMail)},
        {"CoinPurchase", [](RefusalsTest& t) { t.SetProp("ruby", 5000); },
         [](RefusalsTest& t) {
             // This button sits on the home screen's top bar, not on a page of its own, so it is
             // reached through the children of the home object and the preparation opens nothing.
             RefusalsTest::Press(t.home->Owner().GetInChildren<MainPageTopCtrl>()->clickCoinBtn);
             t.Step(3);
         },
         test::Sync(CSMessageType::Ruby_Buy_Coin)},
        {"Recruit",
         [](RefusalsTest& t) {
             // Level and ruby are set before the page opens, so it is drawn for a player who can
             // already pay for the ten-fold recruit.
             t.SetLevel(3);
             t.SetProp("ruby", 5000);
             t.Open<ZhaoMuPage>("ZhaoMuPage");
         },
         [](RefusalsTest& t) { RefusalsTest::Press(t.Top<ZhaoMuPage>()->tenBtn); }, test::Sync(CSMessageType::zhaomu)},
        {"RealmBreakthrough",
         [](RefusalsTest& t) {
             // A breakthrough draws on several things at once: the level, xiuwei_val and three
             // pills. They are in place before the page opens, so that the press on tupoBtn gets
             // as far as the request.
             t.SetLevel(8);
             t.SetProp("xiuwei_val", 1000);
             UpdateData pills;
             pills.AddGood("dongfu_danyao1", 3);
             t.Give(pills);
             t.Open<DongJingJieLevelPage>("DongJingJieLevelPage");
         },
         [](RefusalsTest& t) { RefusalsTest::Press(t.Top<DongJingJieLevelPage>()->tupoBtn); },
         test::Sync(CSMessageType::dongfu_jingjie_tupo)},
        {"ExperienceLevel",
         [](RefusalsTest& t) {
             t.SetProp("yueli_val", 200);
             auto* page = t.Open<PlayerYueliLevelPage>("PlayerYueliLevelPage");
             // The second entry is selected explicitly, because advanceBtn acts on the page's
             // selection and not on a row of its own.
             page->Select(*page->pool.items[1]);
         },
         [](RefusalsTest& t) { RefusalsTest::Press(t.Top<PlayerYueliLevelPage>()->advanceBtn); },
         test::Sync(CSMessageType::player_yueli_dengji_tisheng)},
        {"TitleActivation",
         [](RefusalsTest& t) {
             t.SetLevel(5);
             t.Open<PlayerChenghaoPage>("PlayerChenghaoPage")->FreshUI();
         },
         [](RefusalsTest& t) { RefusalsTest::Press(t.Top<PlayerChenghaoPage>()->activeBtn); },
         test::Sync(CSMessageType::active_chenghao_id)},
        {"SectJoin",
         [](RefusalsTest& t) {
             t.SetLevel(10);
             t.SetTextProp("menpai_jiyuan_id_list", "1#");
             // The amount is read from the table entry of sect 1, the same id as in the list
             // above, so the row goes on working when that number is changed in the data.
             t.SetProp("menpai_jiyuan_val",
                       DictDataManager::Instance().dictMenpaiMenpaiData->GetModel(1)->addjiyuanTimes);
             // Clicking the first entry leads on to MenPaiPage. As menpai_id has not been set,
             // exitBtn there sends the request to join; in the SectLeave row the same button,
             // pressed by a member, sends the request to leave.
             t.Open<MenPaiJiYuanPage>("MenPaiJiYuanPage")->pool.items[0]->OnClick();
             t.Step(3);
         },
         [](RefusalsTest& t) { RefusalsTest::Press(t.Top<MenPaiPage>()->exitBtn); },
         test::Sync(CSMessageType::Menpai_jiaru_menpai)},
        {"SectWelfare",
         [](RefusalsTest& t) {
             t.SetLevel(10);
             // Membership and rank are written straight into the player's properties, which spares
             // the row the joining request that SectJoin covers.
             t.SetProp("menpai_id", 1);
             t.SetProp("menpai_diwei", 1);
             t.Open<MenPaiPage>("MenPaiPage");
         },
         [](RefusalsTest& t) { RefusalsTest::Press(t.Top<MenPaiPage>()->zongmenfuliBtn); },
         test::Sync(CSMessageType::Menpai_dongmenfuli_lingqu)},
        {"SectLeave",
         [](RefusalsTest& t) {
             t.SetLevel(10);
             // With menpai_id set the player is already a member, and this is what turns exitBtn
             // from joining into leaving.
             t.SetProp("menpai_id", 1);
             t.SetProp("menpai_diwei", 1);
             t.SetProp("menpai_gongxian", 1000);
             t.Open<MenPaiPage>("MenPaiPage");
         },
         [](RefusalsTest& t) { RefusalsTest::Press(t.Top<MenPaiPage>()->exitBtn); },
         test::Sync(CSMessageType::Menpai_tuichu_menpai)},
        {"BossSweep",
         [](RefusalsTest& t) {
             // The player's whole record is copied into the update first and one field is changed
             // after it. In the other order the copy would overwrite the new chapter id with the
             // old one.
             t.Change([&](pb::CSSyncInstData& request) {
                 *request.mutable_updateinstplayer() = t.Player().instPlayer();
                 request.mutable_updateinstplayer()->set_unlockedchapterid(2);
             });
             t.SetProp("ruby", 20);
             t.Open<ChapterBossCopyPage>("ChapterBossCopyPage", "sceneId=scene-1");
         },
         [](RefusalsTest& t) { t.Top<ChapterBossCopyPage>()->pool.items[0]->Sweep(); },
         test::Sync(CSMessageType::saodang_normal_boss)},
        {"TianyuanSweep",
         [](RefusalsTest& t) {
             t.SetLevel(10);
             // The record shows chapter 1001 as passed once and fought twice, so the sweep is
             // asked for on a chapter the player has already beaten.
             t.SetRecord("1001", [](pb::PBInstChapter& record) {
                 record.set_battlepassnum(1);
                 record.set_battlenum(2);
             });
             t.SetProp("ruby", 20);
             t.Open<ChapterTianYuanPage>("ChapterTianYuanPage");
         },
         [](RefusalsTest& t) { t.Top<ChapterTianYuanPage>()->pool.items[0]->SweepChapter(); },
         test::Sync(CSMessageType::saodang_tianyuan_copy)},
        {"ChestOpen", [](RefusalsTest& t) { t.BagWith("18", 2); },
         [](RefusalsTest& t) { RefusalsTest::Press(t.BagPanel().useBtn); },
         test::Sync(CSMessageType::baoxiang_box_open)},
        {"GemsComposedAll", [](RefusalsTest& t) { t.BagWith("31", 7); },
         [](RefusalsTest& t) {
             // For good 31 useBtn does not send the request itself, as it does for the chest in
             // the ChestOpen row, but brings up a ThreeBox. Its m_2Btn composes the whole stock
             // and m_1Btn, used in the next row, a single gem. The two steps between the presses
             // let the box appear.
             RefusalsTest::Press(t.BagPanel().useBtn);
             t.Step(2);
             RefusalsTest::Press(t.Top<ThreeBox>()->m_2Btn);
         },
         test::Sync(CSMessageType::quanbu_baoshi_hecheng)},
        {"GemComposedOne", [](RefusalsTest& t) { t.BagWith("31", 7); },
         [](RefusalsTest& t) {
             // The same way in as for composing everything; the button pressed in the box is what
             // decides which message is sent.
             RefusalsTest::Press(t.BagPanel().useBtn);
             t.Step(2);
             RefusalsTest::Press(t.Top<ThreeBox>()->m_1Btn);
         },
         test::Sync(CSMessageType::baoshi_hecheng)},
        {"ChooseOneChest",
         [](RefusalsTest& t) {
             // Using this chest opens a page to choose from. That belongs to the preparation, and
             // the refusal falls on the confirmation pressed in the act.
             RefusalsTest::Press(t.BagWith("21", 1).useBtn);
             t.Step(3);
         },
         [](RefusalsTest& t) { RefusalsTest::Press(t.Top<RewardSelectPage>()->ok); },
         test::Sync(CSMessageType::baoxiang_box_select_one)},
        {"RechargeOrder", [](RefusalsTest& t) { t.Open<RechargeRubyPage>("RechargeRubyPage"); },
         [](RefusalsTest& t) { t.Top<RechargeRubyPage>()->Buy("1"); }, test::Asked(OpDefine::CSGetPayItemData)},
        {"DualCultivation",
         [](RefusalsTest& t) {
             // The hero is given before the sub page is asked for, because the page is opened on
             // that hero's id. The twenty steps give it time to come up before the act looks for
             // its controller.
             UpdateData girl;
             girl.AddHero("girl-1", 1);
             t.Give(girl);
             t.home->ShowHouGongSubOptions("heroId=girl-1");
             t.Step(20);
         },
         [](RefusalsTest& t) {
             RefusalsTest::Press(t.home->GetSubPageByKay<MainGirlSubPage>()->girlDetailCtrl->xiulianBtn);
         },
         test::Sync(CSMessageType::Girl_Shuang_Xiu)},
        {"CaveActivityStart",
         [](RefusalsTest& t) {
             // The activity is marked as owned first, then the cave's sub page is shown, and the
             // page listing juling activities opens last, so its first entry is one the player can
             // start.
             t.SetTextProp("dongfu_had_canwu_ids", "#juling-1");
             t.home->ShowDongFuSub();
             t.Step(12);
             t.Open<DongFuCanWuPage>("DongFuCanWuPage", "openType=juling");
         },
         [](RefusalsTest& t) { RefusalsTest::Press(t.Top<DongFuCanWuPage>()->pool.items[0]->canwuBtn); },
         test::Sync(CSMessageType::dongfu_kaishi_do)},
        {"CaveDream",
         [](RefusalsTest& t) {
             t.SetProp("ruby", 100);
             t.home->ShowDongFuSub();
             t.Step(12);
         },
         [](RefusalsTest& t) {
             // Pressing rumengBtn brings up a CostNumPage, and the request follows the press on
             // m_LeftBtn. The step between them is needed for Top to find the new page.
             RefusalsTest::Press(t.home->GetSubPageByKay<MainDongFuSubPage>()->rumengBtn);
             t.Step();
             RefusalsTest::Press(t.Top<CostNumPage>()->m_LeftBtn);
         },
         test::Sync(CSMessageType::Dongfu_Rumeng)},
        {"SectChore",
         [](RefusalsTest& t) {
             t.SetLevel(10);
             t.SetProp("menpai_id", 1);
             t.SetProp("menpai_diwei", 1);
             t.Open<MenPaiShiwuPage>("MenPaiShiwuPage");
         },
         [](RefusalsTest& t) {
             // The chore's id is taken from the front of the table, so no id has to be kept in
             // step with the data here.
             t.Top<MenPaiShiwuPage>()->Choose(
                 DictDataManager::Instance().dictMenpaiMenpaiShiwu->getList()->front()->id);
         },
         test::Sync(CSMessageType::menpai_genghuan_shiwu_id)},
        // The sect page settles a chore that has made something as it opens, in the same request as a switch.
        {"SectChoreSettledOnOpen",
         [](RefusalsTest& t) {
             t.SetLevel(10);
             t.SetProp("menpai_id", 1);
             t.SetProp("menpai_diwei", 1);
             t.SetTextProp("menpai_shiwu_id",
                           DictDataManager::Instance().dictMenpaiMenpaiShiwu->getList()->front()->id);
             // The start is put 3650 days back on the player's own day count, ten years of 365
             // days, so the chore has had time to make something. The page is left closed, because
             // opening it is the act.
             t.SetProp("menpai_shiwu_start_time", t.Player().xiuzhenDays() - 3650);
         },
         [](RefusalsTest& t) { t.Pages().OpenPage("MenPaiPage", ""); },
         test::Sync(CSMessageType::menpai_genghuan_shiwu_id)},
        {"SectPromotion",
         [](RefusalsTest& t) {
             // Level and weiwang are set generously, so that the row does not hang on the exact
             // figures the promotion asks for.
             t.SetLevel(99);
             t.SetProp("menpai_id", 1);
             t.SetProp("menpai_diwei", 1);
             t.SetProp("menpai_weiwang", 100'000);
             t.Open<MenPaiDiweiPage>("MenPaiDiweiPage");
         },
         [](RefusalsTest& t) { RefusalsTest::Press(t.Top<MenPaiDiweiPage>()->tishengDiwei); },
         test::Sync(CSMessageType::Menpai_diwei_tisheng)},
    };
    return actions;
}

/// Every row: the home screens' above, then the heroes', then the copies' and the rest.
const std::vector<Action>& AllActions() {
    static const std::vector<Action> all = [] {
        std::vector<Action> rows = Actions();
        // The rows are copied from the other tables behind this one's. A case is known by its
        // position in the result, so a row added here shifts the indices of those after it.
        for (const auto* more : {&HeroRefusedActions(), &AdventureRefusedActions()}) {
            rows.insert(rows.end(), more->begin(), more->end());
        }
        return rows;
    }();
    return all;
}

// The parameter is a row's index in AllActions() and the kind of refusal, not the Action itself.
class RefusalsTableTest : public RefusalsTest,
                          public ::testing::WithParamInterface<std::tuple<std::size_t, Refusal>> {};

TEST_P(RefusalsTableTest, ARefusedActionChangesNothingSaysNoSuccessAndIsNotSentAgain) {
    const auto [index, refusal] = GetParam();
    // The reference stays valid for the whole test, as AllActions() returns a static vector that
    // is not changed once built.
    const Action& action = AllActions()[index];
    ExpectRefused(action.prepare, action.act, refusal, action.refused);
}

// Range leaves out its end, so the indices run from 0 to size - 1, and Combine pairs each with
// both refusals: 10 rows would make 20 cases.
INSTANTIATE_TEST_SUITE_P(Screens, RefusalsTableTest,
                         ::testing::Combine(::testing::Range<std::size_t>(0, AllActions().size()),
                                            ::testing::Values(Refusal::NetworkDown, Refusal::ErrorReply)),
                         [](const auto& info) {
                             // GoogleTest requires the names within a suite to be unique, so both
                             // the row and the refusal go into them.
                             return test::RefusalCaseName(AllActions(), std::get<0>(info.param),
                                                          std::get<1>(info.param));
                         });

}  // namespace
}  // namespace PELQ
