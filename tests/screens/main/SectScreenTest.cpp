/*
 * Drives the sect's pages by taps and answers, and checks the outcome in the player's records, the
 * page texts and the toasts. Each test first puts the player in the state it needs through
 * properties, then opens a page and lets Step run before it reads results. Several tests close and
 * reopen a page or repeat an action, to show what is kept, what starts over and what is paid only
 * once.
 */
#include <gmock/gmock.h>

#include "battle/StageMainManager.h"
#include "data/DictDataManager.h"
#include "data/PlayerTables.h"
#include "engine/widgets/Text.h"
#include "model/GrowDongFuTip.h"
#include "model/GrowDongfu.h"
#include "model/GrowMenPai.h"
#include "model/GrowNet.h"
#include "model/GrowPlayerProp.h"
#include "model/GrowTip.h"
#include "screens/ScreenSeams.h"
#include "screens/main/cave/PlayerChenghaoPage.h"
#include "screens/main/cave/PlayerYueliLevelPage.h"
#include "screens/main/sect/MenPaiDiweiPage.h"
#include "screens/main/sect/MenPaiJiYuanPage.h"
#include "screens/main/sect/MenPaiPage.h"
#include "screens/main/sect/MenPaiShiwuPage.h"
#include "screens/main/sect/MenPaiStoryPage.h"
#include "tests/screens/main/CaveAndSectFixture.h"
#include "ui/boxes/YesAndNoBox.h"

namespace PELQ {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

// --- The sect --------------------------------------------------------------------------------------------------------

TEST_F(CaveAndSectTest, TheOwnSectPageOfAPlayerWithoutOneShowsTheAffinityList) {
    Pages().OpenPage("MenPaiPage", "");
    Step(20);
    EXPECT_NE(Top<MenPaiJiYuanPage>(), nullptr);
    EXPECT_THAT(log.Exceptions(), ::testing::IsEmpty());
    EXPECT_THAT(log.Errors(), ::testing::IsEmpty());
}

TEST_F(CaveAndSectTest, JoiningLeavingAndTheDailyWelfare) {
    SetPlayer([](pb::PBInstPlayer& player) { player.set_level(10); });
    SetTextProp("menpai_jiyuan_id_list", "1#");
    const auto& sect = *DictDataManager::Instance().dictMenpaiMenpaiData->GetModel(1);
    // Exactly the affinity that sect 1 asks for, so joining is tested at its limit and leaves 0.
    SetProp("menpai_jiyuan_val", sect.addjiyuanTimes);
    Pages().OpenPage("MenPaiJiYuanPage", "");
    Step(3);
    auto* list = Top<MenPaiJiYuanPage>();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->pool.Count(), 1);
    list->pool.items[0]->OnClick();
    Step(3);
    auto* page = Top<MenPaiPage>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->enterORexit->GetText(), "加入门派");
    Press(page->menpaidiwei);
    EXPECT_THAT(Toasts(), Contains("暂未加入该门派，无法前往！"));
    // The same button joins and leaves, and enterORexit tells which. Joining takes one yes,
    // leaving takes four.
    Press(page->exitBtn);
    Step();
    Answer(true);
    Step(3);
    EXPECT_EQ(Player().growMenPai->menpaiId(), 1);
    EXPECT_EQ(Player().growMenPai->menpai_diwei(), 1);
    EXPECT_EQ(Player().GetLongPropValByPropEnum("menpai_jiyuan_val"), 0);
    // Looked up again, because the page on top after joining need not be the object held before.
    page = Top<MenPaiPage>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->enterORexit->GetText(), "叛出师门");
    EXPECT_EQ(page->wodezhiwei->GetText(), "门派职位：外门弟子");

    Press(page->zongmenfuliBtn);
    Step(3);
    // It covers the sect page, so it has to close before the second claim is tapped below it.
    Pages().ClosePage(Pages().CurPage());  // the reward page
    Step();
    Press(page->zongmenfuliBtn);
    Step();
    EXPECT_THAT(Toasts(), Contains("今日已领取过宗门福利！"));

    // Set after the welfare claim, so the 700 at the end counts from a known 1000: leaving costs
    // 300.
    SetProp("menpai_gongxian", 1000);
    page->FreshInfo();
    Press(page->exitBtn);
    Step();
    Answer(true);
    Answer(true);
    // After two yeses the no resets the index, so the next attempt needs all four answers and not
    // just the two that were left.
    Answer(false);
    EXPECT_EQ(page->index, 0) << "a no starts the questions over";
    Press(page->exitBtn);
    Step();
    for (int i = 0; i < 4; ++i) Answer(true);
    Step(3);
    EXPECT_EQ(Player().growMenPai->menpaiId(), 0);
    EXPECT_EQ(Player().growMenPai->menpai_gongxian(), 700);
    EXPECT_THAT(Toasts(), Contains("你叛出了师门！"));
}

TEST_F(CaveAndSectTest, TheStoryReadsItsTextOrSaysThereIsNone) {
    auto* story = dynamic_cast<MenPaiStoryPage*>(
        Pages().OpenPage("MenPaiStoryPage", "filePath=menpai_log/qingyun&titleName=青云剑宗"));
    ASSERT_NE(story, nullptr);
    Step();
    EXPECT_EQ(story->title->GetText(), "青云剑宗");
    EXPECT_THAT(story->content->GetText(), HasSubstr("青云子"));
    Pages().ClosePage(story);
    // A path without a text must replace the story shown before with the placeholder; the check
    // reads the same page object.
    Pages().OpenPage("MenPaiStoryPage", "filePath=menpai_log/nowhere&titleName=无");
    Step();
    EXPECT_EQ(story->content->GetText(), "暂无");
}

TEST_F(CaveAndSectTest, PromotionTestsPrestigeAndTasksAndNamesNoRankPastTheTop) {
    SetProp("menpai_id", 1);
    SetProp("menpai_diwei", 1);
    // Prestige just meets the 100 required, so the refusal below comes from the task, which stands
    // at level 10 of 18.
    SetProp("menpai_weiwang", 100);
    SetPlayer([](pb::PBInstPlayer& player) { player.set_level(10); });
    auto* page = dynamic_cast<MenPaiDiweiPage*>(Pages().OpenPage("MenPaiDiweiPage", ""));
    ASSERT_NE(page, nullptr);
    Step(3);
    EXPECT_EQ(page->weiwang->GetText(), "你的威望：100/100");
    ASSERT_EQ(page->pool.Count(), 1);
    EXPECT_THAT(page->pool.items[0]->taskDesc->GetText(), HasSubstr("(10/18)"));
    EXPECT_TRUE(page->pool.items[0]->boxArea->ActiveSelf());
    Press(page->tishengDiwei);
    EXPECT_THAT(Toasts(), Contains("任务未完成"));

    const auto& ranks = *DictDataManager::Instance().dictMenpaiMenpaiDiweiData->getList();
    SetPlayer([](pb::PBInstPlayer& player) { player.set_level(99); });
    // Ranks count from 1, so the table's size is the top rank and one less is the last that can
    // still rise. The page is open while these values change, hence the FreshUI before its text is
    // read.
    SetProp("menpai_diwei", static_cast<int>(ranks.size()) - 1);
    SetProp("menpai_weiwang", 100'000);
    page->FreshUI();
    EXPECT_THAT(page->nextDiwei->GetText(), HasSubstr("下一地位"));
    Press(page->tishengDiwei);
    Step(3);
    EXPECT_EQ(Player().growMenPai->menpai_diwei(), static_cast<int>(ranks.size()));
    EXPECT_EQ(page->nextDiwei->GetText(), "") << "past the top no rank is named";
    Press(page->tishengDiwei);
    EXPECT_THAT(Toasts(), Contains("门派地位已达顶级，无法继续提升"));
}

TEST_F(CaveAndSectTest, ChoresLogEachLineOnceAndShowASettlementOnlyOnceItIsPaid) {
    SetProp("menpai_id", 1);
    SetProp("menpai_diwei", 1);
    auto* page = dynamic_cast<MenPaiShiwuPage*>(Pages().OpenPage("MenPaiShiwuPage", ""));
    ASSERT_NE(page, nullptr);
    Step(3);
    const auto& chores = *DictDataManager::Instance().dictMenpaiMenpaiShiwu->getList();
    page->Choose(chores[0]->id);
    Step();
    Answer(true);
    Step(3);
    EXPECT_EQ(Player().growMenPai->menpai_shiwu_id(), chores[0]->id);
    EXPECT_FALSE(page->pool.items[0]->boxArea->ActiveSelf()) << "the running chore has no button";
    Pages().ClosePage(page);
    Step();
    Pages().OpenPage("MenPaiShiwuPage", "");
    Step(3);
    // The log outlives the closed page. Reopening must neither lose the greeting and the chore's
    // line nor write them a second time.
    const std::vector<std::string> lines = page->shiwuLog->LineTexts();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), chores[0]->word), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "你来到宗门事物堂，是否要为宗门做出贡献？"), 1);

    // A year of the first chore has passed; the switch fails, then goes through.
    SetProp("menpai_shiwu_start_time", Player().xiuzhenDays() - 365);
    const std::int64_t gongxian = Player().growMenPai->menpai_gongxian();
    page->Choose(chores[2]->id);
    Step();
    auto* box = Top<YesAndNoBox>();
    ASSERT_NE(box, nullptr);
    // Pressed directly, so that Fail comes before the next Step and meets the switch request.
    // Switching settles the running chore, and both the gain and the new chore id must wait for
    // the server's answer.
    Press(box->m_LeftBtn);
    channel->Fail();
    Step(3);
    const auto gained = [](const std::vector<std::string>& texts) {
        return std::ranges::any_of(texts,
                                   [](const std::string& text) { return text.find("获得") != std::string::npos; });
    };
    EXPECT_FALSE(gained(Toasts()));
    EXPECT_FALSE(gained(page->shiwuLog->LineTexts()));
    EXPECT_EQ(Player().growMenPai->menpai_shiwu_id(), chores[0]->id);
    page->Choose(chores[2]->id);
    Step();
    Answer(true);
    Step(3);
    // One year pays num once: the failed attempt neither added a payment of its own nor used up
    // the one due.
    EXPECT_EQ(Player().growMenPai->menpai_gongxian(), gongxian + chores[0]->num);
    EXPECT_TRUE(gained(Toasts()));
    EXPECT_TRUE(gained(page->shiwuLog->LineTexts()));
    EXPECT_THAT(page->shiwuLog->LineTexts(), Contains(chores[2]->word));

    // The third chore is still running, yet only the greeting is left afterwards, so the log is
    // not rebuilt from the player's record.
    ResetScreensForNewLogin();
    Pages().ClosePage(page);
    Step();
    Pages().OpenPage("MenPaiShiwuPage", "");
    Step(3);
    EXPECT_THAT(page->shiwuLog->LineTexts(), ElementsAre("你来到宗门事物堂，是否要为宗门做出贡献？"));
}

TEST_F(CaveAndSectTest, AChoreStartedInTheFutureHasMadeNothing) {
    SetProp("menpai_id", 1);
    SetTextProp("menpai_shiwu_id", "shiwu-1");
    // The days elapsed are negative here, and the units must stop at 0 instead of following them
    // below it.
    SetProp("menpai_shiwu_start_time", Player().xiuzhenDays() + 3650);
    EXPECT_EQ(Player().growMenPai->RunningShiwuUnits(), 0);
    SetProp("menpai_shiwu_start_time", Player().xiuzhenDays() - 365);
    EXPECT_EQ(Player().growMenPai->RunningShiwuUnits(), 3650);
    // The first argument is the yield of 365 days, and the result is rounded down: 2 over a full
    // year gives 2, 1 over 364 days gives 0.
    EXPECT_EQ(GrowMenPai::ShiwuUnits(2, 365), 2);
    EXPECT_EQ(GrowMenPai::ShiwuUnits(1, 364), 0);
}

}  // namespace
}  // namespace PELQ
