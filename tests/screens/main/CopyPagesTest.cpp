/*
 * Checks the pages of the repeatable copies, from scene bosses and towers to the hero and
 * companion collections. A test sets level, spirit stones and chapter records, opens the page,
 * mostly calls the methods of the page or its rows directly, and reads back records, stones, texts
 * and toasts. The chapter record is the shared state: battlenum counts the fights or resets used,
 * battleresetcount the resets bought, copyorder and maxorder the layers climbed. The secret realm
 * is shared too, and a copy waiting there blocks a sweep or a reset until it leaves. A picture run
 * over several screen shapes closes the set.
 */
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "battle/StageMainManager.h"
#include "battle/view/IBattleOpe.h"
#include "battle/view/RequestCopy.h"
#include "battle/view/ViewController.h"
#include "battle/view/ViewManager.h"
#include "data/ChapterTables.h"
#include "data/DictDataManager.h"
#include "engine/widgets/Text.h"
#include "model/GrowChapter.h"
#include "model/GrowNet.h"
#include "model/GrowPlayerProp.h"
#include "model/Seams.h"
#include "net/NetEngine.h"
#include "protocol/PBConvert.h"
#include "screens/ScreenSeams.h"
#include "screens/heroes/items/RewardPage.h"
#include "screens/heroes/items/RewardSubComponent.h"
#include "screens/main/chapter/ChapterBossCopyPage.h"
#include "screens/main/chapter/ChapterGirlCollectionPage.h"
#include "screens/main/chapter/ChapterHeroCollectionPage.h"
#include "screens/main/chapter/ChapterLayerPage.h"
#include "screens/main/chapter/ChapterPataDiffPage.h"
#include "screens/main/chapter/ChapterTianYuanPage.h"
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

using CopyPagesTest = test::MainStageFixture;

// --- Scene boss copies ---------------------------------------------------------------------------------------------

TEST_F(CopyPagesTest, TheBossesOfPassedChaptersAreSweptForSpiritStonesAndRefusedInTheirOrder) {
    // Chapter 2 is unlocked but not passed, so its row is shown and refuses the sweep even though
    // the stones would pay for it. The 20 stones are the price of exactly one sweep.
    SetPlayer([](pb::PBInstPlayer& player) { player.set_unlockedchapterid(2); });
    SetRuby(20);
    Pages().OpenPage("ChapterBossCopyPage", "sceneId=scene-1");
    Step(4);
    auto* page = Top<ChapterBossCopyPage>();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->pool.Count(), 2) << "the passed chapter and the highest unlocked one";
    ChapterBossCopyItem& first = *page->pool.items[0];
    ChapterBossCopyItem& second = *page->pool.items[1];
    EXPECT_EQ(first.Owner().Name(), "0") << "rows are named by their place";
    EXPECT_EQ(first.copyName->GetText(), "初入青岚·首领");
    EXPECT_EQ(first.num->GetText(), "剩余次数:99");
    EXPECT_EQ(first.cost->GetText(), "扫荡消耗灵石:20");
    EXPECT_EQ(first.resetNum->GetText(), "剩余重置次数:1");
    EXPECT_GT(first.rewardSubComponent->ShownCount(), 0);

    second.Sweep();
    Step(2);
    EXPECT_THAT(Toasts(), Contains("还未通关，请先通关"));
    EXPECT_EQ(Player().ruby(), 20);

    // One sweep moves several counts together: the fights left fall from 99 to 98, the chapter's
    // passes and the daily boss count rise to 1, and the 20 stones are gone.
    first.Sweep();
    Step(3);
    EXPECT_EQ(first.num->GetText(), "剩余次数:98");
    EXPECT_EQ(Player().ruby(), 0) << "an equal amount passes, and is spent";
    EXPECT_EQ(Record("1").battlepassnum(), 1);
    EXPECT_EQ(Player().GetGrowPropByPropEnum("boss_copy_count")->dayliCount(), 1);
    EXPECT_NE(Top<RewardPage>(), nullptr);
    Top<RewardPage>()->Close();
    Step();

    first.Sweep();
    Step(2);
    EXPECT_THAT(Toasts(), Contains("灵石不足"));
    EXPECT_EQ(Record("1").battlenum(), 1);
}

TEST_F(CopyPagesTest, AUsedUpBossIsBoughtBackOnceADayAndItsCountsMayGoNegative) {
    SetPlayer([](pb::PBInstPlayer& player) { player.set_unlockedchapterid(2); });
    // 100 fights against a limit of 99 give 99 - 100 = -1, which is shown as it is and treated as
    // used up.
    SetRecord("1", [](pb::PBInstChapter& record) { record.set_battlenum(100); });
    SetRuby(49);
    Pages().OpenPage("ChapterBossCopyPage", "sceneId=scene-1");
    Step(4);
    ChapterBossCopyItem& row = *Top<ChapterBossCopyPage>()->pool.items[0];
    EXPECT_EQ(row.num->GetText(), "剩余次数:-1");

    row.Sweep();
    Step();
    // The price is tested after the prompt is confirmed: with 49 stones the offer for 50 still
    // appears, and the refusal leaves the count untouched.
    Answer("次数不足,是否花费灵石50重置？", true);
    EXPECT_THAT(Toasts(), Contains("灵石不足！"));
    EXPECT_EQ(Record("1").battlenum(), 100);

    SetRuby(50);
    row.Sweep();
    Step();
    Answer("次数不足,是否花费灵石50重置？", true);
    // The purchase sets the count to 0 instead of taking 99 off it, so the overdrawn fight is
    // forgotten and 99 are left again, not 98.
    EXPECT_EQ(Record("1").battlenum(), 0);
    EXPECT_EQ(Record("1").battleresetcount(), 1);
    EXPECT_EQ(Player().ruby(), 0);
    EXPECT_EQ(row.num->GetText(), "剩余次数:99");
    EXPECT_EQ(row.resetNum->GetText(), "剩余重置次数:0");

    // The purchase above is still booked in battleresetcount, so the day's one reset is gone. The
    // offer is made again all the same, and confirming it is refused with the 50 stones kept.
    SetRecord("1", [](pb::PBInstChapter& record) { record.set_battlenum(99); });
    SetRuby(50);
    row.Sweep();
    Step();
    Answer("次数不足,是否花费灵石50重置？", true);
    EXPECT_THAT(Toasts(), Contains("重置次数不足！"));
    EXPECT_EQ(Player().ruby(), 50);
}

TEST_F(CopyPagesTest, TheBossRowsCountAgainWhenAPageOverThemCloses) {
    SetPlayer([](pb::PBInstPlayer& player) { player.set_unlockedchapterid(3); });
    Pages().OpenPage("ChapterBossCopyPage", "sceneId=scene-1");
    Step(5);
    auto* page = Top<ChapterBossCopyPage>();
    ASSERT_EQ(page->pool.Count(), 3);
    // The record changes under the open page, which is not refreshed by hand. Once the page opened
    // over it closes, the row has to read 99 - 5 = 94.
    SetRecord("2", [](pb::PBInstChapter& record) { record.set_battlenum(5); });
    Pages().OpenPage("RewardPage@@", "");
    Step();
    Top<RewardPage>()->Close();
    Step();
    EXPECT_EQ(page->pool.items[1]->num->GetText(), "剩余次数:94");
}

// --- Tianyuan ------------------------------------------------------------------------------------------------------

TEST_F(CopyPagesTest, TianyuanShowsTheOpenChaptersAndThePreviewOfTheNextWhichRefuses) {
    SetPlayer([](pb::PBInstPlayer& player) { player.set_level(10); });
    Pages().OpenPage("ChapterTianYuanPage", "");
    Step();
    auto* page = Top<ChapterTianYuanPage>();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->pool.Count(), 2) << "the chapter of level 10 and the preview of level 30";
    ChpaterTianYuanItem& open = *page->pool.items[0];
    ChpaterTianYuanItem& preview = *page->pool.items[1];
    EXPECT_EQ(open.copyName->GetText(), "天渊试炼");
    EXPECT_EQ(open.cost->GetText(), "扫荡消耗灵石:20");
    EXPECT_FALSE(open.saodang->ActiveSelf()) << "a chapter never cleared has no sweep";
    preview.Fight();
    Step();
    EXPECT_THAT(Toasts(), Contains("30级才能挑战"));

    open.Fight();
    Step(3);
    EXPECT_EQ(Record("1001").battlenum(), 1) << "the fight is counted when it starts";
    EXPECT_EQ(Pages().CurPage(), home) << "the fight goes to the secret realm";
    // The copy may still be queued or already be the one running, so either passes. The pointer is
    // tested before copyID is called because there may be no current copy.
    EXPECT_TRUE(SecretRealm().IsExistRequestCopyData("1001001") ||
                (SecretRealm().controller().currentCopyData &&
                 SecretRealm().controller().currentCopyData->copyID() == "1001001"));
}

TEST_F(CopyPagesTest, AClearedTianyuanChapterIsSweptForTheSumOfItsPricesAndBoughtBackWhenUsedUp) {
    SetPlayer([](pb::PBInstPlayer& player) { player.set_level(10); });
    // The earlier pass brings up the sweep button. Two of the three fights are used, so the sweep
    // takes the last one and the row then reads 0.
    SetRecord("1001", [](pb::PBInstChapter& record) {
        record.set_battlepassnum(1);
        record.set_battlenum(2);
    });
    SetRuby(20);
    Pages().OpenPage("ChapterTianYuanPage", "");
    Step();
    ChpaterTianYuanItem& row = *Top<ChapterTianYuanPage>()->pool.items[0];
    ASSERT_TRUE(row.saodang->ActiveSelf());
    row.SweepChapter();
    Step(3);
    EXPECT_EQ(Player().ruby(), 0);
    EXPECT_EQ(Record("1001").battlenum(), 3);
    EXPECT_EQ(Record("1001").battlepassnum(), 2);
    ASSERT_NE(Top<RewardPage>(), nullptr) << "the drops show, from the centre";
    Top<RewardPage>()->Close();
    Step();
    EXPECT_EQ(row.num->GetText(), "剩余次数:0");

    SetRuby(200);
    // Fight on a used-up row offers the reset. Confirming buys the reset without starting the
    // fight: 3 are left, where a started fight would leave 2, and 200 - 50 = 150 stones remain.
    row.Fight();
    Step();
    Answer("次数不足,是否花费灵石50重置？", true);
    EXPECT_EQ(row.num->GetText(), "剩余次数:3");
    EXPECT_EQ(row.resetNum->GetText(), "剩余重置次数:0");
    EXPECT_EQ(Player().ruby(), 150);
}

// --- Tower by difficulty -------------------------------------------------------------------------------------------

TEST_F(CopyPagesTest, TheTowersOfTheWeekdayShareTheirFightsAndPaidResetsOverTheirDifficulties) {
    // Set before the page opens, because the weekday decides which tower gets a row. At 10:00 UTC
    // the date is a Sunday from UTC-10 to UTC+13.
    clock.SetUtcNow(base::DateTime(2026, 3, 8, 10, 0, 0));  // a Sunday
    SetPlayer([](pb::PBInstPlayer& player) { player.set_level(40); });
    Pages().OpenPage("ChapterPataDiffPage", "");
    Step();
    auto* page = Top<ChapterPataDiffPage>();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->pool.Count(), 1) << "only the tower that opens on Sundays";
    ChapterPataDiffItem& row = *page->pool.items[0];
    EXPECT_EQ(row.copyName->GetText(), "玄雷塔·易");
    EXPECT_EQ(row.cost->GetText(), "扫荡消耗灵石:30");

    row.Fight();
    Step(3);
    EXPECT_EQ(Record("331").battlenum(), 1);
    // The difficulties of one tower are chapters of their own, 331 on tab 0 and 333 on tab 2. With
    // one fight each on 331 and 332, tab 2 shows 3 - 2 = 1 although 333 itself has none.
    SetRecord("332", [](pb::PBInstChapter& record) { record.set_battlenum(1); });
    row.toggleGroup->OpenWithToggleIndex(2);
    EXPECT_EQ(row.copyName->GetText(), "玄雷塔·难");
    EXPECT_EQ(row.num->GetText(), "剩余次数:1") << "two fights on other difficulties count here too";
    EXPECT_FALSE(row.saodang->ActiveSelf());

    SetRecord("333", [](pb::PBInstChapter& record) { record.set_battlenum(1); });
    SetRuby(50);
    row.Fight();
    Step();
    Answer("次数不足,是否花费灵石50重置？", true);
    // The reset clears the fights of all three difficulties but is booked on the chosen one, 333,
    // and not on 331. The resets left are therefore counted over the whole tower, which is why tab
    // 0 shows 0 as well.
    for (const char* chapter : {"331", "332", "333"}) EXPECT_EQ(Record(chapter).battlenum(), 0) << chapter;
    EXPECT_EQ(Record("333").battleresetcount(), 1);
    EXPECT_EQ(Record("331").battleresetcount(), 0);
    EXPECT_EQ(row.resetNum->GetText(), "剩余重置次数:0");
    row.toggleGroup->OpenWithToggleIndex(0);
    EXPECT_EQ(row.resetNum->GetText(), "剩余重置次数:0") << "the VIP limit counts the whole tower";
}

// --- Trial tower ---------------------------------------------------------------------------------------------------

TEST(ChapterLayerPageTabs, AnOptionBeyondTheTabsOpensTheFirst) {
    // With three tabs the range is 0 to 2, so 3 is one too far. An empty text, a letter and 1.5
    // are not whole numbers and fall back to 0 as well.
    const std::pair<const char*, int> cases[] = {{"", 0},   {"1", 1}, {"2", 2},  {"3", 0},
                                                 {"-1", 0}, {"x", 0}, {"1.5", 0}};
    for (const auto& [option, tab] : cases) EXPECT_EQ(ChapterLayerPage::TabOf(option, 3), tab) << option;
}

TEST_F(CopyPagesTest, TheTrialSweepGrantsTheLayersUpToTheBestOnceAndIsRefusedWhileALayerWaits) {
    SetPlayer([](pb::PBInstPlayer& player) { player.set_level(18); });
    SetRecord("1013", [](pb::PBInstChapter& record) { record.set_maxorder(7); });
    Pages().OpenPage("ChapterLayerPage", "openType=0");
    Step();
    auto* page = Top<ChapterLayerPage>();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->ctrls.size(), 3U);
    // The record stores finished layers while the page shows the one after them: maxorder 7 reads
    // as 8, and copyorder 0 reads as 1/10.
    EXPECT_EQ(page->layerView->maxLev->GetText(), "历史最高进度：8");
    EXPECT_EQ(page->layerView->currentLev->GetText(), "当前进度:1/10");
    EXPECT_EQ(page->layerView->firstReward->GetText(), "首通奖励：");

    // A layer of this tower waiting in the secret realm would write its progress over a sweep or a reset.
    ASSERT_TRUE(SecretRealm().CouldForceBattleCopyID("1013001"));
    SecretRealm().ForceBattleCopyID("1013001");
    page->SweepToBest();
    Step();
    EXPECT_THAT(Toasts(), Contains("已经在挑战队列"));
    page->OrderReset();
    Step();
    // Both orders were refused: a sweep would have moved copyorder, and a reset would have counted
    // in battlenum.
    EXPECT_EQ(Record("1013").copyorder(), 0);
    EXPECT_EQ(Record("1013").battlenum(), 0);
    // Emptying the secret realm lifts the block; with the copy still waiting, the sweep below
    // would be refused like the first one.
    SecretRealm().ExitAllCopy();
    Step();

    page->SweepToBest();
    Step(3);
    // The sweep climbs from 0 to the best order, 7, and stops there. Now copyorder equals
    // maxorder, so the next sweep has nothing to grant and is refused.
    EXPECT_EQ(Record("1013").copyorder(), 7);
    EXPECT_EQ(Player().GetGrowPropByPropEnum("shilian_copy_count")->dayliCount(), 1) << "once however many layers";
    ASSERT_NE(Top<RewardPage>(), nullptr);
    Top<RewardPage>()->Close();
    Step();
    EXPECT_EQ(page->layerView->currentLev->GetText(), "当前进度:8/10");
    EXPECT_EQ(page->layerView->firstReward->GetText(), "首通奖励：") << "layer 8 has no first reward";
    page->SweepToBest();
    Step();
    EXPECT_THAT(Toasts(), Contains("已达到历史最高层,无法扫荡，请重置后再扫荡！"));
}

TEST_F(CopyPagesTest, TheTrialRunRestartsForFreeUntilTheDaysResetsAreUsedThenForSpiritStones) {
    SetPlayer([](pb::PBInstPlayer& player) { player.set_level(18); });
    // All 10 layers are done, so the page shows 10/10 rather than a layer 11. Four of the five
    // free resets are used, and the one offered by Fight is the last.
    SetRecord("1013", [](pb::PBInstChapter& record) {
        record.set_copyorder(10);
        record.set_maxorder(10);
        record.set_battlenum(4);
    });
    Pages().OpenPage("ChapterLayerPage", "");
    Step();
    auto* page = Top<ChapterLayerPage>();
    EXPECT_EQ(page->layerView->currentLev->GetText(), "当前进度:10/10");
    EXPECT_EQ(page->layerView->firstReward->GetText(), "首通奖励：灵石X20,大还丹X2,") << "the comma stays";
    page->Fight();
    Step();
    Answer("已通关，是否重置？", true);
    EXPECT_EQ(Record("1013").copyorder(), 0);
    EXPECT_EQ(page->layerView->remaindCount->GetText(), "剩余重置次数:0");

    SetRuby(50);
    page->OrderReset();
    Step();
    Answer("重置次数不足,是否花费灵石50购买重置次数？", true);
    EXPECT_EQ(Record("1013").battlenum(), 0) << "a paid reset gives back the free resets";
    EXPECT_EQ(Record("1013").battleresetcount(), 1);
    EXPECT_EQ(page->layerView->remaindCount->GetText(), "剩余重置次数:5");
    // Uses up the free resets again. One purchase is already booked and that is the day's limit,
    // so the prompt still comes, but confirming it is refused even with 50 stones in hand.
    SetRecord("1013", [](pb::PBInstChapter& record) { record.set_battlenum(5); });
    SetRuby(50);
    page->OrderReset();
    Step();
    Answer("重置次数不足,是否花费灵石50购买重置次数？", true);
    EXPECT_THAT(Toasts(), Contains("已经达到本日上限,无法继续购买重置次数！"));
}

// --- Hero collection -----------------------------------------------------------------------------------------------

TEST_F(CopyPagesTest, TheHeroCollectionOffersSixDistinctCopiesAndTheChoiceHoldsForTheDay) {
    SetPlayer([](pb::PBInstPlayer& player) { player.set_level(5); });
    Pages().OpenPage("ChapterHeroCollectionPage", "");
    Step(3);
    auto* page = Top<ChapterHeroCollectionPage>();
    ASSERT_NE(page, nullptr);
    ChapterHeroCollectionSelectPart& choice = *page->heroSelectPart;
    EXPECT_TRUE(choice.Owner().ActiveSelf());
    EXPECT_FALSE(page->heroCollectionPart->Owner().ActiveSelf());
    std::vector<std::string> shown;
    for (const auto& slot : choice.items) {
        if (slot->Owner().ActiveSelf()) shown.push_back(slot->copyId);
    }
    ASSERT_EQ(shown.size(), 6U);
    EXPECT_EQ(std::set<std::string>(shown.begin(), shown.end()).size(), 6U) << "distinct";
    std::string stored;
    for (const std::string& id : shown) stored += id + "&";
    EXPECT_EQ(Player().GetGrowPropByPropEnum("current_hero_collection_copy_ids")->dayliVal(), stored)
        << "the draw is stored in drawing order, each id followed by &";

    // Level 5 is one short, and the refusal comes before the prompt about the day's choice.
    Press(choice.items[0]->checkDetail);
    Step();
    EXPECT_THAT(Toasts(), Contains("6级才能挑战"));
    SetPlayer([](pb::PBInstPlayer& player) { player.set_level(6); });
    Press(choice.items[1]->checkDetail);
    Step();
    // The offer is drawn, so the name expected in the prompt is looked up by the id of the pressed
    // slot instead of being written out.
    const auto* copy = DictDataManager::Instance().dictChapterCopy->GetModel(shown[1]).Get();
    Answer("挑战" + copy->name + "\t\n选择后当天不能再次更换", true);
    EXPECT_FALSE(choice.Owner().ActiveSelf());
    ASSERT_TRUE(page->heroCollectionPart->Owner().ActiveSelf());
    EXPECT_EQ(page->heroCollectionPart->copyId, shown[1]);
    EXPECT_EQ(page->heroCollectionPart->remaindCount->GetText(), "剩余次数:5");

    // The fights are counted on chapter 1006, not on the chosen copy, so using up 5 there leaves
    // none.
    SetRecord("1006", [](pb::PBInstChapter& record) { record.set_battlenum(5); });
    page->heroCollectionPart->Fight();
    Step();
    EXPECT_THAT(Toasts(), Contains("次数不足"));
}

TEST_F(CopyPagesTest, StoredHeroCollectionIdsThatTheTableNoLongerKnowsAreLeftOut) {
    // The stored text mixes two known ids with 999, an empty piece between two & and an ending &.
    // Reading it must yield 1006003 and 1006001 in that order. It is stored before the page opens,
    // so the page shows this draw instead of a new one.
    Change([](pb::CSSyncInstData& request) {
        GrowNet::SetPlayerStringDailyPropVal(request, "current_hero_collection_copy_ids", "999&1006003&&1006001&");
        GrowNet::SetPlayerStringDailyPropVal(request, "current_select_hero_collection_copy_id", "998");
    });
    Pages().OpenPage("ChapterHeroCollectionPage", "");
    Step();
    auto* page = Top<ChapterHeroCollectionPage>();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->heroSelectPart->Owner().ActiveSelf()) << "an unknown choice counts as none";
    std::vector<std::string> shown;
    for (const auto& slot : page->heroSelectPart->items) {
        if (slot->Owner().ActiveSelf()) shown.push_back(slot->copyId);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"1006003", "1006001"}));
    // Leaving out unknown ids must not log an error. The streamed message is evaluated only when
    // the expectation fails, so front() is not called on an empty list.
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

TEST_F(CopyPagesTest, AChapterOfFewerCopiesThanTheOfferOffersThemAll) {
    const std::vector<std::string> three{"a", "b", "c"};
    const auto drawn = ChapterHeroCollectionSelectPart::Draw(three, 6);
    // Compared as sets because the drawing order is free; the size check then rules out repeats.
    // An empty list gives an empty draw even though six are asked for.
    EXPECT_EQ(std::set<std::string>(drawn.begin(), drawn.end()), std::set<std::string>(three.begin(), three.end()));
    EXPECT_EQ(drawn.size(), 3U);
    EXPECT_TRUE(ChapterHeroCollectionSelectPart::Draw({}, 6).empty());
}

// --- Companion collection ------------------------------------------------------------------------------------------

TEST_F(CopyPagesTest, TheCompanionClimbRestartsWithinTheDaysResetsAndNotWhileItsCopyWaits) {
    SetPlayer([](pb::PBInstPlayer& player) { player.set_level(15); });
    Pages().OpenPage("ChapterGirlCollectionPage", "");
    Step();
    auto* page = Top<ChapterGirlCollectionPage>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->currentLev->GetText(), "当前进度:1/3");
    EXPECT_EQ(page->remaindCount->GetText(), "剩余重置次数:5");
    // AskReset goes through a prompt and resets once confirmed. Standing at the first layer is no
    // exception: the count still falls from 5 to 4.
    page->AskReset();
    Step();
    Answer("是否重置？重置后下次将重新开始挑战!", true);
    EXPECT_EQ(page->remaindCount->GetText(), "剩余重置次数:4") << "a reset at the start is spent";

    ASSERT_TRUE(SecretRealm().CouldForceBattleCopyID("1009001"));
    SecretRealm().ForceBattleCopyID("1009001");
    // OrderReset is called directly and refused without a prompt while the copy waits. The refusal
    // costs nothing: battlenum keeps the 1 from the reset before.
    page->OrderReset();
    Step();
    EXPECT_THAT(Toasts(), Contains("已经在挑战队列"));
    EXPECT_EQ(Record("1009").battlenum(), 1);
    SecretRealm().ExitAllCopy();

    // Low level, a finished climb and used-up resets are set up together, so the replies show the
    // order of the tests: completion brings the prompt, and only then do the missing resets refuse
    // it.
    SetPlayer([](pb::PBInstPlayer& player) { player.set_level(1); });
    SetRecord("1009", [](pb::PBInstChapter& record) {
        record.set_copyorder(3);
        record.set_battlenum(5);
    });
    page->FreshUI();
    EXPECT_EQ(page->currentLev->GetText(), "当前进度:3/3");
    page->Fight();
    Step();
    Answer("已通关，是否重置？", true);
    EXPECT_THAT(Toasts(), Contains("次数不足,无法重置")) << "completion is asked before the level";
    EXPECT_EQ(Record("1009").copyorder(), 3);
}

// --- Pictures ------------------------------------------------------------------------------------------------------

/// Every copy page on the three shapes of screen, for the eye; none of them may log an error.
class CopyPagesPictureTest : public test::MainStageFixture, public ::testing::WithParamInterface<test::ScreenShape> {
protected:
    // GetParam is static and googletest sets the parameter before it constructs the test, so it
    // can be read while the fixture base is still being built. That base takes the screen size in
    // its constructor.
    CopyPagesPictureTest() : MainStageFixture(GetParam().width, GetParam().height) {}

    // The shape's name goes along so that pictures of one page on different shapes can be told
    // apart.
    void Picture(const std::string& page, const std::string& options) { PicturePage(page, options, GetParam().name); }
};

TEST_P(CopyPagesPictureTest, EveryCopyPageIsPictured) {
    SetPlayer([](pb::PBInstPlayer& player) {
        player.set_unlockedchapterid(3);
        player.set_level(20);
    });
    Picture("ChapterBossCopyPage", "sceneId=scene-1");
    Picture("ChapterTianYuanPage", "");
    Picture("ChapterPataDiffPage", "");
    Picture("ChapterLayerPage", "");
    Picture("ChapterHeroCollectionPage", "");
    Picture("ChapterGirlCollectionPage", "");
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

// Each shape becomes a test of its own, named through ScreenShapeName, so a failure tells which
// screen it came from.
INSTANTIATE_TEST_SUITE_P(Shapes, CopyPagesPictureTest, test::ScreenShapes(), test::ScreenShapeName);

}  // namespace
}  // namespace PELQ
