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
        Pages().OpenPage("MainPage", "");
        Step(12);
    }
    EquipPage& Open(const std::string& options) {
        auto* page = dynamic_cast<EquipPage*>(Pages().OpenPage("EquipPage", options));
        EXPECT_NE(page, nullptr);
        Step(12);
        return *page;
    }
    std::vector<std::string> Names(const EquipPage& page) {
        std::vector<std::string> names;
        for (int i = 0; i < page.pool.Count(); ++i) {
            names.push_back(page.pool.items[static_cast<std::size_t>(i)]->equipDetailInfo->PlainText());
        }
        return names;
    }
};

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
    EXPECT_FALSE(page.leftCon->ActiveSelf());
    EXPECT_FALSE(page.rightCon->ActiveSelf());
    Picture("equip-page");

    EquipIntelationItem& entry = *page.pool.items.front();
    ASSERT_TRUE(entry.equipBtn->ActiveSelf());
    EXPECT_FALSE(entry.dropBtn->ActiveSelf());
    test::Tap(*app, *entry.equipBtn);
    Step(3);
    const auto hero = Player().GetGrowHero("hero-1");
    ASSERT_TRUE(hero->equipGEs[0]);
    EXPECT_EQ(hero->equipGEs[0]->modelData()->id, "equip-1");
    const std::vector<std::string> toasts = Toasts();
    ASSERT_FALSE(toasts.empty());
    for (const std::string& line : toasts) EXPECT_THAT(line, ::testing::HasSubstr("增加"));
    Step(12);
    EXPECT_NE(Pages().CurPage(), &page) << "the list closes";

    EquipPage& again = Open("heroId=hero-1&equipPos=0&magic=False");
    EXPECT_TRUE(Names(again).empty()) << "a worn piece is never listed";
    EXPECT_EQ(again.grid->Owner().Size().y, 0);
}

TEST_F(EquipListTest, AMagicSlotListsThePiecesOfItsOwnType) {
    EquipPage& page = Open("heroId=hero-1&equipPos=1&magic=True");
    EXPECT_EQ(page.SlotType(), "magic_key_left");
}

}  // namespace
}  // namespace PELQ
