/*
 * Drives the dismantling page through its tabs: heroes, equipment, fragments and the building of
 * new pieces. Each dismantling tab has slots that are filled by the panel itself or from a
 * selection page, and a button that turns their contents into a player value. The tests note that
 * value before the tap and compare the gain afterwards, together with the toasts and what the
 * slots then show. Several of them also watch the channel's count of sent requests, since a busy
 * or broken channel must not lead to repeated ones. The building tab keeps its drawn candidate in
 * a player record, which outlives the closing of the page.
 */
#include <gmock/gmock.h>

#include "data/DictDataManager.h"
#include "data/GoodTables.h"
#include "engine/widgets/Text.h"
#include "model/GrowEquip.h"
#include "model/GrowGood.h"
#include "model/GrowHero.h"
#include "model/GrowPlayerProp.h"
#include "screens/common/PooledList.h"
#include "screens/heroes/bag/BagItemComponent.h"
#include "screens/heroes/bag/GrowRewardSubComponent.h"
#include "screens/heroes/dismantle/CostItemPage.h"
#include "screens/heroes/dismantle/EquipBuildCtrl.h"
#include "screens/heroes/dismantle/EquipCostCtrl.h"
#include "screens/heroes/dismantle/GoodCostCtrl.h"
#include "screens/heroes/dismantle/HeroCostCtrl.h"
#include "screens/heroes/dismantle/SelectCostItemPage.h"
#include "screens/main/home/MainPage.h"
#include "tests/screens/support/ScreenFixture.h"
#include "tests/ui/support/Taps.h"
#include "ui/widgets/ToggleGroupComponents.h"

namespace PELQ {
namespace {

/// The dismantling page over the home page, as the function menu's button opens it.
class DismantleTest : public test::ScreenFixture {
protected:
    // The dismantling page lies over the home page, so that one is opened first and given time to
    // settle.
    DismantleTest() {
        Pages().OpenPage("MainPage", "");
        Step(12);
    }
    // The type names the tab to start on, such as "hero" or "build_equip". The page is looked up
    // by name after the steps, so it is found even if another page lies on top.
    CostItemPage& Open(const std::string& openType) {
        Pages().OpenPage("CostItemPage", "openType=" + openType);
        Step(12);
        auto* page = dynamic_cast<CostItemPage*>(Pages().GetPage("CostItemPage"));
        EXPECT_NE(page, nullptr);
        return *page;
    }
    // Looked up anew at each call, because the selection page is opened and closed several times
    // within a test.
    SelectCostItemPage* Selection() { return dynamic_cast<SelectCostItemPage*>(Pages().GetPage("SelectCostItemPage")); }
    void Grant(const std::function<void(UpdateData&)>& fill) {
        UpdateData gift;
        fill(gift);
        GrantThroughServer(gift);
    }
    // Lists the filled slots in slot order and leaves out those whose cell is inactive. Equipment
    // is given by its uid, since several pieces share one table id; for the others the hero id and
    // the good id are joined, of which one is empty, so "hero-9" or "1009" comes out.
    static std::vector<std::string> Shown(const CostSlotsCtrl& panel) {
        std::vector<std::string> shown;
        for (const auto& slot : panel.equipCostSolts) {
            const BagItemComponent& cell = *slot->bagItem;
            if (!cell.Owner().ActiveSelf()) continue;
            shown.push_back(cell.equipUid > 0 ? std::to_string(cell.equipUid) : cell.heroId + cell.goodId);
        }
        return shown;
    }
    /// Taps the grid's cells of these ids on the selection page, then confirms.
    void Choose(const std::vector<std::string>& ids) {
        SelectCostItemPage* selection = Selection();
        ASSERT_NE(selection, nullptr);
        for (const std::string& id : ids) {
            BagItemComponent* found = nullptr;
            // An id may be a hero, a good or a uid written as a number, so one helper serves the
            // three kinds of tab. Only cells now in use are visited, not spare ones kept in the
            // pool.
            PooledList::EachShown(selection->subSelectItemsComponent->pool, [&](BagItemComponent& cell) {
                if (cell.heroId == id || cell.goodId == id || std::to_string(cell.equipUid) == id) found = &cell;
            });
            // A missing cell leaves the helper before the confirm button is tapped, so no partial
            // choice is placed.
            ASSERT_NE(found, nullptr) << id;
            test::Tap(*app, found->Owner());
            Step(2);
        }
        test::Tap(*app, *selection->sureClickBtn);
        Step(12);
    }
};

TEST_F(DismantleTest, ChosenHeroesAreDismantledAndForgottenOnceGone) {
    Grant([](UpdateData& gift) {
        gift.AddHero("hero-9", 1);
        gift.AddHero("hero-10", 1);
    });
    CostItemPage& page = Open("hero");
    HeroCostCtrl& heroes = *page.heroCostCtrl;
    EXPECT_TRUE(heroes.Owner().ActiveSelf());
    EXPECT_TRUE(Shown(heroes).empty()) << "no hero is low enough to fill by itself";
    test::Tap(*app, *heroes.equipCostSolts[0]->addBtn);
    Step(12);
    ASSERT_NE(Selection(), nullptr);
    std::vector<std::string> listed;
    PooledList::EachShown(Selection()->subSelectItemsComponent->pool,
                          [&](BagItemComponent& cell) { listed.push_back(cell.heroId); });
    // The order of the list is not part of the rule; what counts is that these two are there and
    // no hero of the lineup is.
    EXPECT_THAT(listed, ::testing::UnorderedElementsAre("hero-9", "hero-10")) << "the lineup stays out";
    Choose({"hero-9", "hero-10"});
    EXPECT_THAT(Shown(heroes), ::testing::ElementsAre("hero-9", "hero-10"));
    // Taken just before the dismantling, so the toast and the stored value are held to the same
    // gain of 40 for the two heroes.
    const std::int64_t soul = Player().hero_val();

    test::Tap(*app, *heroes.costEquipBtn);
    Step(6);
    EXPECT_THAT(Toasts(), ::testing::Contains(std::string("获得炼魂值：40")));
    EXPECT_EQ(Player().hero_val(), soul + 40);
    EXPECT_FALSE(Player().GetGrowHero("hero-9"));

    // The stored choice names heroes that are gone: another tab and back places nothing and throws nothing.
    test::Tap(*app, page.toggleGroupComponent->toggles.at(2)->Owner());
    Step(6);
    test::Tap(*app, page.toggleGroupComponent->toggles.at(0)->Owner());
    Step(6);
    EXPECT_TRUE(Shown(heroes).empty());
    // The page keeps the chosen items by open type, apart from the slots. That list has to be
    // emptied too, or the next showing would look for the heroes again.
    EXPECT_TRUE(page.selectedItemList.At("hero").empty());
}

TEST_F(DismantleTest, EquipmentFillsByItselfBelowTheTopQualitiesAndRefillsAfterADismantle) {
    Grant([](UpdateData& gift) {
        // Ten pieces against eight slots leave two for the refill. The equip-3 is there to be
        // passed over, as its quality is too high to be filled in unasked.
        gift.AddEquip("equip-24", 10);
        gift.AddEquip("equip-3", 1);
    });
    CostItemPage& page = Open("equip");
    EquipCostCtrl& equip = *page.equipCostCtrl;
    std::vector<std::string> shown = Shown(equip);
    ASSERT_EQ(shown.size(), 8U);
    for (const std::string& uid : shown) {
        // The slots give uids as text, so each is turned back into a number to find the piece and
        // its table id.
        EXPECT_EQ(Player().GetGrowEquipByUid(std::stoll(uid))->instEquip.equipid(), "equip-24");
    }
    Picture("dismantle-equipment");
    const std::int64_t essence = Player().equip_val();
    test::Tap(*app, *equip.costEquipBtn);
    Step(6);
    // Eight pieces at 36 each give 288.
    EXPECT_EQ(Player().equip_val(), essence + 8 * 36);
    EXPECT_THAT(Toasts(), ::testing::Contains(::testing::HasSubstr("炼器值")));
    EXPECT_THAT(Toasts(), ::testing::Contains(::testing::HasSubstr("铜钱")));
    // Ten less eight. A third entry would mean that the equip-3 had been put in after all.
    EXPECT_EQ(Shown(equip).size(), 2U) << "what is left";
}

TEST_F(DismantleTest, ADismantleAskedWhileAnotherRequestIsOnItsWayGoesOutOnceAfterIt) {
    Grant([](UpdateData& gift) { gift.AddEquip("equip-24", 10); });
    CostItemPage& page = Open("equip");
    EquipCostCtrl& equip = *page.equipCostCtrl;
    const std::int64_t essence = Player().equip_val();
    // An idle fight's result on its way: the channel takes one request at a time.
    ASSERT_TRUE(
        GrowNet::PushSyncInstData(std::make_shared<pb::CSSyncInstData>(), CSMessageType::Normal, nullptr, false));
    // Counted after the blocking request, so that one is not part of the difference checked below.
    const int sent = channel->sent;
    // No frame is stepped between the two taps, so both meet the busy channel. The first is kept
    // until it is free, and the second must not queue another dismantling.
    test::Tap(*app, *equip.costEquipBtn);
    test::Tap(*app, *equip.costEquipBtn);
    EXPECT_EQ(channel->sent, sent) << "nothing is refused while the channel is busy";
    Step(12);
    EXPECT_EQ(channel->sent, sent + 1) << "the second tap is dropped, not made after the first";
    // The gain is again that of eight pieces. A second dismantling would also have taken the two
    // refilled ones and left the slots empty.
    EXPECT_EQ(Player().equip_val(), essence + 8 * 36);
    EXPECT_EQ(Shown(equip).size(), 2U);
}

TEST_F(DismantleTest, AFragmentIsWorthItsHerosShareOrItsQuality) {
    const DictGood& goods = *DictDataManager::Instance().dictGood;
    // These are values for one fragment. The next test relies on two of them: 25 of "1009" at 2
    // give 50, and 3 of "26" at 4 give 12.
    const std::pair<const char*, std::int64_t> cases[] = {
        {"1009", 2}, {"1010", 2}, {"1011", 2}, {"1001", 1}, {"2001", 1}, {"2006", 1}, {"26", 4},
    };
    for (const auto& [id, value] : cases) EXPECT_EQ(GoodCostCtrl::FragmentValue(*goods.GetModel(id)), value) << id;
}

TEST_F(DismantleTest, ChosenFragmentsAreDismantledWholeAndNothingFillsByItself) {
    Grant([](UpdateData& gift) {
        gift.AddGood("1009", 25);
        gift.AddGood("26", 3);
    });
    CostItemPage& page = Open("good_hero_suit");
    GoodCostCtrl& fragments = *page.goodCostCtrl;
    EXPECT_TRUE(Shown(fragments).empty());
    test::Tap(*app, *fragments.equipCostSolts[0]->addBtn);
    Step(12);
    ASSERT_NE(Selection(), nullptr);
    EXPECT_EQ(Selection()->selectType, "good_hero_suit");
    // One tap on the cell takes the whole stack; no amount is asked for.
    Choose({"1009"});
    EXPECT_THAT(Shown(fragments), ::testing::ElementsAre("1009"));
    const std::int64_t soul = Player().hero_val();
    test::Tap(*app, *fragments.costEquipBtn);
    Step(6);
    EXPECT_THAT(Toasts(), ::testing::Contains(std::string("获得炼魂值：50")));
    EXPECT_EQ(Player().hero_val(), soul + 50);
    // The record stays in the model with a count of 0, so it can still be read here after the
    // stack is gone.
    EXPECT_EQ(Player().GetGrowGood("1009")->instGood.goodnum(), 0);
    // Counts the dismantling once, not the 25 fragments that went into it.
    EXPECT_EQ(Player().GetGrowPropByPropEnum("resolve_hero_chip_count")->totalCount(), 1);
    EXPECT_TRUE(Shown(fragments).empty());

    // A selection closed without confirming gives the slots back as they were.
    test::Tap(*app, page.toggleGroupComponent->toggles.at(5)->Owner());
    Step(6);
    test::Tap(*app, *fragments.equipCostSolts[0]->addBtn);
    Step(12);
    Choose({"26"});
    // Opened from the second slot while the first holds "26", then closed without confirming. The
    // first slot has to keep its content, and it is still there to be dismantled afterwards.
    test::Tap(*app, *fragments.equipCostSolts[1]->addBtn);
    Step(12);
    Selection()->Close();
    Step(12);
    EXPECT_THAT(Shown(fragments), ::testing::ElementsAre("26"));
    const std::int64_t essence = Player().equip_val();
    test::Tap(*app, *fragments.costEquipBtn);
    Step(6);
    // Three fragments at 4 each. This kind pays into the equipment value, while the hero's
    // fragments above paid into the soul value.
    EXPECT_EQ(Player().equip_val(), essence + 12);
}

TEST_F(DismantleTest, TheBuildingTabDrawsOnceFreeAndARefusedDrawIsNotRepeatedUnderClosingBoxes) {
    // Set before the page is opened, because opening the building tab already tries to draw.
    channel->down = true;
    CostItemPage& page = Open("build_equip");
    EquipBuildCtrl& build = *page.equipBuildCtrl;
    EXPECT_TRUE(build.Owner().ActiveSelf());
    EXPECT_TRUE(EquipBuildCtrl::Candidate().empty());
    // Taken after the failed draw on opening, so a new attempt in any of the three rounds would
    // show as a difference.
    const int sent = channel->sent;
    // Whatever closes over the page shows the tab again; the refused draw waits for a new opening.
    for (int i = 0; i < 3; ++i) {
        Pages().OpenPage("ItemDetailPage", "classId=player&propId=coin&objId=");
        Step(6);
        Pages().ClosePage(Pages().GetPage("ItemDetailPage"));
        Step(6);
    }
    EXPECT_EQ(channel->sent, sent);
    // The working channel alone brings no draw; the page has to be closed and opened again for
    // one.
    channel->down = false;
    page.Close();
    Step(6);
    Open("build_equip");
    ASSERT_FALSE(EquipBuildCtrl::Candidate().empty());
    EXPECT_THAT(build.costEquipVal->GetText(), ::testing::StartsWith("需要消耗的练气值:"));
    // The player has no ruby at all here, so the candidate cannot have been paid for.
    EXPECT_EQ(Player().ruby(), 0) << "the first draw is free";
    Picture("dismantle-build");

    // A redraw costs 50: refused below, paid above.
    const int before = channel->sent;
    test::Tap(*app, *build.refreshBtn);
    Step(6);
    EXPECT_THAT(Toasts(), ::testing::Contains(std::string(EquipBuildCtrl::kShortOfRuby)));
    EXPECT_EQ(channel->sent, before);
    // The ruby covers two redraws at 50, of which one is made, and the 1000 equipment value is
    // there to pay for the build further down.
    Grant([](UpdateData& gift) {
        gift.AddPlayerPropVal("ruby", 100);
        gift.AddPlayerPropVal("equip_val", 1000);
    });
    test::Tap(*app, *build.refreshBtn);
    Step(6);
    EXPECT_EQ(Player().ruby(), 50);

    // A build spends the price, gives the piece and draws the next free.
    const auto* row = DictDataManager::Instance().dictEquipEquip->GetModel(EquipBuildCtrl::Candidate()).Get();
    // The row is fetched before the build, because building draws a new candidate at once and the
    // price checked below belongs to the old one.
    ASSERT_NE(row, nullptr);
    const int pieces = Player().GetEquipCount();
    test::Tap(*app, *build.buildBtn);
    Step(12);
    EXPECT_EQ(Player().GetEquipCount(), pieces + 1);
    EXPECT_EQ(Player().equip_val(), 1000 - row->build_cost_equip_val);
    // Still 50 after the build has drawn again: a paid draw would have brought it to 0.
    EXPECT_EQ(Player().ruby(), 50);
    EXPECT_THAT(sound.played, ::testing::Contains(std::string(EquipBuildCtrl::kBuildSound)));
}

TEST_F(DismantleTest, WithoutTheCandidateRecordNothingIsDrawn) {
    // Removed before the page is opened, since the opening is what would draw. With no record to
    // hold a candidate, not even a request may go out.
    Player().instPlayerProps.Remove(EquipBuildCtrl::kCandidateProp);
    const int sent = channel->sent;
    Open("build_equip");
    EXPECT_EQ(channel->sent, sent);
}

}  // namespace
}  // namespace PELQ
