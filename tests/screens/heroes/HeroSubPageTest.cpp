#include <gmock/gmock.h>

#include "engine/widgets/Text.h"
#include "model/GrowEquip.h"
#include "model/GrowHero.h"
#include "model/GrowSimplePlayer.h"
#include "screens/heroes/equipment/HeroEquipItem.h"
#include "screens/heroes/herosub/MainHeroAdvanceSubPage.h"
#include "screens/heroes/herosub/MainHeroCollectCtrl.h"
#include "screens/heroes/herosub/MainHeroDetailInterationCtrl.h"
#include "screens/heroes/herosub/MainHeroDetailSubPage.h"
#include "screens/heroes/herosub/MainHeroEquipCtrl.h"
#include "screens/heroes/herosub/MainHeroSubPage.h"
#include "screens/main/home/MainPage.h"
#include "tests/screens/support/ScreenFixture.h"
#include "tests/ui/support/Taps.h"
#include "ui/widgets/ToggleGroupComponents.h"

namespace PELQ {
namespace {

/// The hero sub-page on the home page, as the bottom button shows it.
class HeroSubPageTest : public test::ScreenFixture {
protected:
    HeroSubPageTest() {
        home = dynamic_cast<MainPage*>(Pages().OpenPage("MainPage", ""));
        Step(12);
    }
    MainHeroSubPage& ShowHeroes(const std::string& options = "") {
        home->ShowHeroSubOptions(options);
        Step(20);
        MainHeroSubPage* page = home->GetSubPageByKay<MainHeroSubPage>();
        EXPECT_NE(page, nullptr);
        return *page;
    }
    MainHeroDetailSubPage& Detail(MainHeroSubPage& page) { return *page.GetSubPageByKay<MainHeroDetailSubPage>(); }
    SelectHeroItem& Cell(MainHeroSubPage& page, int index) {
        return *page.collectCtrl->heroItems.at(static_cast<std::size_t>(index));
    }

    MainPage* home = nullptr;
};

TEST_F(HeroSubPageTest, TheStripShowsTheOwnHeroesAndStartsOnTheMainHerosDetail) {
    UpdateData gift;
    gift.AddHero("hero-3", 1);
    GrantThroughServer(gift);
    MainHeroSubPage& page = ShowHeroes();
    ASSERT_EQ(page.collectCtrl->heroItems.size(), 3U);
    EXPECT_EQ(page.currentHeroId, "hero-1");
    EXPECT_EQ(page.heroName->PlainText(), "沈听澜");
    EXPECT_EQ(page.collectCtrl->currentSelect.Get(), &Cell(page, 0));
    EXPECT_EQ(Detail(page).heroId, "hero-1");
    Picture("hero-sub-detail");

    // A tap on another owned hero shows it on the same tab.
    SelectHeroItem& other = Cell(page, 2);
    const std::string otherId = other.model->id;
    test::Tap(*app, other.Owner());
    Step(12);
    EXPECT_EQ(page.currentHeroId, otherId);
    EXPECT_EQ(Detail(page).heroId, otherId);
}

TEST_F(HeroSubPageTest, AClosedTabSaysSoAndTheBarLightsTheTabOnScreenAgain) {
    MainHeroSubPage& page = ShowHeroes();
    test::Tap(*app, page.toggles.at(4)->Owner());
    Step(6);
    EXPECT_THAT(Toasts(), ::testing::Contains(std::string(MainHeroSubPage::kNotOpen)));
    EXPECT_EQ(page.currentToggle.Get(), page.toggles.at(0).Get());
    EXPECT_TRUE(page.toggles.at(0)->GetToggle().IsOn());
    EXPECT_FALSE(page.toggles.at(4)->GetToggle().IsOn());

    // The hero tapped next shows on the tab on screen, not on the closed one.
    test::Tap(*app, Cell(page, 1).Owner());
    Step(12);
    EXPECT_EQ(Detail(page).heroId, page.currentHeroId);
}

TEST_F(HeroSubPageTest, AnEmptyWeaponSlotOffersTheSwordInTheBagAndOneKeyTakesItOnAndOff) {
    UpdateData gift;
    gift.AddEquip("equip-1", 1);
    GrantThroughServer(gift);
    MainHeroSubPage& page = ShowHeroes();
    MainHeroEquipCtrl& equip = *Detail(page).equipCtrl;
    HeroEquipItem& weapon = *equip.equipComponents.at(0);
    EXPECT_TRUE(weapon.addEquip->ActiveSelf());
    EXPECT_TRUE(weapon.redTip->ActiveSelf());

    test::Tap(*app, equip.oneKeyEquipBtn->Owner());
    Step(6);
    const auto hero = Player().GetGrowHero("hero-1");
    ASSERT_TRUE(hero->equipGEs[0]);
    EXPECT_FALSE(weapon.addEquip->ActiveSelf());
    EXPECT_EQ(weapon.baoshiCount->GetText(), "+0");
    EXPECT_THAT(Toasts(), ::testing::Contains(::testing::HasSubstr("增加")));
    Picture("hero-sub-equipped");

    test::Tap(*app, *equip.oneKeyDropBtn);
    Step(6);
    EXPECT_FALSE(Player().GetGrowHero("hero-1")->equipGEs[0]);
    EXPECT_TRUE(weapon.addEquip->ActiveSelf());
}

TEST_F(HeroSubPageTest, TheFormationButtonSendsTheLineupAndTheMainHeroStays) {
    UpdateData gift;
    gift.AddHero("hero-3", 1);
    GrantThroughServer(gift);
    MainHeroSubPage& page = ShowHeroes("heroId=hero-3");
    MainHeroDetailInterationCtrl& info = *Detail(page).detailCtrl;
    EXPECT_EQ(page.currentHeroId, "hero-3");
    EXPECT_FALSE(info.selctedIamge->ActiveSelf());
    test::Tap(*app, *info.selectedBtn);
    Step(6);
    EXPECT_TRUE(info.selctedIamge->ActiveSelf());
    EXPECT_TRUE(Player().growSimplePlayer->IsHeroExistArray("hero-3")) << "stored from the server's answer";

    page.ShowHero("hero-1");
    Step(12);
    test::Tap(*app, *info.selectedBtn);
    Step(6);
    EXPECT_THAT(Toasts(), ::testing::Contains(std::string(MainHeroDetailInterationCtrl::kMainHeroStays)));
}

}  // namespace
}  // namespace PELQ
