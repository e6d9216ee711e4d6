/*
 * Tests the hero sub-page of the home page with its tabs for detail, star-up, skills and
 * attributes, together with the rule that splits attribute points, the celebration effects and
 * pictures in several window shapes. Most tests give the player goods through the server, open the
 * sub-page, tap a real button, step the app and compare the widgets with the player's model. The
 * grants must come before the page is shown, since the page is built from what the model holds
 * then. The skill and attribute fixtures extend the basic one with a helper that taps their tab
 * first.
 */
#include <gmock/gmock.h>

#include "data/DictDataManager.h"
#include "data/SkillTables.h"
#include "engine/widgets/FrameAnimation.h"
#include "engine/widgets/SpriteImage.h"
#include "engine/widgets/Text.h"
#include "model/GrowEquip.h"
#include "model/GrowHero.h"
#include "model/GrowSimplePlayer.h"
#include "model/GrowSkill.h"
#include "screens/heroes/attributes/HeroAttributeAddCtrl.h"
#include "screens/heroes/equipment/HeroEquipItem.h"
#include "screens/heroes/herosub/MainHeroAdvanceSubPage.h"
#include "screens/heroes/herosub/MainHeroAttributeSubPage.h"
#include "screens/heroes/herosub/MainHeroCollectCtrl.h"
#include "screens/heroes/herosub/MainHeroDetailInterationCtrl.h"
#include "screens/heroes/herosub/MainHeroDetailSubPage.h"
#include "screens/heroes/herosub/MainHeroEquipCtrl.h"
#include "screens/heroes/herosub/MainHeroSkillSubPage.h"
#include "screens/heroes/herosub/MainHeroSubPage.h"
#include "screens/heroes/skills/HeroSkillItem.h"
#include "screens/main/home/MainPage.h"
#include "tests/screens/support/ScreenFixture.h"
#include "tests/ui/support/Taps.h"
#include "ui/boxes/YesAndNoBox.h"
#include "ui/tools/WispEventListener.h"
#include "ui/widgets/ToggleGroupComponents.h"

namespace PELQ {
namespace {

/// The hero sub-page on the home page, as the bottom button shows it.
class HeroSubPageTest : public test::ScreenFixture {
protected:
    // Opens the home page before each test body runs, because the hero sub-page is shown through
    // it.
    HeroSubPageTest() {
        home = dynamic_cast<MainPage*>(Pages().OpenPage("MainPage", ""));
        Step(12);
    }
    // Empty options show the main hero; "heroId=..." picks another. The 20 steps cover the move
    // onto the screen, so positions are settled before a test taps.
    MainHeroSubPage& ShowHeroes(const std::string& options = "") {
        home->ShowHeroSubOptions(options);
        Step(20);
        MainHeroSubPage* page = home->GetSubPageByKay<MainHeroSubPage>();
        EXPECT_NE(page, nullptr);
        return *page;
    }
    MainHeroDetailSubPage& Detail(MainHeroSubPage& page) { return *page.GetSubPageByKay<MainHeroDetailSubPage>(); }
    // at() throws on an index outside the strip, so a cell that is not there fails the test with
    // an exception.
    SelectHeroItem& Cell(MainHeroSubPage& page, int index) {
        return *page.collectCtrl->heroItems.at(static_cast<std::size_t>(index));
    }

    // Not owned here: the page belongs to the page manager.
    MainPage* home = nullptr;
};

TEST_F(HeroSubPageTest, TheStripShowsTheOwnHeroesAndStartsOnTheMainHerosDetail) {
    UpdateData gift;
    gift.AddHero("hero-3", 1);
    GrantThroughServer(gift);
    MainHeroSubPage& page = ShowHeroes();
    // hero-1 and hero-2 are there from the start, and the gift makes three.
    ASSERT_EQ(page.collectCtrl->heroItems.size(), 3U);
    EXPECT_EQ(page.currentHeroId, "hero-1");
    EXPECT_EQ(page.heroName->PlainText(), "沈听澜");
    // Compares the cell itself, not its id, so the highlight must be on the first cell of the
    // strip.
    EXPECT_EQ(page.collectCtrl->currentSelect.Get(), &Cell(page, 0));
    EXPECT_EQ(Detail(page).heroId, "hero-1");
    Picture("hero-sub-detail");

    // A tap on another owned hero shows it on the same tab.
    SelectHeroItem& other = Cell(page, 2);
    // Copied before the tap, so the comparison does not depend on what the cell holds afterwards.
    const std::string otherId = other.model->id;
    test::Tap(*app, other.Owner());
    Step(12);
    EXPECT_EQ(page.currentHeroId, otherId);
    // The page and its tab keep the hero's id separately, and both have to follow the tap.
    EXPECT_EQ(Detail(page).heroId, otherId);
}

TEST_F(HeroSubPageTest, AClosedTabSaysSoAndTheBarLightsTheTabOnScreenAgain) {
    MainHeroSubPage& page = ShowHeroes();
    // Toggle 4 is the fifth tab, the one that is not open yet. The tap lights it for a moment, and
    // the page must then hand the light back to tab 0.
    test::Tap(*app, page.toggles.at(4)->Owner());
    Step(6);
    EXPECT_THAT(Toasts(), ::testing::Contains(std::string(MainHeroSubPage::kNotOpen)));
    EXPECT_EQ(page.currentToggle.Get(), page.toggles.at(0).Get());
    EXPECT_TRUE(page.toggles.at(0)->GetToggle().IsOn());
    EXPECT_FALSE(page.toggles.at(4)->GetToggle().IsOn());

    // The hero tapped next shows on the tab on screen, not on the closed one.
    test::Tap(*app, Cell(page, 1).Owner());
    Step(12);
    // Had the page kept the closed tab as its current one, the detail tab would still show the
    // former hero.
    EXPECT_EQ(Detail(page).heroId, page.currentHeroId);
}

TEST_F(HeroSubPageTest, AnEmptyWeaponSlotOffersTheSwordInTheBagAndOneKeyTakesItOnAndOff) {
    UpdateData gift;
    gift.AddEquip("equip-1", 1);
    GrantThroughServer(gift);
    MainHeroSubPage& page = ShowHeroes();
    MainHeroEquipCtrl& equip = *Detail(page).equipCtrl;
    HeroEquipItem& weapon = *equip.equipComponents.at(0);
    // An empty slot shows its add sign, and the red tip says that the bag holds something for it.
    EXPECT_TRUE(weapon.addEquip->ActiveSelf());
    EXPECT_TRUE(weapon.redTip->ActiveSelf());

    // This button is tapped through its owner object, while the take-off button below is an object
    // itself.
    test::Tap(*app, equip.oneKeyEquipBtn->Owner());
    Step(6);
    const auto hero = Player().GetGrowHero("hero-1");
    // Slot 0 of the model is the weapon; the widget checks that follow would mean little if the
    // sword had not been stored.
    ASSERT_TRUE(hero->equipGEs[0]);
    EXPECT_FALSE(weapon.addEquip->ActiveSelf());
    // A piece fresh from the bag shows "+0".
    EXPECT_EQ(weapon.baoshiCount->GetText(), "+0");
    EXPECT_THAT(Toasts(), ::testing::Contains(::testing::HasSubstr("增加")));
    Picture("hero-sub-equipped");

    test::Tap(*app, *equip.oneKeyDropBtn);
    Step(6);
    // Asks the model for the hero again instead of using the `hero` taken before the sword came
    // off.
    EXPECT_FALSE(Player().GetGrowHero("hero-1")->equipGEs[0]);
    EXPECT_TRUE(weapon.addEquip->ActiveSelf());
}

TEST_F(HeroSubPageTest, ThePageLaidOverItRebuildsTheStripAndAHeroGoneMeanwhileGivesWayToTheMainHero) {
    UpdateData gift;
    gift.AddHero("hero-3", 1);
    GrantThroughServer(gift);
    MainHeroSubPage& page = ShowHeroes("heroId=hero-3");
    ASSERT_EQ(page.currentHeroId, "hero-3");
    ASSERT_NE(Pages().OpenPage("HelpPage", "title=t&content=c"), nullptr);
    Step(12);

    // Under the page: hero-3 is dismantled, two heroes are recruited.
    auto change = std::make_shared<pb::CSSyncInstData>();
    // Removal goes by the id of the owned record, while recruiting goes by the hero's table id.
    change->add_deleteheros(Player().GetGrowHero("hero-3")->instHero.id());
    change->add_addheros("hero-5");
    change->add_addheros("hero-9");
    // The callback holds a reference to this local, so the answer has to arrive while the test
    // body is still running. Step(2) gives it time, and the assertion makes sure it came.
    bool stored = false;
    ASSERT_TRUE(GrowNet::PushSyncInstData(
        change, CSMessageType::Normal, [&](bool ok) { stored = ok; }, true));
    Step(2);
    ASSERT_TRUE(stored);
    // Closing the page on top is what makes the sub-page below notice the change; up to here it
    // still stands on hero-3.
    Pages().ClosePage(Pages().GetPage("HelpPage"));
    Step(20);

    std::vector<std::string> strip;
    for (const auto& cell : page.collectCtrl->heroItems) strip.push_back(cell->model->id);
    // Two heroes from the start and two recruited make four. Their order is not part of this
    // check.
    EXPECT_THAT(strip, ::testing::UnorderedElementsAre("hero-1", "hero-2", "hero-5", "hero-9"));
    const engine::Grid& grid = *page.collectCtrl->grid;
    // The width is that of four cells with their spacing. Cells left over from the earlier strip
    // of three would make it wider if they were counted.
    EXPECT_FLOAT_EQ(grid.Owner().Size().x, 4 * (grid.CellSize().x + grid.Spacing().x)) << "no hidden cells counted";
    // The hero on show no longer exists, so the page, its title and the detail tab all return to
    // the main hero.
    EXPECT_EQ(page.currentHeroId, "hero-1");
    EXPECT_EQ(page.heroName->PlainText(), "沈听澜");
    EXPECT_EQ(Detail(page).heroId, "hero-1");
}

TEST_F(HeroSubPageTest, AHeroOfNoSectHidesTheSectWithoutAnErrorAndAHeroOfASectShowsIt) {
    UpdateData gift;
    gift.AddHero("hero-10", 1);
    GrantThroughServer(gift);
    MainHeroSubPage& page = ShowHeroes("heroId=hero-10");
    ASSERT_EQ(Detail(page).heroId, "hero-10");
    const MainHeroDetailInterationCtrl& info = *Detail(page).detailCtrl;
    EXPECT_FALSE(info.menpaiText->Owner().ActiveSelf());
    EXPECT_FALSE(info.menpai->Owner().ActiveSelf());
    EXPECT_THAT(log.Errors(), ::testing::IsEmpty()) << "no sect is not a missing row";

    // Shows another hero in the same tab, so the control that has just hidden the sect must show
    // it again. The pid is passed because without it the tab would name no player.
    page.MoveInSubPage<MainHeroDetailSubPage>(true, "heroId=hero-1&pid=" + std::to_string(Player().instPlayer().id()));
    Step(20);
    EXPECT_TRUE(info.menpaiText->Owner().ActiveSelf());
    // A visible but empty label would not be enough.
    EXPECT_FALSE(info.menpaiText->GetText().empty());
}

TEST_F(HeroSubPageTest, ADetailTabNamingNoPlayerShowsEmptySlotsRatherThanTheOwnHeros) {
    UpdateData gift;
    gift.AddEquip("equip-1", 1);
    GrantThroughServer(gift);
    MainHeroSubPage& page = ShowHeroes();
    MainHeroEquipCtrl& equip = *Detail(page).equipCtrl;
    test::Tap(*app, equip.oneKeyEquipBtn->Owner());
    Step(6);
    ASSERT_FALSE(equip.equipComponents.at(0)->addEquip->ActiveSelf()) << "hero-1 wears the sword";

    // Without "pid" the player reads 0, whom the model does not hold.
    page.MoveInSubPage<MainHeroDetailSubPage>(true, "heroId=hero-1");
    Step(20);
    EXPECT_EQ(Detail(page).pid, 0);
    // The slot must look empty although hero-1 wears the sword, since the pid, not the hero's id
    // alone, decides whose equipment is shown.
    EXPECT_TRUE(equip.equipComponents.at(0)->addEquip->ActiveSelf());
    // There is nothing to offer for a player the model does not hold, so the one-key button
    // carries no red tip either.
    EXPECT_FALSE(equip.oneKeyEquipBtn->redTip->ActiveSelf());
}

TEST_F(HeroSubPageTest, AStarUpPopsTheAttributesItAdds) {
    UpdateData gift;
    gift.AddHero("hero-3", 1);
    gift.AddGood("1003", 10);
    gift.AddPlayerPropCount("coin", 10000);
    GrantThroughServer(gift);
    // The shipped heroes gain nothing of their own from a star; here hero-3's passive opens at the second star.
    const_cast<DictHeroSkillModel*>(DictDataManager::Instance().dictHeroSkill->GetModel("hero-3-p").Get())->hero_star =
        2;
    // Works the attributes out again with the changed row, so the star-up is compared with a fresh
    // starting value. At one star the passive is still closed.
    Player().GetGrowHero("hero-3")->FreshAttribute();
    MainHeroSubPage& page = ShowHeroes("heroId=hero-3");
    test::Tap(*app, page.toggles.at(1)->Owner());
    Step(20);
    auto& advance = *page.GetSubPageByKay<MainHeroAdvanceSubPage>();
    test::Tap(*app, *advance.starUpCtrl->startupBtn);
    Step(6);
    EXPECT_EQ(Player().GetGrowHero("hero-3")->instHero.starlev(), 2);
    const std::vector<std::string> toasts = Toasts();
    ASSERT_FALSE(toasts.empty());
    // The toast about gained attributes contains "增加"; other toasts may appear beside it.
    EXPECT_THAT(toasts, ::testing::Contains(::testing::HasSubstr("增加")));
}

TEST_F(HeroSubPageTest, TheFormationButtonSendsTheLineupAndTheMainHeroStays) {
    UpdateData gift;
    gift.AddHero("hero-3", 1);
    GrantThroughServer(gift);
    MainHeroSubPage& page = ShowHeroes("heroId=hero-3");
    MainHeroDetailInterationCtrl& info = *Detail(page).detailCtrl;
    EXPECT_EQ(page.currentHeroId, "hero-3");
    // hero-3 is owned but not yet in the lineup, so the mark is off before the tap.
    EXPECT_FALSE(info.selctedIamge->ActiveSelf());
    test::Tap(*app, *info.selectedBtn);
    Step(6);
    EXPECT_TRUE(info.selctedIamge->ActiveSelf());
    // The widget alone could have been switched on by the tap; the player's lineup shows that the
    // change was stored.
    EXPECT_TRUE(Player().growSimplePlayer->IsHeroExistArray("hero-3")) << "stored from the server's answer";

    // The same button on the main hero must be answered with a message, as that hero cannot leave
    // the lineup.
    page.ShowHero("hero-1");
    Step(12);
    test::Tap(*app, *info.selectedBtn);
    Step(6);
    EXPECT_THAT(Toasts(), ::testing::Contains(std::string(MainHeroDetailInterationCtrl::kMainHeroStays)));
}

}  // namespace
}  // namespace PELQ

namespace PELQ {
namespace {

class HeroSkillTabTest : public HeroSubPageTest {
protected:
    // Needs the sub-page to be on screen already; toggle 2 is the skill tab.
    MainHeroSkillSubPage& SkillTab(MainHeroSubPage& page) {
        test::Tap(*app, page.toggles.at(2)->Owner());
        Step(20);
        return *page.GetSubPageByKay<MainHeroSkillSubPage>();
    }
    // Stops at shownCount, so row objects beyond the shown ones do not enter the list. The order
    // is that of the rows on screen.
    std::vector<std::int64_t> ShownSkills(const MainHeroSkillSubPage& tab) {
        std::vector<std::int64_t> ids;
        for (int i = 0; i < tab.shownCount; ++i) ids.push_back(tab.skillItems.at(static_cast<std::size_t>(i))->gs);
        return ids;
    }
};

TEST_F(HeroSkillTabTest, OneKeyLevelsTheUnlockedSkillsUpToTheHeroAndAMoveUpSwapsTwoRowsOnceStored) {
    UpdateData gift;
    gift.AddHero("hero-3", 1);
    GrantThroughServer(gift);
    // Starts from an empty gift, or the second grant would add hero-3 again along with the
    // experience.
    gift = UpdateData();
    gift.AddHeroExp("hero-3", 2500);
    gift.AddPlayerPropCount("skill_point", 50);
    gift.AddPlayerPropCount("coin", 200000);
    GrantThroughServer(gift);
    // Read from the model, so the sums below follow the hero's real level and not a number written
    // here.
    const int heroLevel = Player().GetGrowHero("hero-3")->instHero.level();
    // At least level 3 is needed for the skills to climb more than one level, which makes the sum
    // of costs worth checking.
    ASSERT_GT(heroLevel, 2);
    MainHeroSubPage& page = ShowHeroes("heroId=hero-3");
    MainHeroSkillSubPage& tab = SkillTab(page);
    EXPECT_EQ(tab.skillPoint->PlainText(), "当前总技能点数：50") << "shown from the first show on";
    // These checks state the starting point: the page is the registered one, and its current
    // toggle and sub-page both belong to the skill tab.
    ASSERT_EQ(MainHeroSubPage::Registered(), &page);
    ASSERT_EQ(page.currentToggle.Get(), page.toggles.at(2).Get());
    ASSERT_EQ(page.CurSubPage(), &tab);
    ASSERT_GE(Player().GetGrowHero("hero-3")->skillGSs.size(), 2U);
    // The move-up needs a row to swap with the first one.
    ASSERT_GE(tab.shownCount, 2);
    for (int i = 0; i < tab.shownCount; ++i) {
        const HeroSkillItem& row = *tab.skillItems.at(static_cast<std::size_t>(i));
        if (!row.skill()->UnLocked()) {
            EXPECT_THAT(row.skillLev->PlainText(), ::testing::HasSubstr("星解锁技能"));
            EXPECT_EQ(row.skillUpCostDetail->PlainText(), "") << "a locked row names no price";
        }
    }
    Picture("hero-skill-tab");

    test::Tap(*app, *tab.oneKeyBtn);
    Step(6);
    std::int64_t spent = 0;
    for (int i = 0; i < tab.shownCount; ++i) {
        const auto skill = tab.skillItems.at(static_cast<std::size_t>(i))->skill();
        // Locked skills are not levelled by the one-key button, so they add nothing to the cost.
        if (!skill->UnLocked()) continue;
        EXPECT_EQ(skill->instSkill.level(), heroLevel) << "50 points and the coin reach the hero's level";
        // The row for a level holds the price of leaving it. At hero level 3 a skill climbs from 1
        // to 3 and pays the rows of levels 1 and 2, hence the strict "less than".
        for (int level = 1; level < heroLevel; ++level) {
            spent += DictDataManager::Instance().dictHeroSkillLev->GetModel(level)->cost_point;
        }
    }
    EXPECT_EQ(Player().skill_point(), 50 - spent);
    EXPECT_EQ(tab.skillPoint->PlainText(), "当前总技能点数：" + std::to_string(50 - spent));

    const std::vector<std::int64_t> before = ShownSkills(tab);
    // Row 1 is the second from the top, so moving it up exchanges it with row 0.
    test::Tap(*app, *tab.skillItems.at(1)->moveUpBtn);
    Step(6);
    const std::vector<std::int64_t> after = ShownSkills(tab);
    EXPECT_EQ(after[0], before[1]);
    EXPECT_EQ(after[1], before[0]);
    // Rebuilds the rows from the model. If the swap had been made on screen only, the old order
    // would come back here.
    tab.ShowHeroSkills();
    EXPECT_EQ(ShownSkills(tab), after) << "the model holds the new order";
}

}  // namespace
}  // namespace PELQ

namespace PELQ {
namespace {

// Ten points at equal weights give 10/3, rounded up to 4 each, which makes 12. The excess of 2 is
// taken one from shenfa and one from neili, leaving 3, 3 and 4. The other cases divide evenly: 8
// at weights 2:1:1 gives 4, 2 and 2, and 9 gives 3 each.
TEST(AttributePointRules, TheRecommendedSplitRoundsUpAndTakesTheExcessFromShenfaThenNeili) {
    struct Case {
        int points;
        double shenfa, neili, jingu;
        HeroAttributeAddCtrl::Split split;
    };
    const Case cases[] = {
        {10, 1, 1, 1, {3, 3, 4}},
        {8, 2, 1, 1, {4, 2, 2}},
        {9, 1, 1, 1, {3, 3, 3}},
    };
    for (const Case& c : cases) {
        const auto split = HeroAttributeAddCtrl::Recommend(c.points, c.shenfa, c.neili, c.jingu);
        // The points are printed on failure to tell which case broke.
        EXPECT_EQ(split.shenfa, c.split.shenfa) << c.points;
        EXPECT_EQ(split.neili, c.split.neili) << c.points;
        EXPECT_EQ(split.jingu, c.split.jingu) << c.points;
    }
}

class AttributeTabTest : public HeroSubPageTest {
protected:
    // Toggle 3 is the attribute tab; the sub-page must be on screen before this is called.
    MainHeroAttributeSubPage& AttributeTab(MainHeroSubPage& page) {
        test::Tap(*app, page.toggles.at(3)->Owner());
        Step(20);
        return *page.GetSubPageByKay<MainHeroAttributeSubPage>();
    }
    // Looks the hero up on each call, so a check after a server answer reads the record as it is
    // then.
    const pb::PBInstHero& Record() { return Player().GetGrowHero("hero-3")->instHero; }
};

TEST_F(AttributeTabTest, HoldingPlusRepeatsAfterHalfASecondAndAShortTapAddsOne) {
    UpdateData gift;
    gift.AddHero("hero-3", 1);
    GrantThroughServer(gift);
    MainHeroSubPage& page = ShowHeroes("heroId=hero-3");
    HeroAttributeAddCtrl& panel = *AttributeTab(page).attributeAddCtrl;
    int steps = 0;
    AttributeAddItem& row = *panel.shenfa;
    // Replaces the row's own handler with a counter, so the timing is tested without the limit
    // that the points left would set.
    row.onAdd = [&steps](AttributeAddItem&) { ++steps; };
    engine::PointerEvent event;
    WispEventListener::Get(*row.addBtn).OnPointerDown(event);
    // Feeds the time in directly, so the result does not depend on the app's clock or frame rate.
    for (int frame = 0; frame < 29; ++frame) row.HoldFor(1.0F / 30);  // 0.97 s
    EXPECT_EQ(steps, 4) << "at 0.6, 0.7, 0.8 and 0.9 s";
    // A release brings an up event and then a click. The click has to be ignored after a long
    // hold, or the player would get one point too many.
    WispEventListener::Get(*row.addBtn).OnPointerUp(event);
    WispEventListener::Get(*row.addBtn).OnPointerClick(event);
    EXPECT_EQ(steps, 4) << "no step at the release of a long hold";
    WispEventListener::Get(*row.addBtn).OnPointerDown(event);
    // Shorter than the half second that starts the repeating, so the one step has to come from the
    // release.
    row.HoldFor(0.2F);
    WispEventListener::Get(*row.addBtn).OnPointerUp(event);
    WispEventListener::Get(*row.addBtn).OnPointerClick(event);
    EXPECT_EQ(steps, 5) << "a short tap is one step";
}

TEST_F(AttributeTabTest, TheRecommendedSplitIsStoredAndAResetIsPaidOnlyWithTheRubyAtHand) {
    UpdateData gift;
    gift.AddHero("hero-3", 1);
    gift.AddPlayerExp(500);
    GrantThroughServer(gift);
    gift = UpdateData();
    gift.AddHeroExp("hero-3", 150);
    GrantThroughServer(gift);
    // The rest of the test counts on eight free points, so it stops here if the levels give
    // another number.
    ASSERT_EQ(Record().savepoint(), 8);
    MainHeroSubPage& page = ShowHeroes("heroId=hero-3");
    MainHeroAttributeSubPage& tab = AttributeTab(page);
    HeroAttributeAddCtrl& panel = *tab.attributeAddCtrl;
    EXPECT_EQ(panel.remaindePoint->PlainText(), "8");
    Picture("hero-attribute-tab");

    // The recommendation uses up the free points on the panel; the OK button stores them
    // afterwards.
    test::Tap(*app, *panel.tuijianBtn);
    Step(2);
    EXPECT_EQ(panel.remaindePoint->PlainText(), "0");
    const int split = panel.shenfa->hadSelect + panel.jingu->hadSelect + panel.neili->hadSelect;
    EXPECT_EQ(split, 8);
    // Kept before OK is pressed, as the stored value is to be compared with what the panel had
    // selected at that moment.
    const int shenfa = panel.shenfa->hadSelect;
    test::Tap(*app, *panel.okBtn);
    Step(6);
    EXPECT_EQ(Record().savepoint(), 0);
    EXPECT_EQ(Record().addshenfa(), shenfa);

    // The player has no ruby yet, so the reset must end in the toast and leave the stored points
    // alone.
    test::Tap(*app, *panel.resetBtn);
    Step(6);
    EXPECT_THAT(Toasts(), ::testing::Contains(std::string(HeroAttributeAddCtrl::kNoRuby)));
    EXPECT_EQ(dynamic_cast<YesAndNoBox*>(Pages().CurPage()), nullptr) << "and no question is asked";

    // A fresh gift again, so the hero's experience is not granted a second time.
    gift = UpdateData();
    gift.AddPlayerPropCount("ruby", 100);
    GrantThroughServer(gift);
    test::Tap(*app, *panel.resetBtn);
    Step(12);
    auto* box = dynamic_cast<YesAndNoBox*>(Pages().CurPage());
    ASSERT_NE(box, nullptr) << "the question is asked";
    EXPECT_EQ(box->m_Content->GetText(), HeroAttributeAddCtrl::kResetQuestion);
    // Answers yes by calling the box's handler directly.
    box->YesClick(box->Owner());
    Step(12);
    // The eight points are free again, and the ruby falls from 100 to 0, so one reset costs
    // exactly 100.
    EXPECT_EQ(Record().savepoint(), 8);
    EXPECT_EQ(Record().addshenfa(), 0);
    EXPECT_EQ(Player().ruby(), 0);
}

}  // namespace
}  // namespace PELQ

namespace PELQ {
namespace {

// Adds nothing to the base; it gives these tests a suite name of their own.
class CelebrationTest : public test::ScreenFixture {};

TEST_F(CelebrationTest, EveryEffectOfSummonStarAndLevelIsFoundAndPlaysItsFrames) {
    for (const char* url : {"effect/ui_gongxijuexing", "effect/mf_huodexinyingxiong_texiao", "effect/ui_gongxishengxin",
                            "effect/ui_shengjiechenggong", "effect/ui_gongxishengji"}) {
        engine::GameObject* effect = UIBoxManager::Instance().CreatePopUIParticle(url);
        // A fatal check, since the next lines use the effect. The url is printed to tell which one
        // could not be found.
        ASSERT_NE(effect, nullptr) << url;
        Step(2);
        const auto frames = effect->GetInChildren<engine::FrameAnimation>();
        ASSERT_TRUE(frames) << url;
        // A component without frames would count as found and still show nothing.
        EXPECT_GT(frames->FrameCount(), 0) << url;
    }
}

}  // namespace
}  // namespace PELQ

namespace PELQ {
namespace {

// One window shape: a name for test and picture names, and a size in pixels.
struct HeroShape {
    const char* name;
    int width;
    int height;
};

/// The hero tabs in a real window of each shape the game must fit.
class HeroShapesTest : public test::ScreenFixture, public ::testing::WithParamInterface<HeroShape> {
protected:
    // The size goes to the base constructor, so the window has its shape before any page is
    // opened.
    HeroShapesTest() : ScreenFixture(GetParam().width, GetParam().height) {}
};

TEST_P(HeroShapesTest, EveryHeroTabIsPictured) {
    auto* home = dynamic_cast<MainPage*>(Pages().OpenPage("MainPage", ""));
    ASSERT_NE(home, nullptr);
    Step(12);
    home->ShowHeroSub();
    Step(20);
    MainHeroSubPage& page = *home->GetSubPageByKay<MainHeroSubPage>();
    // In the order of the toggles, as the loop uses one index for both. The closed fifth tab is
    // left out.
    const char* tabs[] = {"detail", "advance", "skill", "attribute"};
    for (int i = 0; i < 4; ++i) {
        test::Tap(*app, page.toggles.at(static_cast<std::size_t>(i))->Owner());
        Step(20);
        // Makes sure the tap reached its tab in this shape; otherwise the picture would show a
        // different tab than its name says.
        EXPECT_EQ(page.currentToggle.Get(), page.toggles.at(static_cast<std::size_t>(i)).Get()) << tabs[i];
        // The shape is part of the name, as in "hero-detail-TallPhone", so the three runs do not
        // overwrite each other's pictures.
        Picture(std::string("hero-") + tabs[i] + "-" + GetParam().name);
    }
}

// The name generator puts the shape's name into the test name in place of an index. GoogleTest
// accepts only letters, digits and underscores there, and the names must differ from one another.
INSTANTIATE_TEST_SUITE_P(Shapes, HeroShapesTest,
                         ::testing::Values(HeroShape{"NineBySixteen", 540, 960}, HeroShape{"TallPhone", 540, 1170},
                                           HeroShape{"ThreeByFour", 720, 960}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace PELQ
