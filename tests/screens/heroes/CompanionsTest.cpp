/*
 * Drives the companion strip, the detail panel beside it and the flower page opened from that
 * panel. The fixture opens the home page once; tests then grant goods or companions through the
 * server, show the sub-page and tap its controls. A companion's state shows in several places at
 * once (cell tint, shard count, red tip, level text, summon button or star block), and the tests
 * check that these agree after an action. Refused actions are recognised by a toast together with
 * an unchanged count of sent requests. The flower tests build on the same fixture and reach their
 * page through the detail's button.
 */
#include <gmock/gmock.h>

#include "data/CaveTables.h"
#include "data/DictDataManager.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/SpriteImage.h"
#include "engine/widgets/Text.h"
#include "model/GrowGood.h"
#include "model/GrowHero.h"
#include "model/GrowPlayerProp.h"
#include "protocol/PBConvert.h"
#include "screens/heroes/companions/GirlCollectionCtrl.h"
#include "screens/heroes/companions/GirlDetailCtrl.h"
#include "screens/heroes/companions/GirlSendFlowerPage.h"
#include "screens/heroes/companions/MainGirlSubPage.h"
#include "screens/heroes/companions/SelectGirlItem.h"
#include "screens/heroes/herosub/MainHeroAdvanceSubPage.h"
#include "screens/heroes/items/CommonModelComponent.h"
#include "screens/main/home/MainPage.h"
#include "tests/screens/support/ScreenFixture.h"
#include "tests/ui/support/Taps.h"
#include "ui/boxes/YesAndNoBox.h"
#include "ui/widgets/ToggleGroupComponents.h"

namespace PELQ {
namespace {

/// The companion sub-page on the home page, as the bottom button shows it.
class CompanionsTest : public test::ScreenFixture {
protected:
    // Opening the page here gives each test a home page that has already settled before ShowGirls
    // asks it for the sub-page.
    CompanionsTest() {
        home = dynamic_cast<MainPage*>(Pages().OpenPage("MainPage", ""));
        Step(12);
    }
    // The options travel as a key string such as "heroId=girl-3", which names the companion to
    // select. With an empty string the first cell is chosen.
    MainGirlSubPage& ShowGirls(const std::string& options = "") {
        home->ShowHouGongSubOptions(options);
        Step(20);
        MainGirlSubPage* page = home->GetSubPageByKay<MainGirlSubPage>();
        EXPECT_NE(page, nullptr);
        return *page;
    }
    // Uses at(), so an index beyond the strip throws instead of reading past its end.
    SelectGirlItem& Cell(MainGirlSubPage& page, int index) {
        return *page.girlCollectionCtrl->gridItems.at(static_cast<std::size_t>(index));
    }
    // The callback fills the gift and the server hands it out, so the server's records hold the
    // same goods when a later request spends them.
    void Grant(const std::function<void(UpdateData&)>& fill) {
        UpdateData gift;
        fill(gift);
        GrantThroughServer(gift);
    }
    /// Her record as the server keeps it, set to a level by a sync of a changed copy.
    void SetLevel(const std::string& girlId, int level) {
        // Works on a deep copy, so the level is not written straight into the model's own record.
        // Experience is cleared as well, to put her at the very start of the new level.
        pb::PBInstHero copy = PBConvert::DeepCopy(Player().GetGrowHero(girlId)->instHero);
        copy.set_level(level);
        copy.set_exp(0);
        auto request = std::make_shared<pb::CSSyncInstData>();
        *request->add_updateinstheros() = copy;
        bool done = false;
        // Two separate things are asserted: that the channel took the request, and, after the
        // steps, that the callback reported success. The answer needs those frames to come in.
        ASSERT_TRUE(GrowNet::PushSyncInstData(
            request, CSMessageType::Normal, [&done](bool ok) { done = ok; }, true));
        Step(2);
        ASSERT_TRUE(done);
    }
    // Compares with the tint the cell class itself gives for a companion not owned, so the test
    // repeats no colour value.
    static bool Black(const SelectGirlItem& cell) {
        return cell.commonComponent->texture->GetColor() == SelectGirlItem::PictureTint(false);
    }

    MainPage* home = nullptr;
};

TEST_F(CompanionsTest, WithNothingGrantedTheBestComesFirstBlackAndLocked) {
    MainGirlSubPage& page = ShowGirls();
    ASSERT_EQ(page.girlCollectionCtrl->gridItems.size(), 6U);
    SelectGirlItem& first = Cell(page, 0);
    EXPECT_EQ(first.girlId, "girl-6") << "none owned or summonable: quality first";
    // Without a jump option the first cell of the sorted strip is also the one selected.
    EXPECT_EQ(page.currentGirl.Get(), &first);
    EXPECT_TRUE(Black(first));
    EXPECT_EQ(first.suipianNum->GetText(), "0/120");
    EXPECT_FALSE(first.redTipBtn->redTip->ActiveSelf());
    GirlDetailCtrl& detail = *page.girlDetailCtrl;
    EXPECT_EQ(detail.lev->PlainText(), "未解锁");
    EXPECT_EQ(detail.girlName->GetText(), "凌霄");
    ASSERT_GE(detail.starLines.size(), 2U);
    // The wording is compared without markup, while the raw text is searched for the colour code
    // that the plain form leaves out.
    EXPECT_EQ(detail.starLines[0]->PlainText(), "四星时，使同门攻击+20(4星激活)");
    EXPECT_THAT(detail.starLines[0]->GetText(), ::testing::HasSubstr("FFFFFF"));
    EXPECT_TRUE(detail.starLines[1]->Owner().ActiveSelf());
    // The star block and the summon button share one place: exactly one of them is active,
    // depending on whether she is owned.
    EXPECT_FALSE(page.starUpCtrl->Owner().ActiveSelf());
    EXPECT_TRUE(page.summonHeroBtn->ActiveSelf());
    // Taken before the taps below, which raise toasts.
    Picture("companions-locked");

    // Too few shards: the refusal, and no question.
    test::Tap(*app, *page.summonHeroBtn);
    Step(4);
    EXPECT_THAT(Toasts(), ::testing::Contains(std::string("碎片不足，无法采访红颜：凌霄")));
    // The cast also gives null when some other page is on top, so this checks only that no
    // question box was opened.
    EXPECT_EQ(dynamic_cast<YesAndNoBox*>(Pages().CurPage()), nullptr);
    // Not owned: neither flowers nor dual cultivation.
    test::Tap(*app, detail.xiulianBtn->Owner());
    Step(4);
    EXPECT_THAT(Toasts(), ::testing::Contains(std::string(GirlDetailCtrl::kNotOwned)));
}

TEST_F(CompanionsTest, SummoningTurnsHerWhiteAndPutsTheStarBlockInPlaceOfTheButton) {
    // Sixty shards are enough to summon girl-1, which moves her ahead of girl-6, the first cell
    // when nothing is granted.
    Grant([](UpdateData& gift) { gift.AddGood("2001", 60); });
    MainGirlSubPage& page = ShowGirls();
    SelectGirlItem& first = Cell(page, 0);
    ASSERT_EQ(first.girlId, "girl-1") << "summonable before the others";
    EXPECT_TRUE(first.redTipBtn->redTip->ActiveSelf());
    test::Tap(*app, *page.summonHeroBtn);
    Step(6);
    auto* box = dynamic_cast<YesAndNoBox*>(Pages().CurPage());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->m_Content->GetText(), "是否采访红颜:花解语");
    // Answers through the box's own handler; the steps after it cover both the server's answer and
    // the refresh of the page.
    box->YesClick(box->Owner());
    Step(12);
    ASSERT_TRUE(Player().GetGrowHero("girl-1"));
    // The reference was taken before the summoning. The cell is therefore refreshed in place, and
    // the strip does not have to be built anew.
    EXPECT_FALSE(Black(first));
    EXPECT_EQ(first.suipianNum->GetText(), "");
    EXPECT_TRUE(page.starUpCtrl->Owner().ActiveSelf());
    EXPECT_FALSE(page.summonHeroBtn->ActiveSelf());
    EXPECT_THAT(sound.played, ::testing::Contains(std::string(MainGirlSubPage::kSummonSound)));
    Picture("companions-summoned");
}

TEST_F(CompanionsTest, AJumpChoosesTheCompanionItNamesAndResumingRefreshesEveryCell) {
    MainGirlSubPage& page = ShowGirls("heroId=girl-3");
    ASSERT_TRUE(page.currentGirl);
    EXPECT_EQ(page.currentGirl->girlId, "girl-3");
    // The page and the strip each keep their own selection, and a jump has to set both to the same
    // cell.
    EXPECT_EQ(page.girlCollectionCtrl->currentSelect.Get(), page.currentGirl.Get());
    SelectGirlItem* lianxin = page.girlCollectionCtrl->Find("girl-3");
    ASSERT_NE(lianxin, nullptr);
    EXPECT_EQ(lianxin->suipianNum->GetText(), "0/80");

    // Shards won on a page over the home screen: the cell shows them when the page comes back.
    Grant([](UpdateData& gift) { gift.AddGood("2003", 80); });
    // Called by hand in place of a covering page being closed. The grant of 80 meets the need
    // exactly, so the red tip has to appear at 80 of 80 and not only above it.
    page.Resume(nullptr);
    Step(2);
    EXPECT_EQ(lianxin->suipianNum->GetText(), "80/80");
    EXPECT_TRUE(lianxin->redTipBtn->redTip->ActiveSelf());

    // A name the strip does not have: the first.
    home->ShowFunSub();
    Step(20);
    // The strip holds companions only, so a hero's id finds no cell. The function page was shown
    // in between so that the options are applied to a fresh showing.
    MainGirlSubPage& again = ShowGirls("heroId=hero-1");
    EXPECT_EQ(again.currentGirl.Get(), again.girlCollectionCtrl->gridItems.front().Get());
}

TEST_F(CompanionsTest, DualCultivationGivesBothTheSameExperienceAndStopsAtTheDaysAllowance) {
    Grant([](UpdateData& gift) { gift.AddHero("girl-1", 1); });
    MainGirlSubPage& page = ShowGirls("heroId=girl-1");
    GirlDetailCtrl& detail = *page.girlDetailCtrl;
    // Looks up the row by the player's level at the moment of the call, so it has to be called
    // again before each round.
    const auto rowNow = [this] {
        return *DictDataManager::Instance().dictPlayerShuangxiu->Dict()->Find(Player().playerLev());
    };
    EXPECT_EQ(detail.shuangxiuCountText->GetText(), "3/3");
    for (int done = 1; done <= 3; ++done) {
        // The player may rise meanwhile: each time gives the row of the level it starts from.
        const auto* row = rowNow();
        const std::int64_t coin = Player().coin();
        const int girlExp = Player().GetGrowHero("girl-1")->instHero.exp();
        const int girlLevel = Player().GetGrowHero("girl-1")->instHero.level();
        test::Tap(*app, detail.xiulianBtn->Owner());
        Step(6);
        const std::int64_t gained = Player().coin() - coin;
        // The gain may be the row's amount or twice that. Asserting this first makes the factor
        // below exactly 1 or 2: with a row of 100 coins, a gain of 200 gives 2, and her experience
        // must then have grown by twice the row's as well.
        ASSERT_TRUE(gained == row->coin || gained == 2 * row->coin) << gained << " of " << row->coin;
        const int factor = static_cast<int>(gained / row->coin);
        const auto girl = Player().GetGrowHero("girl-1");
        // After a rise her experience counts from the new level, so the difference to the old
        // value means something only while the level is unchanged.
        if (girl->instHero.level() == girlLevel) {
            EXPECT_EQ(girl->instHero.exp() - girlExp, factor * row->exp) << "the same experience, doubled alike";
        }
        EXPECT_THAT(Toasts(), ::testing::Contains(std::string("恭喜获得")));
        EXPECT_EQ(detail.shuangxiuCountText->GetText(), std::to_string(3 - done) + "/3");
    }
    // The three allowed rounds are used up and the text stands at 0/3. A fourth tap has to be
    // refused without asking the server.
    const int sent = channel->sent;
    test::Tap(*app, detail.xiulianBtn->Owner());
    Step(4);
    EXPECT_THAT(Toasts(), ::testing::Contains(std::string(GirlDetailCtrl::kNoMoreToday)));
    EXPECT_EQ(channel->sent, sent);
    EXPECT_THAT(sound.played, ::testing::Contains(std::string(GirlDetailCtrl::kRewardSound)));
}

/// The flower page of one companion, opened from her detail.
class FlowerTest : public CompanionsTest {
protected:
    GirlSendFlowerPage& OpenFlowers(MainGirlSubPage& page) {
        // Goes through the detail's button, so the flower page gets its companion from the
        // selection on the sub-page and not from the test.
        test::Tap(*app, page.girlDetailCtrl->sendFlowerBtn->Owner());
        Step(12);
        auto* flowers = dynamic_cast<GirlSendFlowerPage*>(Pages().GetPage("GirlSendFlowerPage"));
        EXPECT_NE(flowers, nullptr);
        return *flowers;
    }
    static FlowerItem& Row(GirlSendFlowerPage& flowers, int index) {
        return *flowers.pool.items.at(static_cast<std::size_t>(index));
    }
};

TEST_F(FlowerTest, ATapGivesFlowersUntilSheRisesAndTheHumblestFlowerComesFirst) {
    Grant([](UpdateData& gift) {
        gift.AddHero("girl-1", 1);
        gift.AddGood("7", 5);
    });
    MainGirlSubPage& page = ShowGirls("heroId=girl-1");
    GirlSendFlowerPage& flowers = OpenFlowers(page);
    ASSERT_EQ(flowers.pool.Count(), 4);
    const char* names[] = {"牡丹", "雪莲", "寒梅", "幽兰"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Row(flowers, i).flowerName->GetText(), names[i]);
    // A flower the player has none of is still listed, with X0 and a button to buy; the owned one
    // offers to give instead.
    EXPECT_EQ(Row(flowers, 2).num->GetText(), "X0");
    EXPECT_EQ(Row(flowers, 2).btnDesc->GetText(), "购买");
    EXPECT_EQ(Row(flowers, 1).btnDesc->GetText(), "送礼");

    const int sent = channel->sent;
    // None of this kind is owned, so the tap ends in a toast and no request.
    test::Tap(*app, *Row(flowers, 3).btn);
    Step(4);
    EXPECT_THAT(Toasts(), ::testing::Contains(std::string(GirlSendFlowerPage::kNoFlowers)));
    EXPECT_EQ(channel->sent, sent);

    // 116 favour leaves level 1: two of 100.
    test::Tap(*app, *Row(flowers, 1).btn);
    // One flower's 100 falls short of 116 and the second brings 200, so a single tap uses two of
    // the five and stops at the rise, leaving three.
    Step(6);
    EXPECT_EQ(Player().GetGrowHero("girl-1")->instHero.level(), 2);
    EXPECT_EQ(Player().GetGrowGood("7")->instGood.goodnum(), 3);
    EXPECT_EQ(Row(flowers, 1).num->GetText(), "X3");
    EXPECT_THAT(sound.played, ::testing::Contains(std::string(GirlSendFlowerPage::kLevelUpSound)));
    Picture("companion-flowers");

    // Back on the sub-page, the new level shows at once.
    flowers.Close();
    Step(12);
    EXPECT_THAT(page.girlDetailCtrl->lev->PlainText(), ::testing::StartsWith("2级"));
}

TEST_F(FlowerTest, PastTheLastLevelRowTheBarIsFullAndAGiftSendsNothing) {
    Grant([](UpdateData& gift) {
        gift.AddHero("girl-1", 1);
        gift.AddGood("9", 200);
    });
    // Has to come before the pages are opened, so that they are filled from the raised level.
    SetLevel("girl-1", 101);
    MainGirlSubPage& page = ShowGirls("heroId=girl-1");
    GirlSendFlowerPage& flowers = OpenFlowers(page);
    EXPECT_EQ(flowers.exp->GetText(), "max");
    EXPECT_FLOAT_EQ(flowers.expSlider->Value(), 1.0F);
    // Two hundred flowers are in stock, so the refusal can come only from her level, and the stock
    // must stay whole.
    const int sent = channel->sent;
    test::Tap(*app, *Row(flowers, 3).btn);
    Step(4);
    EXPECT_THAT(Toasts(), ::testing::Contains(std::string(GirlSendFlowerPage::kTopLevel)));
    EXPECT_EQ(channel->sent, sent);
    EXPECT_EQ(Player().GetGrowGood("9")->instGood.goodnum(), 200);
}

TEST_F(CompanionsTest, EveryEffectThePagesPlayIsFound) {
    for (const char* url :
         {MainGirlSubPage::kSummonPopEffect, MainGirlSubPage::kSummonEffect, MainGirlSubPage::kStarPopEffect,
          MainGirlSubPage::kStarEffect, GirlSendFlowerPage::kLevelUpEffect}) {
        // The address is added to the message because five effects share this one check.
        EXPECT_NE(UIBoxManager::Instance().CreatePopUIParticle(url), nullptr) << url;
        Step(1);
    }
}

}  // namespace
}  // namespace PELQ
