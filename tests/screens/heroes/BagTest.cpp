/*
 * Drives the bag sub-page of the home page and checks its cells, its side panel and the requests
 * it sends. Tests that need goods grant them through the server before the bag is shown, then
 * switch tabs and select cells through the page's own handlers, while the panel's use button is
 * pressed as a control. What the button opens (a reward page, a choice box, a chest selection or a
 * hero page) is looked up after some frames have been stepped, because pages and answers need them
 * to arrive. The shared channel counts sent requests, so a refusal is proved by an unchanged count
 * and not by the screen alone.
 */
#include <gmock/gmock.h>

#include "engine/widgets/Text.h"
#include "model/GrowEquip.h"
#include "model/GrowGood.h"
#include "model/GrowHero.h"
#include "screens/heroes/bag/BagItemComponent.h"
#include "screens/heroes/bag/GrowGoodItemDetailComponent.h"
#include "screens/heroes/bag/GrowItemDetailComponent.h"
#include "screens/heroes/bag/GrowRewardSubComponent.h"
#include "screens/heroes/bag/MainBagSubPage.h"
#include "screens/heroes/bag/RewardSelectPage.h"
#include "screens/heroes/equipment/GrowEquipItemDetailComponent.h"
#include "screens/heroes/herosub/MainHeroSubPage.h"
#include "screens/heroes/items/RewardPage.h"
#include "screens/heroes/items/RewardSubComponent.h"
#include "screens/main/home/MainPage.h"
#include "tests/screens/heroes/ItemScreensFixture.h"

namespace PELQ {
namespace {

using ::testing::ElementsAre;

/// The bag on the home page, with its side panel.
class BagTest : public test::ItemScreensFixture {
protected:
    // Maps 0 and 1 to the first and second button and any other value to the third. A missing box
    // fails the test, but the assertion returns only from this helper, and the calling test runs
    // on.
    void Choose(int choice) {
        auto* box = Top<ThreeBox>();
        ASSERT_NE(box, nullptr);
        Press(choice == 0 ? box->m_1Btn : choice == 1 ? box->m_2Btn : box->m_3Btn);
        Step(3);
    }
    // Can be called again in one test: it brings the bag back after something else, such as the
    // hero page, has taken its place on the home page. The steps come before the lookup so that
    // the sub-page is there and filled when its cells are read.
    MainBagSubPage& Bag() {
        home->ShowBagSub();
        Step(12);
        auto* bag = home->GetSubPageByKay<MainBagSubPage>();
        EXPECT_NE(bag, nullptr);
        return *bag;
    }
    /// The bag with a stack of `count` of the good, its cell selected.
    MainBagSubPage& BagWith(const std::string& goodId, int count) {
        UpdateData gift;
        gift.AddGood(goodId, count);
        // The gift must come before the bag is shown: Tap searches only the cells already on the
        // current page and fails the test when the good is not among them.
        GrantThroughServer(gift);
        MainBagSubPage& bag = Bag();
        Tap(bag, goodId);
        return bag;
    }
    GrowItemDetailComponent& Panel(MainBagSubPage& bag) { return *bag.growitemDetalComponent; }
    /// The cells of the page shown: the good id or the piece's table id, and the count text.
    std::vector<std::string> Cells(MainBagSubPage& bag) {
        std::vector<std::string> cells;
        const GrowRewardSubComponent& grid = *bag.rewardComponent;
        for (int i = 0; i < grid.Count(); ++i) {
            const BagItemComponent& cell = *grid.pool.items[static_cast<std::size_t>(i)];
            // A uid of -1 marks a cell that holds a good. Any other uid is a piece of equipment,
            // named here by its table id, so that a test need not know the uid it was given.
            const std::string id = cell.equipUid != -1 ? cell.ge()->instEquip.equipid() : cell.goodId;
            // The space is added even when the count text is empty, as for single pieces, so such
            // an entry reads "equip-30 " with a trailing space.
            cells.push_back(id + " " + cell.goodNum->GetText());
        }
        return cells;
    }
    void Tab(MainBagSubPage& bag, int index) {
        // The handler is called directly after the toggle is set, so cells and panel can be read
        // at once, without stepping frames.
        bag.toggles[static_cast<std::size_t>(index)]->SetOn();
        bag.OnToggle(index, true);
    }
    // Compares good ids only, so a piece of equipment cannot be selected by its table id here. The
    // first match on the page shown wins; cells on other pages are not searched.
    void Tap(MainBagSubPage& bag, const std::string& id) {
        const GrowRewardSubComponent& grid = *bag.rewardComponent;
        for (int i = 0; i < grid.Count(); ++i) {
            BagItemComponent& cell = *grid.pool.items[static_cast<std::size_t>(i)];
            if (cell.goodId == id) {
                bag.OnClickCell(&cell);
                return;
            }
        }
        ADD_FAILURE() << "no cell of " << id;
    }
    /// Closes whatever lies over the home page, as the player's close controls do.
    void CloseCovers() {
        // The current page is read anew in each round, since closing one may uncover another. The
        // steps let the close finish first, and the home page itself is never closed.
        while (Pages().CurPage() && Pages().CurPage() != home) {
            Pages().CurPage()->Close();
            Step(3);
        }
    }
};

TEST(BagRules, PagesHoldAHundredCells) {
    // The result is a zero-based index: 100 items still end on page 0, the 101st opens page 1, and
    // an empty tab gives 0, not -1.
    EXPECT_EQ(MainBagSubPage::MaxPageIndex(0), 0);
    EXPECT_EQ(MainBagSubPage::MaxPageIndex(100), 0);
    EXPECT_EQ(MainBagSubPage::MaxPageIndex(101), 1);
}

TEST_F(BagTest, EachItemShowsInItsTabAndAHundredAndOnePiecesTakeTwoPages) {
    UpdateData gift;
    // One piece more than a page holds. The single equip-30 shows whether tab 3 lets in foreign
    // pieces: its second page would then hold two cells instead of one.
    gift.AddEquip("equip-24", 101);
    gift.AddEquip("equip-30", 1);
    gift.AddGood("1", 2);
    GrantThroughServer(gift);
    MainBagSubPage& bag = Bag();
    EXPECT_EQ(bag.currentToggle, 0);
    EXPECT_THAT(Cells(bag), ElementsAre("1 X2"));
    ASSERT_TRUE(bag.currentItem);
    EXPECT_EQ(bag.currentItem->goodId, "1") << "the first cell is selected";
    EXPECT_EQ(Panel(bag).good->goodName->GetText(), "小还丹");
    EXPECT_EQ(Panel(bag).useBtnText->GetText(), "使用");

    Tab(bag, 3);
    EXPECT_EQ(bag.rewardComponent->Count(), 100);
    EXPECT_EQ(bag.maxPageIndex, 1);
    EXPECT_FALSE(bag.leftCon->ActiveSelf());
    EXPECT_TRUE(bag.rightCon->ActiveSelf());
    EXPECT_EQ(Panel(bag).useBtnText->GetText(), "详情");
    Press(bag.rightBtn);
    EXPECT_EQ(bag.rewardComponent->Count(), 1);
    EXPECT_TRUE(bag.leftCon->ActiveSelf());
    EXPECT_FALSE(bag.rightCon->ActiveSelf());
    // The right control is already hidden here; the press is made all the same, to show that the
    // index stops at maxPageIndex.
    Press(bag.rightBtn);
    EXPECT_EQ(bag.currentPageIndex, 1) << "no page after the last";

    Tab(bag, 4);
    EXPECT_THAT(Cells(bag), ElementsAre("equip-30 ")) << "a magic item shows only in its own tab";
    Tab(bag, 1);
    EXPECT_TRUE(Cells(bag).empty());
    EXPECT_FALSE(Panel(bag).Owner().ActiveSelf()) << "an empty tab hides the side panel";

    Tab(bag, 0);
    EXPECT_TRUE(Panel(bag).Owner().ActiveSelf());
    // Checked last, after the grid has been laid out with a hundred cells, with one and with none.
    EXPECT_EQ(bag.rewardComponent->grid->Owner().SizeDelta().x, 0) << "the grid keeps its stretch";
}

TEST_F(BagTest, AChestOpensWithEveryRowAndTheBagShowsWhatCameWithoutATabSwitch) {
    MainBagSubPage& bag = BagWith("18", 2);
    // Kept before the chest is opened, so the check below measures the 5000 gained, whatever the
    // player starts with.
    const std::int64_t coin = Player().coin();
    Press(Panel(bag).useBtn);
    Step(3);
    auto* rewards = Top<RewardPage>();
    ASSERT_NE(rewards, nullptr);
    ASSERT_EQ(rewards->rewardSubComponent->ShownCount(), 2);
    EXPECT_EQ(rewards->rewardSubComponent->poolCtrl.items[0]->numText->GetText(), "X5000");
    EXPECT_EQ(rewards->rewardSubComponent->poolCtrl.items[1]->numText->GetText(), "X3");
    EXPECT_EQ(Player().coin(), coin + 5000);
    CloseCovers();
    // Read without a call to Tab, so the bag itself has to refresh once the reward page is closed.
    // One of the two chests is left.
    EXPECT_THAT(Cells(bag), ::testing::Contains("18 X1"));
    EXPECT_THAT(Cells(bag), ::testing::Contains("1 X3")) << "the chest's pills show at once";
    ASSERT_TRUE(bag.currentItem);
    EXPECT_EQ(bag.currentItem->goodId, "18") << "the chest stays selected";

    // This spends the last chest. Its cell disappears, so the selection cannot stay on it and has
    // to move to the first cell.
    Press(Panel(bag).useBtn);
    Step(3);
    CloseCovers();
    // The space after the id keeps other ids that begin with 18 from matching.
    EXPECT_THAT(Cells(bag), ::testing::Not(::testing::Contains(::testing::StartsWith("18 "))));
    ASSERT_TRUE(bag.currentItem);
    EXPECT_EQ(bag.currentItem, bag.rewardComponent->GetFirstBagItem()) << "the next cell is selected";
}

TEST_F(BagTest, AChestWhoseAnswerIsLostShowsNothingAndIsSpentOnTheServerOnce) {
    MainBagSubPage& bag = BagWith("18", 2);
    const int pills = Count("1");
    // The request still reaches the server and is carried out there; only the answer is dropped.
    // Client and server therefore disagree on purpose from here on.
    channel->loseReply = true;
    Press(Panel(bag).useBtn);
    Step(3);
    EXPECT_EQ(Top<RewardPage>(), nullptr);
    EXPECT_EQ(Count("18"), 2) << "the model waits for an answer that never came";
    // Entering again returns what the server has stored, independent of the client's model. One
    // chest and three more pills mean one opening; a repeated request would have left no chest and
    // six more pills.
    const pb::SCBeginGame stored = client->Enter();
    int chests = 0;
    int storedPills = 0;
    for (const pb::PBInstGood& stack : stored.instgoods()) {
        if (stack.goodid() == "18") chests = stack.goodnum();
        if (stack.goodid() == "1") storedPills = stack.goodnum();
    }
    EXPECT_EQ(chests, 1);
    EXPECT_EQ(storedPills, pills + 3);
}

TEST_F(BagTest, SevenGemsComposeIntoTwoAndTheBoxIsOfferedAgain) {
    MainBagSubPage& bag = BagWith("31", 7);
    Press(Panel(bag).useBtn);
    Step(2);
    // Three gems make one of the next kind: of seven, six are used for two gems and one is left
    // over.
    Choose(1);
    EXPECT_EQ(Count("31"), 1);
    EXPECT_EQ(Count("32"), 2);
    ASSERT_NE(Top<ThreeBox>(), nullptr) << "offered again";
    // Taken after the successful composing, so that only a request made for the single remaining
    // gem would raise it.
    const int sent = channel->sent;
    Choose(0);
    EXPECT_EQ(channel->sent, sent) << "one gem composes nothing";
    CloseCovers();
    EXPECT_THAT(Cells(bag), ::testing::IsSupersetOf({"32 X2", "31 X1"}));
}

TEST_F(BagTest, AHeroInThePanelLeavesNothingOfTheItemBefore) {
    MainBagSubPage& bag = Bag();
    GrowItemDetailComponent& panel = Panel(bag);
    // The panel is filled with a good first, so that there is a name and an active block for the
    // hero to clear away.
    panel.Init("good", "", "18");
    EXPECT_TRUE(panel.good->Owner().ActiveSelf());
    panel.Init("hero", "", "hero-1");
    EXPECT_EQ(panel.good->goodName->GetText(), "");
    EXPECT_FALSE(panel.good->Owner().ActiveSelf());
    EXPECT_FALSE(panel.equip->Owner().ActiveSelf());
    const int sent = channel->sent;
    Press(panel.useBtn);
    Press(panel.getBtn);
    Step();
    EXPECT_EQ(channel->sent, sent);
    EXPECT_EQ(Pages().CurPage(), home) << "both buttons do nothing";
}

TEST_F(BagTest, ShardsSummonTheirHeroAndAnOwnedHerosShardsOfferTheHeroPage) {
    UpdateData gift;
    gift.AddGood("1009", 10);
    gift.AddGood("1001", 3);
    GrantThroughServer(gift);
    MainBagSubPage& bag = Bag();
    Tab(bag, 2);
    Tap(bag, "1009");
    EXPECT_EQ(Panel(bag).useBtnText->GetText(), "召唤");
    Press(Panel(bag).useBtn);
    Step(2);
    Answer("确定召唤英雄?", true);
    Step(12);
    EXPECT_TRUE(Player().GetGrowHero("hero-9"));
    auto* heroes = home->GetSubPageByKay<MainHeroSubPage>();
    ASSERT_NE(heroes, nullptr);
    EXPECT_EQ(heroes->currentHeroId, "hero-9");

    // The summoning has led to the hero page, so the bag has to be shown again and its tab chosen
    // anew.
    Bag();
    Tab(bag, 2);
    Tap(bag, "1001");
    Press(Panel(bag).useBtn);
    Step(2);
    Answer("已拥有更该英雄，是否前往英雄界面？", true);
    Step(12);
    // Reads through the pointer taken after the first summoning: the home page shows the same
    // sub-page object again, now with another hero.
    EXPECT_EQ(heroes->currentHeroId, "hero-1");
}

TEST_F(BagTest, AChooseOneChestGrantsTheChosenItemAndNothingWithoutAChest) {
    // A chest without contents opens with nothing to choose, and confirming sends nothing.
    auto* empty = dynamic_cast<RewardSelectPage*>(Pages().OpenPage("RewardSelectPage", "boxSelectGoodId=999"));
    ASSERT_NE(empty, nullptr);
    Step(3);
    int sent = channel->sent;
    empty->Confirm();
    EXPECT_EQ(channel->sent, sent);
    empty->Close();
    Step(3);

    MainBagSubPage& bag = BagWith("21", 1);
    Press(Panel(bag).useBtn);
    Step(3);
    auto* page = Top<RewardSelectPage>();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->pool.Count(), 4);
    EXPECT_EQ(page->selectIndex, 0);
    EXPECT_TRUE(page->pool.items[0]->GetToggle().IsOn());
    // Turning a toggle on is enough to move the selection from 0 to 2; the index follows the
    // toggle's change.
    page->pool.items[2]->GetToggle().SetIsOn(true);
    EXPECT_EQ(page->selectIndex, 2);
    Press(page->ok);
    Step(3);
    EXPECT_THAT(Toasts(), ElementsAre(::testing::HasSubstr("落雁弓")));
    EXPECT_EQ(Count("21"), 0);
    ASSERT_NE(Player().GetGrowEquips("equip-11"), nullptr);
    EXPECT_EQ(Player().GetGrowEquips("equip-11")->size(), 1U);
    EXPECT_EQ(Pages().CurPage(), home);

    // Opened by key with no chest left: refused, and nothing granted.
    page = dynamic_cast<RewardSelectPage*>(Pages().OpenPage("RewardSelectPage", "boxSelectGoodId=21"));
    ASSERT_NE(page, nullptr);
    Step(3);
    sent = channel->sent;
    // The chest was spent above, so its count is 0. The page still opens by key, and confirming
    // has to refuse before a request is sent.
    page->Confirm();
    EXPECT_EQ(channel->sent, sent);
    EXPECT_THAT(Toasts(), ::testing::Contains("物品不足!"));
}

}  // namespace
}  // namespace PELQ
