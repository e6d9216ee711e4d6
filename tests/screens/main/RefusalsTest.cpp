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
#include "tests/screens/support/HomeFixture.h"
#include "ui/boxes/CostNumPage.h"
#include "ui/boxes/YesAndNoBox.h"
#include "ui/toast/MulityPopMessage.h"
#include "ui/tools/WispEventListener.h"
#include "ui/widgets/ToggleGroupComponents.h"

namespace PELQ {
namespace {

enum class Refusal { NetworkDown, ErrorReply };

/// The screens' actions that send a request, each refused by a network that is down and by the server's error reply:
/// afterwards the player holds exactly what it held, no reward box or success line shows, and no request goes out
/// again by itself.
class RefusalsTest : public test::HomeFixture {
public:
    using ScreenFixture::Change;
    using ScreenFixture::Pages;
    using ScreenFixture::Player;
    using ScreenFixture::Step;
    using ScreenFixture::Top;

    static void Press(engine::GameObject& button) { WispEventListener::Get(button).onClick(button); }
    template <class T>
    static void Press(const engine::Ref<T>& button) {
        if constexpr (std::is_same_v<T, engine::GameObject>) {
            Press(*button);
        } else {
            Press(button->Owner());
        }
    }
    template <class T>
    T* Open(std::string_view key, std::string_view options = "") {
        auto* page = dynamic_cast<T*>(Pages().OpenPage(key, options));
        EXPECT_NE(page, nullptr) << key;
        Step(6);
        return page;
    }
    void Give(UpdateData update) {
        Change([&update](pb::CSSyncInstData& request) { request = *update.ToNetData(); });
    }
    void SetProp(std::string_view key, std::int64_t value) {
        Change([&](pb::CSSyncInstData& request) { GrowNet::SetPlayerLongPropVal(request, key, value); });
    }
    void SetTextProp(std::string_view key, std::string_view value) {
        Change([&](pb::CSSyncInstData& request) { GrowNet::SetPlayerStringPropVal(request, key, value); });
    }
    void SetLevel(int level) {
        Change([&](pb::CSSyncInstData& request) {
            *request.mutable_updateinstplayer() = Player().instPlayer();
            request.mutable_updateinstplayer()->set_level(level);
        });
    }
    void SetRecord(const std::string& chapterId, const std::function<void(pb::PBInstChapter&)>& edit) {
        Change([&](pb::CSSyncInstData& request) {
            pb::PBInstChapter record = PBConvert::DeepCopy(Player().GetGrowChapter(chapterId)->instChapter);
            edit(record);
            *request.add_updateinstchapters() = std::move(record);
        });
    }
    void Mail(const std::string& title, const std::string& reward) {
        auto& store = server->Store();
        const std::int64_t player = Player().instPlayer().id();
        const std::int64_t now = clock.UtcNow().UnixMillis();
        Mailbox::Send(store, player, store.NewChange(player, now), now, title, title, reward, "test");
        const auto ticked = client->Send<pb::SCUpdateTickData>(OpDefine::CSUpdateTickData, pb::CSUpdateTickData());
        Player().AddOrUpdateInstMails(ticked.instmails());
    }
    /// Answers the yes/no boxes on top with yes, as a player who means it does, until a request is sent after the
    /// `sent` ones.
    void AnswerYes(int sent) {
        for (int i = 0; i < 4 && channel->sent == sent; ++i) {
            auto* box = Top<YesAndNoBox>();
            if (!box) return;
            Press(box->m_LeftBtn);
            Step(3);
        }
    }
    /// Every record that the player holds, as text, by kind and id.
    std::map<std::string, std::string> Holdings() {
        std::map<std::string, std::string> held;
        GrowFullPlayer& player = Player();
        held["player"] = player.instPlayer().SerializeAsString();
        for (const auto& [uid, hero] : player.kv_heros)
            held["hero " + std::to_string(uid)] = hero->instHero.SerializeAsString();
        for (const auto& [uid, equip] : player.equips) {
            held["piece " + std::to_string(uid)] = equip->instEquip.SerializeAsString();
        }
        for (const auto& [id, good] : player.goods)
            held["good " + good->instGood.goodid()] = good->instGood.SerializeAsString();
        for (const auto& [key, prop] : player.instPlayerProps)
            held["prop " + key] = prop->instPlayerProp.SerializeAsString();
        for (const auto& [uid, mail] : player.mails)
            held["mail " + std::to_string(uid)] = mail->instMail.SerializeAsString();
        for (const auto& [group, task] : player.tasks) held["task " + group] = task->instTask.SerializeAsString();
        for (const auto& [id, chapter] : player.chapters)
            held["chapter " + id] = chapter->instChapter.SerializeAsString();
        return held;
    }
    std::vector<std::string> ShownToasts() {
        std::vector<std::string> lines;
        MulityPopMessage* toasts = UIBoxManager::Instance().ToastList();
        if (!toasts) return lines;
        for (engine::Text* text : toasts->grid->Owner().GetAllInChildren<engine::Text>()) {
            if (text->Owner().Drawn() && !text->PlainText().empty()) lines.push_back(text->PlainText());
        }
        return lines;
    }

    using HomeFixture::home;
};

/// One action: what it needs, given with the network up, then the taps that send its request.
struct Action {
    const char* name;
    std::function<void(RefusalsTest&)> prepare;
    std::function<void(RefusalsTest&)> act;
};

MailPage* MailList(RefusalsTest& t) {
    t.Mail("一封信", "player,coin,,1000");
    return t.Open<MailPage>("MailPage");
}

MailDetailPage* ReadMail(RefusalsTest& t) {
    RefusalsTest::Press(MailList(t)->pool.items[0]->btn);
    t.Step(3);
    return t.Top<MailDetailPage>();
}

/// The bag with a stack of `count` of the good, its cell selected.
GrowItemDetailComponent& BagWith(RefusalsTest& t, const std::string& goodId, int count) {
    UpdateData gift;
    gift.AddGood(goodId, count);
    t.Give(gift);
    t.home->ShowBagSub();
    t.Step(12);
    MainBagSubPage& bag = *t.home->GetSubPageByKay<MainBagSubPage>();
    const GrowRewardSubComponent& grid = *bag.rewardComponent;
    for (int i = 0; i < grid.Count(); ++i) {
        BagItemComponent& cell = *grid.pool.items[static_cast<std::size_t>(i)];
        if (cell.goodId == goodId) bag.OnClickCell(&cell);
    }
    return *bag.growitemDetalComponent;
}

GrowItemDetailComponent& BagPanel(RefusalsTest& t) {
    return *t.home->GetSubPageByKay<MainBagSubPage>()->growitemDetalComponent;
}

ShopItem& FirstWare(RefusalsTest& t) {
    return *t.Top<ShopPage>()->pool.items[0];
}

const std::vector<Action>& Actions() {
    static const std::vector<Action> actions = {
        {"MailRead", [](RefusalsTest& t) { MailList(t); },
         [](RefusalsTest& t) { RefusalsTest::Press(t.Top<MailPage>()->pool.items[0]->btn); }},
        {"MailClaim", [](RefusalsTest& t) { ASSERT_NE(ReadMail(t), nullptr); },
         [](RefusalsTest& t) { RefusalsTest::Press(t.Top<MailDetailPage>()->lingquBtn); }},
        {"MailDelete",
         [](RefusalsTest& t) {
             MailDetailPage* detail = ReadMail(t);
             ASSERT_NE(detail, nullptr);
             RefusalsTest::Press(detail->lingquBtn);
             t.Step(3);
             t.Pages().ClosePage(t.Top<RewardPage>());
             t.Step(3);
         },
         [](RefusalsTest& t) { RefusalsTest::Press(t.Top<MailDetailPage>()->deleteBtn); }},
        {"MailOneKeyClaim", [](RefusalsTest& t) { MailList(t); },
         [](RefusalsTest& t) { RefusalsTest::Press(t.Top<MailPage>()->oneKeyGetBtn); }},
        {"TaskClaim",
         [](RefusalsTest& t) {
             UpdateData refreshed;
             refreshed.AddPlayerPropCount("shop_fresh_count", 1);
             t.Give(refreshed);
             t.Open<TaskPage>("TaskPage");
         },
         [](RefusalsTest& t) { RefusalsTest::Press(t.Top<TaskPage>()->poolCtrl.items[0]->btn); }},
        {"SignIn", [](RefusalsTest& t) { t.Open<SignPage>("SignPage"); },
         [](RefusalsTest& t) { RefusalsTest::Press(t.Top<SignPage>()->signBtn); }},
        {"WarePurchase",
         [](RefusalsTest& t) {
             t.Open<ShopPage>("ShopPage");
             const DictShopNormalModel& row = *FirstWare(t).Model();
             UpdateData money;
             money.AddPlayerPropVal(row.huobi, 10 * row.cost);
             t.Give(money);
         },
         [](RefusalsTest& t) { RefusalsTest::Press(FirstWare(t).buyBtn); }},
        {"ShopRefresh",
         [](RefusalsTest& t) {
             t.SetProp("ruby", 500);
             t.Open<ShopPage>("ShopPage");
         },
         [](RefusalsTest& t) { RefusalsTest::Press(t.Top<ShopPage>()->freshBtn); }},
        {"Dismantle",
         [](RefusalsTest& t) {
             UpdateData pieces;
             pieces.AddEquip("equip-6", 2);
             t.Give(pieces);
             t.Open<SettingPage>("SettingPage");
         },
         [](RefusalsTest& t) { RefusalsTest::Press(t.Top<SettingPage>()->setttingUI->coinWhithBtn); }},
        {"GiftCode",
         [](RefusalsTest& t) {
             auto* page = t.Open<SettingPage>("SettingPage");
             page->toggleGroup->OpenWithToggleIndex(SettingPage::kSettingTab);
             t.Step();
             page->setttingUI->libaoCode->SetText("G1");
         },
         [](RefusalsTest& t) { RefusalsTest::Press(t.Top<SettingPage>()->setttingUI->btnLibaoBtn); }},
        {"CoinPurchase", [](RefusalsTest& t) { t.SetProp("ruby", 5000); },
         [](RefusalsTest& t) {
             RefusalsTest::Press(t.home->Owner().GetInChildren<MainPageTopCtrl>()->clickCoinBtn);
             t.Step(3);
         }},
        {"Recruit",
         [](RefusalsTest& t) {
             t.SetLevel(3);
             t.SetProp("ruby", 5000);
             t.Open<ZhaoMuPage>("ZhaoMuPage");
         },
         [](RefusalsTest& t) { RefusalsTest::Press(t.Top<ZhaoMuPage>()->tenBtn); }},
        {"RealmBreakthrough",
         [](RefusalsTest& t) {
             t.SetLevel(8);
             t.SetProp("xiuwei_val", 1000);
             UpdateData pills;
             pills.AddGood("dongfu_danyao1", 3);
             t.Give(pills);
             t.Open<DongJingJieLevelPage>("DongJingJieLevelPage");
         },
         [](RefusalsTest& t) { RefusalsTest::Press(t.Top<DongJingJieLevelPage>()->tupoBtn); }},
        {"ExperienceLevel",
         [](RefusalsTest& t) {
             t.SetProp("yueli_val", 200);
             auto* page = t.Open<PlayerYueliLevelPage>("PlayerYueliLevelPage");
             page->Select(*page->pool.items[1]);
         },
         [](RefusalsTest& t) { RefusalsTest::Press(t.Top<PlayerYueliLevelPage>()->advanceBtn); }},
        {"TitleActivation",
         [](RefusalsTest& t) {
             t.SetLevel(5);
             t.Open<PlayerChenghaoPage>("PlayerChenghaoPage")->FreshUI();
         },
         [](RefusalsTest& t) { RefusalsTest::Press(t.Top<PlayerChenghaoPage>()->activeBtn); }},
        {"SectJoin",
         [](RefusalsTest& t) {
             t.SetLevel(10);
             t.SetTextProp("menpai_jiyuan_id_list", "1#");
             t.SetProp("menpai_jiyuan_val",
                       DictDataManager::Instance().dictMenpaiMenpaiData->GetModel(1)->addjiyuanTimes);
             t.Open<MenPaiJiYuanPage>("MenPaiJiYuanPage")->pool.items[0]->OnClick();
             t.Step(3);
         },
         [](RefusalsTest& t) { RefusalsTest::Press(t.Top<MenPaiPage>()->exitBtn); }},
        {"SectWelfare",
         [](RefusalsTest& t) {
             t.SetLevel(10);
             t.SetProp("menpai_id", 1);
             t.SetProp("menpai_diwei", 1);
             t.Open<MenPaiPage>("MenPaiPage");
         },
         [](RefusalsTest& t) { RefusalsTest::Press(t.Top<MenPaiPage>()->zongmenfuliBtn); }},
        {"SectLeave",
         [](RefusalsTest& t) {
             t.SetLevel(10);
             t.SetProp("menpai_id", 1);
             t.SetProp("menpai_diwei", 1);
             t.SetProp("menpai_gongxian", 1000);
             t.Open<MenPaiPage>("MenPaiPage");
         },
         [](RefusalsTest& t) { RefusalsTest::Press(t.Top<MenPaiPage>()->exitBtn); }},
        {"BossSweep",
         [](RefusalsTest& t) {
             t.Change([&](pb::CSSyncInstData& request) {
                 *request.mutable_updateinstplayer() = t.Player().instPlayer();
                 request.mutable_updateinstplayer()->set_unlockedchapterid(2);
             });
             t.SetProp("ruby", 20);
             t.Open<ChapterBossCopyPage>("ChapterBossCopyPage", "sceneId=scene-1");
         },
         [](RefusalsTest& t) { t.Top<ChapterBossCopyPage>()->pool.items[0]->Sweep(); }},
        {"TianyuanSweep",
         [](RefusalsTest& t) {
             t.SetLevel(10);
             t.SetRecord("1001", [](pb::PBInstChapter& record) {
                 record.set_battlepassnum(1);
                 record.set_battlenum(2);
             });
             t.SetProp("ruby", 20);
             t.Open<ChapterTianYuanPage>("ChapterTianYuanPage");
         },
         [](RefusalsTest& t) { t.Top<ChapterTianYuanPage>()->pool.items[0]->SweepChapter(); }},
        {"ChestOpen", [](RefusalsTest& t) { BagWith(t, "18", 2); },
         [](RefusalsTest& t) { RefusalsTest::Press(BagPanel(t).useBtn); }},
        {"GemCompose", [](RefusalsTest& t) { BagWith(t, "31", 7); },
         [](RefusalsTest& t) {
             RefusalsTest::Press(BagPanel(t).useBtn);
             t.Step(2);
             RefusalsTest::Press(t.Top<ThreeBox>()->m_2Btn);
         }},
        {"ChooseOneChest",
         [](RefusalsTest& t) {
             RefusalsTest::Press(BagWith(t, "21", 1).useBtn);
             t.Step(3);
         },
         [](RefusalsTest& t) { RefusalsTest::Press(t.Top<RewardSelectPage>()->ok); }},
        {"RechargeOrder", [](RefusalsTest& t) { t.Open<RechargeRubyPage>("RechargeRubyPage"); },
         [](RefusalsTest& t) { t.Top<RechargeRubyPage>()->Buy("1"); }},
        {"DualCultivation",
         [](RefusalsTest& t) {
             UpdateData girl;
             girl.AddHero("girl-1", 1);
             t.Give(girl);
             t.home->ShowHouGongSubOptions("heroId=girl-1");
             t.Step(20);
         },
         [](RefusalsTest& t) {
             RefusalsTest::Press(t.home->GetSubPageByKay<MainGirlSubPage>()->girlDetailCtrl->xiulianBtn);
         }},
        {"CaveActivityStart",
         [](RefusalsTest& t) {
             t.SetTextProp("dongfu_had_canwu_ids", "#juling-1");
             t.home->ShowDongFuSub();
             t.Step(12);
             t.Open<DongFuCanWuPage>("DongFuCanWuPage", "openType=juling");
         },
         [](RefusalsTest& t) { RefusalsTest::Press(t.Top<DongFuCanWuPage>()->pool.items[0]->canwuBtn); }},
        {"CaveDream",
         [](RefusalsTest& t) {
             t.SetProp("ruby", 100);
             t.home->ShowDongFuSub();
             t.Step(12);
         },
         [](RefusalsTest& t) {
             RefusalsTest::Press(t.home->GetSubPageByKay<MainDongFuSubPage>()->rumengBtn);
             t.Step();
             RefusalsTest::Press(t.Top<CostNumPage>()->m_LeftBtn);
         }},
        {"SectChore",
         [](RefusalsTest& t) {
             t.SetLevel(10);
             t.SetProp("menpai_id", 1);
             t.SetProp("menpai_diwei", 1);
             t.Open<MenPaiShiwuPage>("MenPaiShiwuPage");
         },
         [](RefusalsTest& t) {
             t.Top<MenPaiShiwuPage>()->Choose(
                 DictDataManager::Instance().dictMenpaiMenpaiShiwu->getList()->front()->id);
         }},
        {"SectPromotion",
         [](RefusalsTest& t) {
             t.SetLevel(99);
             t.SetProp("menpai_id", 1);
             t.SetProp("menpai_diwei", 1);
             t.SetProp("menpai_weiwang", 100'000);
             t.Open<MenPaiDiweiPage>("MenPaiDiweiPage");
         },
         [](RefusalsTest& t) { RefusalsTest::Press(t.Top<MenPaiDiweiPage>()->tishengDiwei); }},
    };
    return actions;
}

class RefusalsTableTest : public RefusalsTest,
                          public ::testing::WithParamInterface<std::tuple<std::size_t, Refusal>> {};

TEST_P(RefusalsTableTest, ARefusedActionChangesNothingSaysNoSuccessAndIsNotSentAgain) {
    const auto [index, refusal] = GetParam();
    const Action& action = Actions()[index];
    action.prepare(*this);
    ASSERT_FALSE(HasFatalFailure());
    Step(3);
    const auto before = Holdings();
    const auto toastsBefore = ShownToasts();
    const int sent = channel->sent;
    if (refusal == Refusal::NetworkDown) {
        channel->down = true;
    } else {
        channel->errorReply = true;
    }
    action.act(*this);
    Step(3);
    AnswerYes(sent);
    Step(3);
    ASSERT_GT(channel->sent, sent) << "the action sent its request";
    const int refused = channel->sent;
    for (const std::string& line : ShownToasts()) {
        EXPECT_TRUE(std::ranges::find(toastsBefore, line) != toastsBefore.end()) << "a line shows: " << line;
    }
    Wait(10);

    EXPECT_EQ(channel->sent, refused) << "nothing is sent again by itself";
    const auto after = Holdings();
    for (const auto& [key, value] : before) {
        const auto found = after.find(key);
        EXPECT_TRUE(found != after.end() && found->second == value) << key << " changed";
    }
    for (const auto& [key, value] : after) EXPECT_TRUE(before.contains(key)) << key << " is new";
    EXPECT_EQ(Top<RewardPage>(), nullptr) << "no reward box";
}

INSTANTIATE_TEST_SUITE_P(Screens, RefusalsTableTest,
                         ::testing::Combine(::testing::Range<std::size_t>(0, Actions().size()),
                                            ::testing::Values(Refusal::NetworkDown, Refusal::ErrorReply)),
                         [](const auto& info) {
                             return std::string(Actions()[std::get<0>(info.param)].name) +
                                    (std::get<1>(info.param) == Refusal::NetworkDown ? "NetworkDown" : "ErrorReply");
                         });

}  // namespace
}  // namespace PELQ
