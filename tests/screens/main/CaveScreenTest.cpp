/*
 * Drives the cave sub-page and the pages opened from it, and checks what they show and what they
 * change in the player. A test puts values, goods or a level into the player, opens a page,
 * presses its buttons and runs steps before it reads texts, toasts and cave log lines. Requests
 * pass through the fixture's channel, whose sent counter shows whether a refusal came before
 * anything was sent. State belongs in place before the page opens; otherwise the page is refreshed
 * by hand.
 */
#include <gmock/gmock.h>

#include "battle/StageMainManager.h"
#include "data/DictDataManager.h"
#include "data/PlayerTables.h"
#include "engine/draw/Painter.h"
#include "engine/widgets/Text.h"
#include "model/GrowDongFuTip.h"
#include "model/GrowDongfu.h"
#include "model/GrowMenPai.h"
#include "model/GrowNet.h"
#include "model/GrowPlayerProp.h"
#include "model/GrowTip.h"
#include "screens/ScreenSeams.h"
#include "screens/main/cave/DongFuCanWuPage.h"
#include "screens/main/cave/DongJingJieLevelPage.h"
#include "screens/main/cave/MainDongFuSubPage.h"
#include "screens/main/cave/PlayerChenghaoPage.h"
#include "screens/main/cave/PlayerYueliLevelPage.h"
#include "tests/screens/main/CaveAndSectFixture.h"
#include "ui/boxes/CostNumPage.h"
#include "ui/boxes/YesAndNoBox.h"

namespace PELQ {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

// --- The cave sub-page ----------------------------------------------------------------------------------------------

TEST_F(CaveAndSectTest, TheStageAndTheCalendarTextsFollowTheirRules) {
    // The stage goes up by thirds of the needed amount, counted from 1: with 1000 needed, 333 is
    // still below a third and gives 1, 334 gives 2 and 667 gives 3. Stage 4 starts exactly at the
    // need and holds far beyond it.
    struct Case {
        std::int64_t xiuwei;
        int stage;
    };
    for (const Case& c : {Case{0, 1}, Case{333, 1}, Case{334, 2}, Case{666, 2}, Case{667, 3}, Case{999, 3},
                          Case{1000, 4}, Case{50000, 4}}) {
        EXPECT_EQ(MainDongFuSubPage::JingjieStage(c.xiuwei, 1000), c.stage) << c.xiuwei;
    }
    // The calendar has months of 30 days and years of 360: 365 is 1 year and 5 days, and 719 is
    // 360 + 11 * 30 + 29. The second argument is put in as the word for year.
    EXPECT_EQ(MainDongFuSubPage::GameDaysText(365, "载"), "1载0月5天");
    EXPECT_EQ(MainDongFuSubPage::GameDaysText(0, "栽"), "0栽0月0天");
    EXPECT_EQ(MainDongFuSubPage::GameDaysText(719, "载"), "1载11月29天");
}

TEST_F(CaveAndSectTest, AFreshCaveShowsZerosAndWelcomesOnceALogin) {
    MainDongFuSubPage& cave = Cave();
    ASSERT_EQ(cave.dongfuProduceItems.size(), 10U);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(cave.dongfuProduceItems[i]->produceNum->GetText(), "0") << i;
    EXPECT_EQ(cave.dongfuProduceItems[9]->itemName->GetText(), "");
    EXPECT_EQ(cave.biguanTime->GetText(), "");
    EXPECT_THAT(cave.xiuzhenTime->GetText(), HasSubstr("修真岁月：修真已经"));
    home->ShowFunSub();
    Step(12);
    Cave();
    const auto welcomes = [this] {
        const auto lines = CaveLog();
        return std::count(lines.begin(), lines.end(), "您来到洞府，是打算闭关吗？");
    };
    EXPECT_EQ(welcomes(), 1) << "a second move-in does not welcome again";
    // What a return to login does for the screens: the next account is welcomed too.
    ResetScreensForNewLogin();
    cave.FreshUI();
    Step();
    EXPECT_EQ(welcomes(), 2);
}

TEST_F(CaveAndSectTest, ARunningActivityShowsItsRateAndPaysOutNothingForDaysInTheFuture) {
    // Learned ids are kept as text with a # before the id. The running activity is text as well:
    // id, start day and kind, parted by #.
    SetTextProp("dongfu_had_canwu_ids", "#juling-1");
    SetProp("xiuwei_val", 500);
    // Started on a day the device clock has not reached, as after the clock was set back.
    SetTextProp("dongfu_canwu_info", "juling-1#" + std::to_string(Player().xiuzhenDays() + 400) + "#juling");
    MainDongFuSubPage& cave = Cave();
    // The start lies 400 days ahead, so a plain subtraction would give -400; the elapsed time is
    // held at 0 instead.
    EXPECT_EQ(Player().growDongfu->ElapsedDays(), 0);
    EXPECT_EQ(cave.dongfuProduceItems[1]->produceNum->GetText(), "3650") << "修为 a year";
    EXPECT_EQ(cave.dongfuProduceItems[9]->itemName->GetText(), "未在参悟中");
    EXPECT_THAT(cave.biguanTime->GetText(), HasSubstr("已闭关0载0月0天"));
    // Cancelling asks first, and the activity is settled once the answer is yes. A stay of -400
    // days would take from the 500 set above.
    Press(cave.quxiaoBiguanBtn);
    Step();
    Answer(true);
    EXPECT_FALSE(Player().growDongfu->Running());
    EXPECT_EQ(Player().xiuwei_val(), 500) << "a negative stay takes nothing away";
}

TEST_F(CaveAndSectTest, ARefusedStartSaysWhyInTheCaveLogBeforeAnythingIsInterrupted) {
    SetTextProp("dongfu_had_canwu_ids", "#juling-1");
    Cave();
    Pages().OpenPage("DongFuCanWuPage", "openType=juling");
    Step(3);
    auto* list = Top<DongFuCanWuPage>();
    ASSERT_NE(list, nullptr);
    Press(list->pool.items[0]->canwuBtn);
    Step(3);
    EXPECT_EQ(Player().growDongfu->canwuId, "juling-1");
    EXPECT_THAT(CaveLog(), Contains("开始聚灵：聚灵"));
    EXPECT_EQ(Top<DongFuCanWuPage>(), nullptr) << "the answered start closes the list";

    Pages().OpenPage("DongFuCanWuPage", "openType=canwu");
    Step(3);
    list = Top<DongFuCanWuPage>();
    ASSERT_NE(list, nullptr);
    DongFuCanWuItem& book = *list->pool.items[0];
    EXPECT_EQ(book.canwuState->GetText(), "材料不足");
    // Taken just before the press, so that an equal count afterwards proves the refusal was
    // decided without a request.
    const int sent = channel->sent;
    Press(book.canwuBtn);
    Step(3);
    EXPECT_EQ(Top<YesAndNoBox>(), nullptr) << "no offer to interrupt a retreat for a start that would be refused";
    EXPECT_EQ(channel->sent, sent);
    EXPECT_EQ(Player().growDongfu->canwuId, "juling-1");
    EXPECT_THAT(CaveLog(), Contains("条件不足，无法参悟"));
    EXPECT_EQ(Top<DongFuCanWuPage>(), list) << "a refusal leaves the list open";
}

TEST_F(CaveAndSectTest, InterruptingAFinishedComprehensionFromItsRowTeachesItOnce) {
    AddGood("27", 1);
    SetTextProp("dongfu_canwu_info", "canwu-1#" + std::to_string(Player().xiuzhenDays() - 100) + "#canwu");
    Cave();
    // Declining leaves the finished activity unsettled, so that it can be ended from its own row
    // below.
    Answer(false);  // the completion prompt of the move-in
    Pages().OpenPage("DongFuCanWuPage", "openType=canwu");
    Step(3);
    auto* list = Top<DongFuCanWuPage>();
    ASSERT_NE(list, nullptr);
    DongFuCanWuItem* own = nullptr;
    // The row is found by its model's id, so the test does not depend on the order of the list.
    for (const auto& item : list->pool.items) {
        if (item->model->id == "canwu-1") own = item.Get();
    }
    ASSERT_NE(own, nullptr);
    Press(own->canwuBtn);
    Step();
    Answer(true);
    Step(3);
    EXPECT_THAT(Player().canwuIds(), ElementsAre("canwu-1"));
    EXPECT_FALSE(Player().growDongfu->Running()) << "nothing is started again";
    EXPECT_EQ(Player().GetGrowNum("good", "", "27"), 1) << "and nothing charged again";
    EXPECT_EQ(Top<DongFuCanWuPage>(), nullptr);
}

TEST_F(CaveAndSectTest, DreamYearsCostRubyAndMoveTheAgeOnlyWhenTheServerAgrees) {
    SetProp("ruby", 99);
    MainDongFuSubPage& cave = Cave();
    Press(cave.rumengBtn);
    Step();
    auto* box = Top<CostNumPage>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetCostVal(), 100);
    Press(box->m_LeftBtn);
    Step(2);
    EXPECT_THAT(Toasts(), Contains("灵石不足!"));

    SetProp("ruby", 100);
    const std::int64_t age = Player().xiuzhenDays();
    Press(cave.rumengBtn);
    Step();
    Press(Top<CostNumPage>()->m_LeftBtn);
    // Fails the request of the press above before the steps run. Neither the price nor the log
    // line may be applied ahead of the server's answer, so the 100 is still there to pay for the
    // next try.
    channel->Fail();
    Step(2);
    EXPECT_EQ(Player().ruby(), 100);
    EXPECT_THAT(CaveLog(), Not(Contains("时光匆匆，从睡梦中溜走2年")));

    Press(cave.rumengBtn);
    Step();
    Press(Top<CostNumPage>()->m_LeftBtn);
    Step(3);
    EXPECT_EQ(Player().ruby(), 0);
    EXPECT_EQ(Player().xiuzhenDays(), age + 365);
    EXPECT_THAT(CaveLog(), Contains("时光匆匆，从睡梦中溜走2年"));
}

// --- Realm, experience level and titles --------------------------------------------------------------------------

TEST_F(CaveAndSectTest, TheBreakthroughTestsItsConditionsAndPaysTheRealm) {
    // Two pills are one short: the first condition is done and has lost its button, the third is
    // open and keeps it. The breakthrough button can be pressed all the same and answers with a
    // toast.
    SetPlayer([](pb::PBInstPlayer& player) { player.set_level(8); });
    SetProp("xiuwei_val", 1100);
    AddGood("dongfu_danyao1", 2);
    auto* realm = dynamic_cast<DongJingJieLevelPage*>(Pages().OpenPage("DongJingJieLevelPage", ""));
    ASSERT_NE(realm, nullptr);
    Step(3);
    ASSERT_EQ(realm->pool.Count(), 3);
    EXPECT_THAT(realm->pool.items[0]->desc->GetText(), HasSubstr("(已完成)"));
    EXPECT_FALSE(realm->pool.items[0]->btn->ActiveSelf());
    EXPECT_THAT(realm->pool.items[2]->desc->GetText(), HasSubstr("(未完成)"));
    EXPECT_TRUE(realm->pool.items[2]->btn->ActiveSelf());
    Press(realm->tupoBtn);
    Step();
    EXPECT_THAT(Toasts(), Contains("突破条件还未达成"));
    EXPECT_EQ(Player().instPlayer().jingjielev(), 1);

    // Now three pills and exactly 1000 are held, so the zeros checked below show that the full
    // price was taken.
    AddGood("dongfu_danyao1", 1);
    SetProp("xiuwei_val", 1000);
    // Closed and opened again so that the conditions are read from the new stock. The pointer
    // realm is used afterwards, so the test relies on the page object outliving its closing and
    // being the one shown again.
    Pages().ClosePage(realm);
    Pages().OpenPage("DongJingJieLevelPage", "");
    Step(3);
    Press(realm->tupoBtn);
    Step(3);
    EXPECT_EQ(Player().instPlayer().jingjielev(), 2);
    EXPECT_EQ(Player().xiuwei_val(), 0);
    EXPECT_EQ(Player().GetGrowNum("good", "", "dongfu_danyao1"), 0);
    EXPECT_EQ(realm->jingjieLevTitle->GetText(), "筑基");
}

TEST_F(CaveAndSectTest, TheLastRealmAndTheLastLevelOfferNothingMore) {
    // The last rows of the tables stand in for fixed ids, so the test holds when realms or levels
    // are added, as long as the lists end with the highest.
    const auto& realms = *DictDataManager::Instance().dictPlayerXiuweiLev->getList();
    const auto& levels = *DictDataManager::Instance().dictPlayerYueliLevel->getList();
    SetPlayer([&](pb::PBInstPlayer& player) {
        player.set_jingjielev(realms.back()->id);
        player.set_yuelilev(levels.back()->id);
    });
    SetProp("xiuwei_val", 10'000'000);
    SetProp("yueli_val", 10'000'000);
    EXPECT_FALSE(GrowFun::Ins().tipData->jingjieTip);
    EXPECT_FALSE(GrowFun::Ins().tipData->yueliTip);
    auto* realm = dynamic_cast<DongJingJieLevelPage*>(Pages().OpenPage("DongJingJieLevelPage", ""));
    Step(3);
    const int sent = channel->sent;
    Press(realm->tupoBtn);
    Step();
    EXPECT_THAT(Toasts(), Contains("已经达到最大级别,无法继续提升"));
    EXPECT_EQ(channel->sent, sent);
}

TEST_F(CaveAndSectTest, TheLevelUpSpendsExperienceAndKeepsTheReachedLevelSelected) {
    SetProp("yueli_val", 200);
    auto* page = dynamic_cast<PlayerYueliLevelPage*>(Pages().OpenPage("PlayerYueliLevelPage", ""));
    ASSERT_NE(page, nullptr);
    Step(3);
    // Rows count from 0 and levels from 1. For a player at level 1, items[1] is the next level,
    // items[2] skips one and items[3] is level 4.
    EXPECT_TRUE(page->pool.items[3]->mask->ActiveSelf()) << "levels beyond the next are masked";
    page->Select(*page->pool.items[2]);
    Press(page->advanceBtn);
    Step();
    EXPECT_THAT(Toasts(), Contains("无法跨级提升阅历等级"));
    page->Select(*page->pool.items[1]);
    EXPECT_TRUE(page->advanceBtn->ActiveSelf());
    Press(page->advanceBtn);
    Step(3);
    EXPECT_EQ(Player().instPlayer().yuelilev(), 2);
    EXPECT_EQ(Player().yueli_val(), 0);
    EXPECT_THAT(sound.played, Contains("audio/ui/hero_up"));
    EXPECT_EQ(page->currentLv, 2);
    EXPECT_TRUE(page->hadPass->ActiveSelf());
    EXPECT_FALSE(page->advanceBtn->ActiveSelf());
    EXPECT_EQ(page->yueliVal->GetText(), "0/800");
}

TEST_F(CaveAndSectTest, TheFirstTitleActivatesAsHashAndIdAndIsWorn) {
    auto* page = dynamic_cast<PlayerChenghaoPage*>(Pages().OpenPage("PlayerChenghaoPage", ""));
    ASSERT_NE(page, nullptr);
    Step(3);
    EXPECT_EQ(page->currentEquip->GetText(), "当前未佩戴称号");
    EXPECT_EQ(page->currentId, 1);
    // The level is raised under the open page, so FreshUI has to run before the button can appear.
    SetPlayer([](pb::PBInstPlayer& player) { player.set_level(5); });
    page->FreshUI();
    ASSERT_TRUE(page->activeBtn->ActiveSelf());
    Press(page->activeBtn);
    Step(3);
    // Activating adds the title to the list; wearing it is a separate step that stores the id
    // alone, as a number.
    EXPECT_EQ(Player().GetStringPropValByPropEnum("active_chenghao_list"), "#1");
    EXPECT_TRUE(page->equipBtn->ActiveSelf());
    Press(page->equipBtn);
    Step(3);
    EXPECT_EQ(Player().GetLongPropValByPropEnum("current_equip_chenghao_id"), 1);
    EXPECT_THAT(page->currentEquip->GetText(), HasSubstr("当前称号《"));
}

TEST_F(CaveAndSectTest, AWorkOfTheCaveOpensItsPageFromARealTap) {
    MainDongFuSubPage& cave = Cave();
    Wait(1);
    engine::GameObject& button = cave.jingjieBtn->Owner();
    // The centre of the rect is carried from the button's own space into the scene's units, which
    // HitStack takes. The front hit must be the button itself, or something lying above it would
    // catch the tap.
    const engine::Rect rect = button.LocalRect();
    const engine::Vec2 centre = button.LocalToWorld().Apply({rect.x + rect.width / 2, rect.y + rect.height / 2});
    const auto hits = app->GetPainter().HitStack(centre);
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front(), &button);
    // Injected input is in pixels, unlike the hit test. Press and release are fed with a step
    // between them, so the tap takes the input path instead of the Press helper.
    const engine::Vec2 at = app->GetScene().UnitsToPixels(centre);
    app->Inject({engine::InputKind::PointerDown, at});
    Step(1);
    app->Inject({engine::InputKind::PointerUp, at});
    Step(3);
    EXPECT_NE(Top<DongJingJieLevelPage>(), nullptr);
}

}  // namespace
}  // namespace PELQ
