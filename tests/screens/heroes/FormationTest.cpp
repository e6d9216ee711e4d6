/*
 * Tests the pages that arrange a lineup of six positions, with real pointer events for the drags.
 * The formation page edits its own copy, hero_array, where an empty string is an empty position,
 * and hands it over only when it closes. Its formationType option picks the lineup: the player's
 * own by default, the sky tower's for 1, and one given in the options for 2. The exchange page
 * works differently: it writes the player's lineup on this device at each effective drop and sends
 * nothing. The last tests only take pictures of the formation page in several window shapes.
 */
#include <gmock/gmock.h>

#include "data/DictDataManager.h"
#include "data/HeroTables.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/SpriteImage.h"
#include "engine/widgets/Text.h"
#include "model/GrowSimplePlayer.h"
#include "screens/heroes/formation/DropHeroItem.h"
#include "screens/heroes/formation/ExchangeFormationPage.h"
#include "screens/heroes/formation/HeroPosCtrl.h"
#include "screens/heroes/formation/SetFormationPage.h"
#include "screens/heroes/formation/SetHeroEmptyCtrl.h"
#include "screens/heroes/formation/SetHeroPosCtrl.h"
#include "screens/heroes/herosub/MainHeroCollectCtrl.h"
#include "screens/heroes/herosub/SelectHeroItem.h"
#include "tests/screens/support/ScreenFixture.h"
#include "tests/ui/support/Taps.h"

namespace PELQ {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

/// The formation page over the home page, as the hero sub-page or the sky tower opens it. The new player owns
/// hero-1 (the main hero) and hero-2, who stand in the first two positions; hero-3 is granted.
class FormationPageTest : public test::ScreenFixture {
protected:
    FormationPageTest() {
        Pages().OpenPage("MainPage", "");
        Step(12);
        UpdateData gift;
        gift.AddHero("hero-3", 1);
        GrantThroughServer(gift);
    }
    // An empty option string opens the player's own lineup. The steps let the slots and the strip
    // settle, since the drags aim at where objects stand on the screen.
    SetFormationPage& Open(const std::string& options = "") {
        auto* page = dynamic_cast<SetFormationPage*>(Pages().OpenPage("SetFormationPage", options));
        EXPECT_NE(page, nullptr);
        Step(20);
        return *page;
    }
    DropHeroItem& Slot(SetFormationPage& page, int index) { return *page.setHeroPosCtrl->Slot(index); }
    // Looks up the strip's cell by hero id, so the hero must be one the player owns.
    SelectHeroItem& Cell(SetFormationPage& page, const std::string& heroId) {
        return *page.heroCollectCtrl->GetHero(heroId);
    }
    /// A real press, drag and release from the centre of one object to the centre of another.
    void DragTo(const engine::GameObject& from, const engine::GameObject& to) {
        // Both points are taken before the press, so the target is where the object stood before
        // the drag changed anything.
        const engine::Vec2 start = test::PixelCentre(*app, from);
        const engine::Vec2 end = test::PixelCentre(*app, to);
        test::Press(*app, start, engine::InputKind::PointerDown);
        // Moves in eighths of the way, from 1/8 to 8/8, so the last move already lies on the
        // target and the release happens without a jump.
        for (int step = 1; step <= 8; ++step) {
            const float f = static_cast<float>(step) / 8.0F;
            test::Press(*app, {start.x + (end.x - start.x) * f, start.y + (end.y - start.y) * f},
                        engine::InputKind::PointerMove);
        }
        test::Press(*app, end, engine::InputKind::PointerUp);
        Step(2);
    }
};

TEST_F(FormationPageTest, HeroesDraggedFromTheStripAndBetweenSlotsNeverStandTwiceAndTheMainHeroStays) {
    SetFormationPage& page = Open();
    // The lineup always has six entries; the two heroes of a new player stand in the first two.
    EXPECT_THAT(page.hero_array, ElementsAre("hero-1", "hero-2", "", "", "", ""));
    EXPECT_FALSE(page.selectHero->Owner().ActiveSelf());
    EXPECT_EQ(Slot(page, 0).Owner().Name(), "0");
    EXPECT_EQ(Slot(page, 5).Owner().Name(), "5");
    EXPECT_TRUE(Slot(page, 0).dropHeroItem->Owner().ActiveSelf());
    EXPECT_FALSE(Slot(page, 2).dropHeroItem->Owner().ActiveSelf());

    // From the strip onto an empty slot, then that slot onto the main hero's: the two exchange places.
    DragTo(Cell(page, "hero-3").Owner(), Slot(page, 2).Owner());
    EXPECT_THAT(page.hero_array, ElementsAre("hero-1", "hero-2", "hero-3", "", "", ""));
    EXPECT_FALSE(page.selectHero->Owner().ActiveSelf()) << "the dragged picture goes at the release";
    // Moving the main hero to another position is allowed, as here from 0 to 2; only leaving the
    // lineup is not.
    DragTo(Slot(page, 2).Owner(), Slot(page, 0).Owner());
    EXPECT_THAT(page.hero_array, ElementsAre("hero-3", "hero-2", "hero-1", "", "", ""));

    // A strip hero already standing exchanges instead of standing twice.
    DragTo(Cell(page, "hero-2").Owner(), Slot(page, 4).Owner());
    // hero-2 came from the strip but already stood in position 1. Position 4 was empty, so the
    // exchange leaves position 1 empty.
    EXPECT_THAT(page.hero_array, ElementsAre("hero-3", "", "hero-1", "", "hero-2", ""));

    // A hero from outside may not take the main hero's place, nor may the main hero leave.
    page.OnCancle("hero-2");
    EXPECT_THAT(page.hero_array, ElementsAre("hero-3", "", "hero-1", "", "", ""));
    // OnCancle has just taken hero-2 out of the lineup, so this drag comes from outside. Accepting
    // it would push hero-1 out of position 2, so it must be refused.
    DragTo(Cell(page, "hero-2").Owner(), Slot(page, 2).Owner());
    // Dropping onto the empty control is how a hero is removed from the lineup, which the main
    // hero has to resist here.
    DragTo(Slot(page, 2).Owner(), page.setHeroEmptyCtrl->Owner());
    EXPECT_THAT(page.hero_array, ElementsAre("hero-3", "", "hero-1", "", "", ""));
    EXPECT_THAT(Toasts(), Contains(std::string(SetFormationPage::kMainHeroStays)));
    Picture("formation-normal");

    // The close control saves; the lineup is the server's from then on.
    test::Tap(*app, *page.Owner().Find("bk/closeBtn"));
    Step(20);
    EXPECT_NE(Pages().CurPage(), &page);
    // Compared in the model, which shows that the save went through and not just that the page
    // closed.
    EXPECT_THAT(GrowFun::Ins().GetPlayerHeroArrays(), ElementsAre("hero-3", "", "hero-1", "", "", ""));
}

TEST_F(FormationPageTest, ASaveThatFailsLeavesThePageOpenToPressAgain) {
    SetFormationPage& page = Open();
    DragTo(Cell(page, "hero-3").Owner(), Slot(page, 5).Owner());
    // With the channel down the save gets no success, and the page may not close, because its copy
    // is the only place that holds the new lineup.
    channel->down = true;
    test::Tap(*app, *page.Owner().Find("bk/closeBtn"));
    Step(20);
    EXPECT_EQ(Pages().CurPage(), &page);
    // The edit is still in hero_array, so pressing again once the channel is back saves the same
    // lineup without another drag.
    EXPECT_THAT(page.hero_array, ElementsAre("hero-1", "hero-2", "", "", "", "hero-3"));
    channel->down = false;
    test::Tap(*app, *page.Owner().Find("bk/closeBtn"));
    Step(20);
    EXPECT_NE(Pages().CurPage(), &page);
    EXPECT_THAT(GrowFun::Ins().GetPlayerHeroArrays(), ElementsAre("hero-1", "hero-2", "", "", "", "hero-3"));
}

TEST_F(FormationPageTest, AStoredHeroNoLongerOwnedReadsAsAnEmptySlotAndIsNotSavedAgain) {
    // hero-5 stands in the lineup but was dismantled: the record still names it.
    GrowFun::Ins().SetPlayerHeroArrays({"hero-1", "hero-5", "hero-2", "", "", ""});
    // Makes sure the premise holds: the id stands in the lineup while the model has no such hero.
    ASSERT_FALSE(Player().GetGrowHero("hero-5"));
    SetFormationPage& page = Open();
    // The unknown hero leaves a gap and the others keep their places; hero-2 does not move up into
    // position 1.
    EXPECT_THAT(page.hero_array, ElementsAre("hero-1", "", "hero-2", "", "", ""));
    EXPECT_FALSE(Slot(page, 1).dropHeroItem->Owner().ActiveSelf());
    // Closing saves hero_array as it was read, so the stale id is gone from the record even though
    // nobody dragged anything.
    page.BeforeClose();
    Step(20);
    EXPECT_THAT(GrowFun::Ins().GetPlayerHeroArrays(), ElementsAre("hero-1", "", "hero-2", "", "", ""));
}

TEST_F(FormationPageTest, TheSkyTowerLineupShowsWhatLifeEachHeroCarriesAndMayBeEmptied) {
    // The life a hero carries is kept under a key ending in the hero's id. 0.0 marks hero-2 as
    // fallen, while hero-3 has no entry and counts as full.
    Player().growSimplePlayer->tianji_battle_boss_dict().Set("player_hero_idhero-2", 0.0);
    SetFormationPage& page = Open("formationType=1");
    EXPECT_EQ(page.formationExchangeType, SetFormationPage::FormationExchangeType::Tianji);
    // This lineup is separate from the player's own, so it starts empty although two heroes stand
    // in the other.
    EXPECT_THAT(page.hero_array, ElementsAre("", "", "", "", "", ""));
    SelectHeroItem& fresh = Cell(page, "hero-3");
    EXPECT_EQ(fresh.hpRemained->GetText(), "100%");
    EXPECT_FLOAT_EQ(fresh.slider->Value(), 1.0F);
    SelectHeroItem& fallen = Cell(page, "hero-2");
    EXPECT_EQ(fallen.hpRemained->GetText(), "0.00%");
    EXPECT_FLOAT_EQ(fallen.slider->Value(), 0.0F);
    // A fallen hero's icon is coloured black.
    EXPECT_EQ(fallen.icon->GetColor(), (engine::Color{0, 0, 0, 1}));
    Picture("formation-tianji");

    // Two placed are there when the page opens again; the main hero may leave this lineup.
    DragTo(Cell(page, "hero-1").Owner(), Slot(page, 0).Owner());
    DragTo(Cell(page, "hero-3").Owner(), Slot(page, 2).Owner());
    page.BeforeClose();
    Step(20);
    EXPECT_NE(Pages().CurPage(), &page);
    // Each position is written as index, colon, id and a closing #, including the empty ones, so
    // the text always holds six entries.
    EXPECT_EQ(GrowFun::Ins().GetStringPropValByPropEnum("tianji_hero_array"), "0:hero-1#1:#2:hero-3#3:#4:#5:#");
    SetFormationPage& again = Open("formationType=1");
    EXPECT_THAT(again.hero_array, ElementsAre("hero-1", "", "hero-3", "", "", ""));
    // hero-1 may be removed here; the rule that the main hero stays belongs to the player's own
    // lineup.
    DragTo(Slot(again, 0).Owner(), again.setHeroEmptyCtrl->Owner());
    DragTo(Slot(again, 2).Owner(), again.setHeroEmptyCtrl->Owner());
    again.BeforeClose();
    Step(20);
    // An emptied lineup is still stored as six entries without ids, and the opening below must
    // read that as six empty positions.
    EXPECT_EQ(GrowFun::Ins().GetStringPropValByPropEnum("tianji_hero_array"), "0:#1:#2:#3:#4:#5:#");
    EXPECT_THAT(Open("formationType=1").hero_array, ElementsAre("", "", "", "", "", ""));
}

TEST_F(FormationPageTest, AGivenLineupOpensOnlyItsCountOfSlotsAndMaskedSlotsAreNeverSearched) {
    // A first opening leaves hero-3 in slot 4; the next, of two slots, masks that slot with the id still on it.
    SetFormationPage& page = Open(
        "formationType=2&formationGuajiMaxArrayCount=6&formationGuajiArray=hero-5#hero-6#"
        "hero-7#hero-8#hero-3");
    // The ids in the option are separated by # and fill the slots in order, so the fifth one lands
    // in slot 4.
    EXPECT_EQ(Slot(page, 4).heroId, "hero-3");
    Pages().ClosePage(&page);
    Step(20);
    // The page object must be the same one. Only then does slot 4 still carry hero-3 from the
    // first opening, which is the case this test is about.
    ASSERT_EQ(&Open("formationType=2&formationGuajiMaxArrayCount=2&formationGuajiArray=hero-3"), &page);
    // Six entries remain even though only two slots are open; the masked ones count as empty.
    EXPECT_THAT(page.hero_array, ElementsAre("hero-3", "", "", "", "", ""));
    EXPECT_EQ(page.setHeroPosCtrl->openSize, 2);
    EXPECT_FALSE(Slot(page, 4).dropHeroItem->Owner().ActiveSelf());
    EXPECT_FALSE(Slot(page, 4).onDrop) << "a masked slot answers nothing";

    // The open slot is the one the removal empties and the one a drop exchanges with.
    DragTo(Slot(page, 0).Owner(), Slot(page, 1).Owner());
    // hero-3 is now on slot 0 and, as a leftover, on masked slot 4. A search that included slot 4
    // could exchange the wrong one, so the result shows that only open slots were looked at.
    EXPECT_THAT(page.hero_array, ElementsAre("", "hero-3", "", "", "", ""));
    page.OnCancle("hero-3");
    EXPECT_THAT(page.hero_array, ElementsAre("", "", "", "", "", ""));

    // Nothing is stored for a given lineup, and the page closes once the server has answered.
    page.BeforeClose();
    Step(20);
    EXPECT_NE(Pages().CurPage(), &page);
}

/// The lineup page that rearranges the player's lineup on this device alone.
class ExchangeFormationTest : public FormationPageTest {
protected:
    ExchangeFormationPage& OpenExchange() {
        auto* page = dynamic_cast<ExchangeFormationPage*>(Pages().OpenPage("ExchangeFormationPage", ""));
        EXPECT_NE(page, nullptr);
        Step(20);
        return *page;
    }
    // The counterpart of Slot() for the exchange page, which keeps its positions in posCtrl.
    DropHeroItem& At(ExchangeFormationPage& page, int index) { return *page.posCtrl->Slot(index); }
};

TEST_F(ExchangeFormationTest, ADropSwapsWithAnOccupiedPositionOrMovesToAnEmptyOneAndSendsNothing) {
    // Read after the fixture's own grant, and compared once at the end, so it covers all the drops
    // below.
    const int sent = channel->sent;
    struct Case {
        int to;
        std::vector<std::string> lineup;
    };
    // hero-1 is dropped from position 0 onto an occupied position, an empty one and its own. The
    // first swaps, the second leaves position 0 empty, and the last changes nothing.
    for (const Case& c : {Case{1, {"hero-2", "hero-1", "", "", "", ""}}, Case{4, {"", "hero-2", "", "", "hero-1", ""}},
                          Case{0, {"hero-1", "hero-2", "", "", "", ""}}}) {
        // A drop changes the stored lineup at once, so each round has to put the starting lineup
        // back before it opens the page.
        GrowFun::Ins().SetPlayerHeroArrays({"hero-1", "hero-2", "", "", "", ""});
        ExchangeFormationPage& page = OpenExchange();
        DragTo(At(page, 0).Owner(), At(page, c.to).Owner());
        EXPECT_EQ(GrowFun::Ins().GetPlayerHeroArrays(), c.lineup) << "onto position " << c.to;
        EXPECT_EQ(At(page, c.to).heroId, "hero-1");
        Pages().ClosePage(&page);
        Step(20);
    }
    EXPECT_EQ(channel->sent, sent);
}

TEST_F(ExchangeFormationTest, BareNumbersReadAsHeroIdsAndTheLineupIsWrittenBackAsSixIds) {
    pb::PBInstPlayer record = Player().instPlayer();
    // Two entries only, closed by & like the stored form: the bare 3 has to be read as hero-3, and
    // the missing four positions as empty.
    record.set_heroarray("3&hero-7&");
    Player().growSimplePlayer->Update(record);
    ExchangeFormationPage& page = OpenExchange();
    EXPECT_EQ(At(page, 0).heroId, "hero-3");
    EXPECT_EQ(At(page, 1).heroId, "hero-7");
    EXPECT_EQ(At(page, 2).heroId, "");
    DragTo(At(page, 1).Owner(), At(page, 5).Owner());
    // All six positions are written, each followed by &. hero-3 gives one, the four empty
    // positions give four more, and hero-7 closes with the last.
    EXPECT_EQ(Player().instPlayer().heroarray(), "hero-3&&&&&hero-7&");
}

TEST_F(ExchangeFormationTest, TheDraggedHeroLeavesItsPositionUntilTheReleaseAndAnEmptyPositionMovesNothing) {
    ExchangeFormationPage& page = OpenExchange();
    const engine::Vec2 start = test::PixelCentre(*app, At(page, 0).Owner());
    const engine::Vec2 end = test::PixelCentre(*app, At(page, 3).Owner());
    // The drag is played by hand and not with DragTo, because the state between press and release
    // is what is being looked at.
    test::Press(*app, start, engine::InputKind::PointerDown);
    test::Press(*app, {(start.x + end.x) / 2, (start.y + end.y) / 2}, engine::InputKind::PointerMove);
    EXPECT_FALSE(At(page, 0).dropHeroItem->Owner().ActiveSelf());
    EXPECT_TRUE(page.selectHero->Owner().ActiveSelf());
    Picture("exchange-formation-dragging");
    // Let go halfway, so hero-1 has to appear in position 0 again and the dragged picture has to
    // vanish.
    test::Press(*app, {(start.x + end.x) / 2, (start.y + end.y) / 2}, engine::InputKind::PointerUp);
    Step(2);
    EXPECT_TRUE(At(page, 0).dropHeroItem->Owner().ActiveSelf());
    EXPECT_FALSE(page.selectHero->Owner().ActiveSelf());

    // Position 2 is empty, so there is no hero to drag. Were this treated as an exchange, hero-2
    // would move to position 2.
    DragTo(At(page, 2).Owner(), At(page, 1).Owner());
    EXPECT_THAT(GrowFun::Ins().GetPlayerHeroArrays(), ElementsAre("hero-1", "hero-2", "", "", "", ""));
}

/// The formation page in a real window of each shape the game must fit.
struct FormationShape {
    // Used in the picture's name and as the test's suffix. GoogleTest allows only letters, digits
    // and underscores there, so the ratio is spelled out in words.
    const char* name;
    int width;
    int height;
};

class FormationShapesTest : public test::ScreenFixture, public ::testing::WithParamInterface<FormationShape> {
protected:
    // The window size has to reach the base fixture's constructor, because that is where the app
    // is built.
    FormationShapesTest() : ScreenFixture(GetParam().width, GetParam().height) {}
};

// Asserts only that the page opens in both kinds; whether the layout fits is to be judged from the
// pictures.
TEST_P(FormationShapesTest, TheFormationPageIsPictured) {
    UpdateData gift;
    for (const char* hero : {"hero-3", "hero-5", "hero-9", "hero-12", "hero-18"}) gift.AddHero(hero, 1);
    GrantThroughServer(gift);
    ASSERT_NE(Pages().OpenPage("SetFormationPage", ""), nullptr);
    Step(30);
    Picture(std::string("formation-") + GetParam().name);
    // Closed before the second opening, which asks for the sky tower's lineup under the same page
    // name.
    Pages().ClosePage(Pages().GetPage("SetFormationPage"));
    Step(20);
    ASSERT_NE(Pages().OpenPage("SetFormationPage", "formationType=1"), nullptr);
    Step(30);
    Picture(std::string("formation-tianji-") + GetParam().name);
}

// 540 by 960 is 9:16, 540 by 1170 is taller at the same width, and 720 by 960 is 3:4. The function
// at the end names each run after its shape instead of a number, so the names must stay distinct.
INSTANTIATE_TEST_SUITE_P(Shapes, FormationShapesTest,
                         ::testing::Values(FormationShape{"NineBySixteen", 540, 960},
                                           FormationShape{"TallPhone", 540, 1170},
                                           FormationShape{"ThreeByFour", 720, 960}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace PELQ
