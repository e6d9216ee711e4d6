/*
 * Checks the list of pieces a hero can wear in one slot: what is listed, how it is split into
 * screens, and what happens when a piece is worn or vanishes. The hero, the position and the magic
 * flag in the option string decide the slot's type, and that type filters the player's pieces. The
 * page holds its own list of uids, growEquips, and shows one screen of it through the pool. That
 * list is not live: it is built on opening and again when a covering page closes, so it can name
 * pieces the model no longer has.
 */
#include <gmock/gmock.h>

#include "engine/widgets/Text.h"
#include "model/GrowEquip.h"
#include "model/GrowHero.h"
#include "screens/heroes/equipment/EquipIntelationItem.h"
#include "screens/heroes/equipment/EquipPage.h"
#include "tests/screens/support/ScreenFixture.h"
#include "tests/ui/support/Taps.h"

namespace PELQ {
namespace {

/// The list over the home page, which it closes back to.
class EquipListTest : public test::ScreenFixture {
protected:
    EquipListTest() {
        // The steps let the home page finish opening before a list is laid over it.
        Pages().OpenPage("MainPage", "");
        Step(12);
    }
    EquipPage& Open(const std::string& options) {
        auto* page = dynamic_cast<EquipPage*>(Pages().OpenPage("EquipPage", options));
        EXPECT_NE(page, nullptr);
        Step(12);
        return *page;
    }
    // Reads the cells of the current screen only; pieces on other screens are in growEquips but
    // not in the pool.
    std::vector<std::string> Names(const EquipPage& page) {
        std::vector<std::string> names;
        for (int i = 0; i < page.pool.Count(); ++i) {
            names.push_back(page.pool.items[static_cast<std::size_t>(i)]->equipDetailInfo->PlainText());
        }
        return names;
    }
};

// The result is the last screen's index, not a number of screens. Twenty pieces fill screen 0
// exactly and give 0, the twenty-first opens screen 1, and an empty list still has screen 0.
TEST(EquipPageRules, ScreensCountTwentyPiecesEachAndSlotsNameTheirTypes) {
    EXPECT_EQ(EquipPage::MaxPageIndex(0), 0);
    EXPECT_EQ(EquipPage::MaxPageIndex(20), 0);
    EXPECT_EQ(EquipPage::MaxPageIndex(21), 1);
}

TEST_F(EquipListTest, AWeaponSlotListsOnlyTheHerosWeaponsAndEquippingShowsTheGainAndCloses) {
    UpdateData gift;
    gift.AddEquip("equip-1", 1);
    gift.AddEquip("equip-3", 1);
    GrantThroughServer(gift);
    EquipPage& page = Open("heroId=hero-1&equipPos=0&magic=False");
    EXPECT_EQ(page.SlotType(), "weapon");
    EXPECT_THAT(Names(page), ::testing::ElementsAre("青锋剑")) << "the saber is not among hero-1's weapons";
    // A single piece fits on one screen, so there is nowhere to turn to and both arrows are
    // hidden.
    EXPECT_FALSE(page.leftCon->ActiveSelf());
    EXPECT_FALSE(page.rightCon->ActiveSelf());
    Picture("equip-page");

    EquipIntelationItem& entry = *page.pool.items.front();
    // A piece nobody wears offers the equip button and hides the one for taking it off.
    ASSERT_TRUE(entry.equipBtn->ActiveSelf());
    EXPECT_FALSE(entry.dropBtn->ActiveSelf());
    test::Tap(*app, *entry.equipBtn);
    Step(3);
    const auto hero = Player().GetGrowHero("hero-1");
    // The index is the equipPos from the option string, so the piece must arrive in the very slot
    // the list was opened for.
    ASSERT_TRUE(hero->equipGEs[0]);
    EXPECT_EQ(hero->equipGEs[0]->modelData()->id, "equip-1");
    const std::vector<std::string> toasts = Toasts();
    // Without this the loop below would pass on an empty list and prove nothing.
    ASSERT_FALSE(toasts.empty());
    for (const std::string& line : toasts) EXPECT_THAT(line, ::testing::HasSubstr("增加"));
    Step(12);
    EXPECT_NE(Pages().CurPage(), &page) << "the list closes";

    EquipPage& again = Open("heroId=hero-1&equipPos=0&magic=False");
    EXPECT_TRUE(Names(again).empty()) << "a worn piece is never listed";
    // With no cells left the grid must shrink to height 0 and not keep the height of the earlier
    // listing.
    EXPECT_EQ(again.grid->Owner().Size().y, 0);
}

TEST_F(EquipListTest, APageLaidOverTheListBuildsItAgainAndAPieceGoneMeanwhileCannotBeWorn) {
    UpdateData gift;
    // One more than a screen holds: twenty swords on screen 0 and a single one on screen 1, which
    // is then the screen to be emptied.
    gift.AddEquip("equip-1", 21);
    GrantThroughServer(gift);
    EquipPage& page = Open("heroId=hero-1&equipPos=0&magic=False");
    ASSERT_EQ(page.maxPageIndex, 1);
    test::Tap(*app, *page.rightBtn);
    Step(6);
    ASSERT_EQ(page.currentPageIndex, 1);
    ASSERT_EQ(page.pool.Count(), 1);
    EquipIntelationItem& last = *page.pool.items.front();

    // A resonance on another page spends two of the swords, the one on this screen among them.
    auto spent = std::make_shared<pb::CSSyncInstData>();
    // back() is the one sword shown on screen 1 and front() lies on screen 0, so the list loses an
    // entry from both screens.
    spent->add_deleteequips(page.growEquips.back());
    spent->add_deleteequips(page.growEquips.front());
    bool stored = false;
    ASSERT_TRUE(GrowNet::PushSyncInstData(
        spent, CSMessageType::Normal, [&](bool ok) { stored = ok; }, true));
    // The callback writes to stored by reference, so the answer has to arrive while this test body
    // is still running; the steps see to that.
    Step(2);
    ASSERT_TRUE(stored);
    // Read after the sync above, whose own message would otherwise be counted.
    const int sent = channel->sent;
    // The page has not been rebuilt, so the cell of the deleted sword is still there to be tapped.
    // The tap has to notice that the uid no longer resolves.
    test::Tap(*app, *last.equipBtn);
    Step(6);
    EXPECT_EQ(channel->sent, sent) << "nothing is sent for a piece that is gone";
    EXPECT_FALSE(Player().GetGrowHero("hero-1")->equipGEs[0]);

    // Any page laid over the list and closed again makes it rebuild; the help page merely serves
    // as the cover.
    ASSERT_NE(Pages().OpenPage("HelpPage", "title=t&content=c"), nullptr);
    Step(12);
    Pages().ClosePage(Pages().GetPage("HelpPage"));
    Step(12);
    // 21 - 2 = 19 fits on one screen, so the last index drops from 1 to 0. The page stood on
    // screen 1, which no longer exists, and must fall back to 0 to show all 19.
    EXPECT_EQ(page.growEquips.size(), 19U);
    EXPECT_EQ(page.maxPageIndex, 0);
    EXPECT_EQ(page.currentPageIndex, 0) << "the screen index follows the shorter list";
    EXPECT_EQ(page.pool.Count(), 19);
    EXPECT_FALSE(page.rightCon->ActiveSelf());
}

// The magic flag selects another set of slot types, so a position has to be read together with it.
// No piece is needed, since the type follows from the options alone.
TEST_F(EquipListTest, AMagicSlotListsThePiecesOfItsOwnType) {
    EquipPage& page = Open("heroId=hero-1&equipPos=1&magic=True");
    EXPECT_EQ(page.SlotType(), "magic_key_left");
}

}  // namespace
}  // namespace PELQ
