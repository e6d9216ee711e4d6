/*
 * Builds the table of hero, equipment and companion actions that send a request to the server, for
 * tests of what happens when the server refuses. Each entry holds a name, a step that prepares the
 * player and the screen, a step that performs the action, and the message type of the expected
 * request. The two steps share no variables, only the fixture, so the second finds its page again
 * through small lookup helpers. The preparation must therefore leave the right page on screen and
 * the player with enough goods, because an action stopped on the client would send nothing to
 * refuse.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "battle/StageMainManager.h"
#include "model/GrowSimplePlayer.h"
#include "screens/heroes/attributes/HeroAttributeAddCtrl.h"
#include "screens/heroes/companions/GirlDetailCtrl.h"
#include "screens/heroes/companions/GirlSendFlowerPage.h"
#include "screens/heroes/companions/MainGirlSubPage.h"
#include "screens/heroes/dismantle/CostItemPage.h"
#include "screens/heroes/dismantle/EquipBuildCtrl.h"
#include "screens/heroes/dismantle/EquipCostCtrl.h"
#include "screens/heroes/dismantle/GoodCostCtrl.h"
#include "screens/heroes/dismantle/HeroCostCtrl.h"
#include "screens/heroes/equipment/EquipCBAPage.h"
#include "screens/heroes/equipment/EquipDetailPage.h"
#include "screens/heroes/equipment/EquipInsertGoodPage.h"
#include "screens/heroes/equipment/EquipIntelationItem.h"
#include "screens/heroes/equipment/EquipPage.h"
#include "screens/heroes/experience/EatExpPage.h"
#include "screens/heroes/formation/SetFormationPage.h"
#include "screens/heroes/herosub/MainHeroAdvanceSubPage.h"
#include "screens/heroes/herosub/MainHeroAttributeSubPage.h"
#include "screens/heroes/herosub/MainHeroDetailInterationCtrl.h"
#include "screens/heroes/herosub/MainHeroDetailSubPage.h"
#include "screens/heroes/herosub/MainHeroEquipCtrl.h"
#include "screens/heroes/herosub/MainHeroSkillSubPage.h"
#include "screens/heroes/herosub/MainHeroSubPage.h"
#include "screens/heroes/skills/HeroSkillItem.h"
#include "screens/main/chapter/ExchangeNormalChapterPage.h"
#include "tests/screens/support/RefusalsFixture.h"
#include "tests/ui/support/Taps.h"
#include "ui/widgets/ToggleGroupComponents.h"

namespace PELQ {
namespace {

using Fixture = test::RefusalsFixture;

/// The hero sub-page on `tab` (0 detail, 1 advance, 2 skills, 3 attributes) of `heroId`.
MainHeroSubPage& Heroes(Fixture& t, const std::string& heroId, int tab = 0) {
    // Tab 0 needs no tap, as the sub-page opens on the detail tab. The 20 steps after opening and
    // after a tap give the sub-page time to move in before its widgets are used.
    t.home->ShowHeroSubOptions("heroId=" + heroId);
    t.Step(20);
    MainHeroSubPage& page = *t.home->GetSubPageByKay<MainHeroSubPage>();
    if (tab > 0) {
        test::Tap(*t.app, page.toggles.at(static_cast<std::size_t>(tab))->Owner());
        t.Step(20);
    }
    return page;
}

// Looks the sub-page up without opening it, so Heroes must have run first. Action steps use this
// to press a button without changing what the preparation left on screen.
MainHeroSubPage& ShownHeroes(Fixture& t) {
    return *t.home->GetSubPageByKay<MainHeroSubPage>();
}

// Reaches the equipment control through the detail tab, so that tab must have been shown before.
MainHeroEquipCtrl& HeroEquipment(Fixture& t) {
    return *ShownHeroes(t).GetSubPageByKay<MainHeroDetailSubPage>()->equipCtrl;
}

/// The player at level 3 with hero-3 at level 3, skill points and coin for several skill levels.
void SkilledHero(Fixture& t) {
    // Two grants, so that hero-3 is already owned when the second one adds experience to it.
    t.Grant([](PELQ::UpdateData& gift) {
        gift.AddPlayerExp(500);
        gift.AddHero("hero-3", 1);
    });
    t.Grant([](PELQ::UpdateData& gift) {
        gift.AddHeroExp("hero-3", 2500);
        gift.AddPlayerPropCount("skill_point", 50);
        gift.AddPlayerPropCount("coin", 200000);
    });
    // Tab 2 is the skill tab, where SkillTab finds its rows and buttons afterwards.
    Heroes(t, "hero-3", 2);
}

MainHeroSkillSubPage& SkillTab(Fixture& t) {
    return *ShownHeroes(t).GetSubPageByKay<MainHeroSkillSubPage>();
}

/// hero-3 with eight attribute points to share out and ruby for a reset, on the attribute tab.
void HeroWithPoints(Fixture& t) {
    // The hero and the player's experience go first and the hero's own experience follows in a
    // second grant, as in SkilledHero. HeroSubPageTest checks that the same amounts give eight
    // points, and that one reset takes the 100 ruby down to 0.
    t.Grant([](PELQ::UpdateData& gift) {
        gift.AddHero("hero-3", 1);
        gift.AddPlayerExp(500);
        gift.AddPlayerPropCount("ruby", 100);
    });
    t.Grant([](PELQ::UpdateData& gift) { gift.AddHeroExp("hero-3", 150); });
    Heroes(t, "hero-3", 3);
}

// Valid once the attribute tab has been opened, which HeroWithPoints does.
HeroAttributeAddCtrl& AttributePanel(Fixture& t) {
    return *ShownHeroes(t).GetSubPageByKay<MainHeroAttributeSubPage>()->attributeAddCtrl;
}

/// The uid of the player's first piece of `equipId`.
std::int64_t FirstPiece(Fixture& t, const std::string& equipId) {
    // A missing list and an empty one both give -1, so callers get a uid no owned piece is
    // expected to have instead of a crash on front().
    const auto* pieces = t.Player().GetGrowEquips(equipId);
    return pieces && !pieces->empty() ? pieces->front()->instEquip.id() : -1;
}

// The page needs the owner's pid beside the piece's uid, and here the owner is the player itself.
EquipDetailPage* PieceDetail(Fixture& t, std::int64_t uid) {
    return t.Open<EquipDetailPage>(
        "EquipDetailPage", "equipUid=" + std::to_string(uid) + "&pid=" + std::to_string(GrowFun::Ins().selfPid()));
}

/// equip-5 with its first socket open on the gem list; one red gem and one blue in the bag.
void GemList(Fixture& t) {
    t.Grant([](PELQ::UpdateData& gift) {
        gift.AddEquip("equip-5", 1);
        gift.AddGood("31", 1);
        gift.AddGood("35", 1);
    });
    // Socket 0 is the first one. The click is called directly on the detail page, which lays the
    // gem list over it.
    PieceDetail(t, FirstPiece(t, "equip-5"))->OnClickEquipGood("", 0);
    t.Step(3);
}

/// equip-5 with a red gem in its first socket, on its detail page.
void PieceWithGem(Fixture& t) {
    GemList(t);
    // Takes the first gem in the list and waits for the answer, so the gem is stored before the
    // test goes on.
    Fixture::Press(t.Top<EquipInsertGoodPage>()->pool.items[0]->useBtn);
    t.Step(3);
    // The gem list must have closed and left the detail page on top, since the actions that follow
    // press buttons there. ASSERT returns from this helper only and does not stop its caller by
    // itself.
    ASSERT_NE(t.Top<EquipDetailPage>(), nullptr);
}

/// The dismantling page on `tab` with these ids chosen, as the selection page leaves them.
CostItemPage& Dismantling(Fixture& t, const std::string& openType, const std::string& key, int tab,
                          const std::vector<std::string>& chosen) {
    // `key` and `tab` matter only when something is chosen. With an empty `chosen` the page stays
    // as `openType` opened it, which is how the building and equipment entries use it.
    auto* page = t.Open<CostItemPage>("CostItemPage", "openType=" + openType);
    t.Step(6);
    if (!chosen.empty()) {
        // The choice has to be in the list before OnTab runs, so that the tab is shown with these
        // ids already selected.
        page->selectedItemList.Set(key, chosen);
        page->OnTab(tab);
        t.Step(3);
    }
    return *page;
}

// Needs the dismantling page on top. A page laid over it would make this the wrong lookup.
CostItemPage& ShownDismantling(Fixture& t) {
    return *t.Top<CostItemPage>();
}

// Works for a companion not yet owned as well: one entry summons girl-1 from this sub-page.
MainGirlSubPage& Companions(Fixture& t, const std::string& girlId) {
    t.home->ShowHouGongSubOptions("heroId=" + girlId);
    t.Step(20);
    return *t.home->GetSubPageByKay<MainGirlSubPage>();
}

/// The forge's wait runs on the main stage's timeline.
void Forge(Fixture& t) {
    // Has to run before the build button is pressed, or the wait would have no running timeline to
    // end on.
    t.Stage().timeEventManager().Start();
    t.Grant([&t](PELQ::UpdateData& gift) {
        gift.AddEquip("equip-1", 1);
        gift.AddGood("12", 20);
        // Adds the difference, so the player ends with exactly 20000 coin whatever the fixture
        // started with: from 500 the gift is 19500.
        gift.AddPlayerPropVal("coin", 20000 - t.Player().coin());
    });
    Fixture::Press(PieceDetail(t, FirstPiece(t, "equip-1"))->advanceBtn);
    t.Step(3);
    // Makes sure the advance button led to the forge page, where the entry presses its build
    // button.
    ASSERT_NE(t.Top<EquipCBAPage>(), nullptr);
}

}  // namespace

// Has external linkage, unlike the helpers above, so that other translation units can use the
// table.
const std::vector<test::RefusedAction>& HeroRefusedActions() {
    // A function-local static is built once, at the first call, and lives until the program ends,
    // so the returned reference stays valid. The lambdas capture nothing of the table's and can be
    // run for any fixture passed in.
    static const std::vector<test::RefusedAction> actions = {
        {"HeroStarUp",
         [](Fixture& t) {
             // The same amounts carry hero-3 to its second star in HeroSubPageTest, so the client
             // has no reason to hold the request back.
             t.Grant([](PELQ::UpdateData& gift) {
                 gift.AddHero("hero-3", 1);
                 gift.AddGood("1003", 10);
                 gift.AddPlayerPropCount("coin", 10000);
             });
             Heroes(t, "hero-3", 1);
         },
         [](Fixture& t) {
             Fixture::Press(ShownHeroes(t).GetSubPageByKay<MainHeroAdvanceSubPage>()->starUpCtrl->startupBtn);
         },
         test::Sync(CSMessageType::hero_star_up)},
        {"HeroSummonFromTheBag", [](Fixture& t) { t.BagWith("1003", 80, 2); },
         [](Fixture& t) { Fixture::Press(t.BagPanel().useBtn); }, test::Sync(CSMessageType::hero_summon_hero)},
        {"SkillLevelUp", SkilledHero,
         [](Fixture& t) {
             // Rows can be locked, so this presses the first unlocked one and returns. If none
             // were unlocked, nothing would be pressed and no request would go out.
             for (int i = 0; i < SkillTab(t).shownCount; ++i) {
                 HeroSkillItem& row = *SkillTab(t).skillItems.at(static_cast<std::size_t>(i));
                 if (row.skill()->UnLocked()) return Fixture::Press(row.skillupBtn);
             }
         },
         test::Sync(CSMessageType::skill_level_up)},
        {"SkillOneKeyLevelUp", SkilledHero, [](Fixture& t) { Fixture::Press(SkillTab(t).oneKeyBtn); },
         test::Sync(CSMessageType::skill_level_up)},
        {"SkillMoveUp", SkilledHero, [](Fixture& t) { Fixture::Press(SkillTab(t).skillItems.at(1)->moveUpBtn); },
         test::Sync(CSMessageType::skill_pos_change)},
        {"OneKeyEquip",
         [](Fixture& t) {
             // One sword for an empty weapon slot gives the one-key button something to put on.
             t.Grant([](PELQ::UpdateData& gift) { gift.AddEquip("equip-1", 1); });
             Heroes(t, "hero-1");
         },
         [](Fixture& t) { Fixture::Press(HeroEquipment(t).oneKeyEquipBtn); },
         test::Sync(CSMessageType::one_key_equip_equips)},
        {"SlotEquipped",
         [](Fixture& t) {
             t.Grant([](PELQ::UpdateData& gift) { gift.AddEquip("equip-1", 1); });
             // Position 0 is the weapon slot, which equip-1 fits, so the list has a front row to
             // press.
             t.Open<EquipPage>("EquipPage", "heroId=hero-1&equipPos=0&magic=False");
             t.Step(6);
         },
         [](Fixture& t) { Fixture::Press(t.Top<EquipPage>()->pool.items.front()->equipBtn); },
         test::Sync(CSMessageType::one_key_equip_equips)},
        {"OneKeyTakeOff",
         [](Fixture& t) {
             t.Grant([](PELQ::UpdateData& gift) { gift.AddEquip("equip-1", 1); });
             Heroes(t, "hero-1");
             // The sword has to be worn first, and this press goes through the server normally.
             // The request under test is the one the action step sends.
             Fixture::Press(HeroEquipment(t).oneKeyEquipBtn);
             t.Step(6);
             // If the first slot were still empty, taking off would have nothing to do and the
             // entry would prove nothing.
             ASSERT_TRUE(t.Player().GetGrowHero("hero-1")->equipGEs[0]);
         },
         [](Fixture& t) { Fixture::Press(HeroEquipment(t).oneKeyDropBtn); },
         test::Sync(CSMessageType::one_key_drop_equips)},
        {"TakeOffFromTheDetail",
         [](Fixture& t) {
             t.Grant([](PELQ::UpdateData& gift) { gift.AddEquip("equip-1", 1); });
             Heroes(t, "hero-1");
             Fixture::Press(HeroEquipment(t).oneKeyEquipBtn);
             t.Step(6);
             // Opens the piece only after it is worn, because the detail's drop button is there to
             // take it off the hero.
             PieceDetail(t, FirstPiece(t, "equip-1"));
         },
         [](Fixture& t) { Fixture::Press(t.Top<EquipDetailPage>()->detailItemPrefab->dropBtn); },
         test::Sync(CSMessageType::hero_drop_equip)},
        {"AttributePoints",
         [](Fixture& t) {
             HeroWithPoints(t);
             // The recommended split fills in the points, so that the OK button has a choice to
             // send.
             Fixture::Press(AttributePanel(t).tuijianBtn);
             t.Step(2);
         },
         [](Fixture& t) { Fixture::Press(AttributePanel(t).okBtn); }, test::Sync(CSMessageType::fenpai_shuxing_dian)},
        {"AttributeReset",
         [](Fixture& t) {
             HeroWithPoints(t);
             Fixture::Press(AttributePanel(t).tuijianBtn);
             t.Step(2);
             // A reset needs points that are already stored, so the split is confirmed and
             // answered before the action step presses reset.
             Fixture::Press(AttributePanel(t).okBtn);
             t.Step(6);
         },
         [](Fixture& t) { Fixture::Press(AttributePanel(t).resetBtn); }, test::Sync(CSMessageType::reset_shuxing_dian)},
        {"LineupFromTheDetail",
         [](Fixture& t) {
             t.Grant([](PELQ::UpdateData& gift) { gift.AddHero("hero-3", 1); });
             Heroes(t, "hero-3");
         },
         [](Fixture& t) {
             // Sends the lineup directly from the hero's detail, without the formation page.
             Fixture::Press(ShownHeroes(t).GetSubPageByKay<MainHeroDetailSubPage>()->detailCtrl->selectedBtn);
         },
         test::Sync(CSMessageType::formation_exchange)},
        {"LineupSaved",
         [](Fixture& t) {
             t.Grant([](PELQ::UpdateData& gift) { gift.AddHero("hero-3", 1); });
             auto* page = t.Open<SetFormationPage>("SetFormationPage");
             t.Step(14);
             // Writes the sixth place of the page's own array directly, in place of dragging a
             // hero there. The player's stored lineup is not touched by this.
             page->hero_array[5] = "hero-3";
         },
         [](Fixture& t) { test::Tap(*t.app, *t.Top<SetFormationPage>()->Owner().Find("bk/closeBtn")); },
         test::Sync(CSMessageType::formation_exchange)},
        {"SkyTowerLineupSaved",
         [](Fixture& t) {
             // Formation type 1 opens the other lineup, for which the preparation fills the first
             // place instead of the sixth.
             t.Open<SetFormationPage>("SetFormationPage", "formationType=1");
             t.Step(14);
             t.Top<SetFormationPage>()->hero_array[0] = "hero-1";
         },
         [](Fixture& t) { test::Tap(*t.app, *t.Top<SetFormationPage>()->Owner().Find("bk/closeBtn")); },
         test::Sync(CSMessageType::formation_exchange)},
        {"EquipResonance",
         [](Fixture& t) {
             // Three pieces of equip-24, two of good 12 and a coin total set to exactly 5000 by
             // adding the difference.
             t.Grant([&t](PELQ::UpdateData& gift) {
                 gift.AddEquip("equip-24", 3);
                 gift.AddGood("12", 2);
                 gift.AddPlayerPropVal("coin", 5000 - t.Player().coin());
             });
             // The resonance panel belongs to one tab of the detail page, so that tab must be open
             // before its button is pressed.
             PieceDetail(t, FirstPiece(t, "equip-24"))
                 ->toggleGroup->OpenWithToggleIndex(EquipDetailPage::kResonanceTab);
             t.Step(3);
         },
         [](Fixture& t) { Fixture::Press(t.Top<EquipDetailPage>()->startupBtn); },
         test::Sync(CSMessageType::equip_star_up)},
        {"GemSet", GemList, [](Fixture& t) { Fixture::Press(t.Top<EquipInsertGoodPage>()->pool.items[0]->useBtn); },
         test::Sync(CSMessageType::equip_insert_baoshi)},
        {"GemsTakenOff", PieceWithGem, [](Fixture& t) { Fixture::Press(t.Top<EquipDetailPage>()->levelupBtn); },
         test::Sync(CSMessageType::equip_drop_baoshi)},
        {"PieceRestored", PieceWithGem, [](Fixture& t) { Fixture::Press(t.Top<EquipDetailPage>()->costBtn); },
         test::Sync(CSMessageType::equip_rertun_source)},
        {"PieceAdvanced",
         [](Fixture& t) {
             Forge(t);
             // The press starts the forge's wait, and its sound; the request goes when the wait is over.
             Fixture::Press(t.Top<EquipCBAPage>()->buildBtn);
         },
         [](Fixture& t) { t.Wait(3.5); }, test::Sync(CSMessageType::cba_build_equip)},
        {"HeroFed",
         [](Fixture& t) {
             t.Grant([](PELQ::UpdateData& gift) {
                 // The player's experience is raised along with the hero, as in the other entries
                 // that let hero-3 gain levels.
                 gift.AddPlayerExp(500);
                 gift.AddHero("hero-3", 1);
                 gift.AddGood("1", 5);
             });
             t.Open<EatExpPage>("EatExpPage", "heroId=hero-3");
             t.Step(6);
         },
         [](Fixture& t) {
             EatExpPage& page = *t.Top<EatExpPage>();
             // Calls the click handler with the first food cell, which skips the pointer and press
             // timing of a real tap.
             page.OnPointerClick(*page.rewardComponent->pool.items[0]);
         },
         test::Sync(CSMessageType::eat_main_hero_exp)},
        {"PlayerFed",
         [](Fixture& t) {
             t.Grant([](PELQ::UpdateData& gift) { gift.AddGood("4", 4); });
             // Opens the same page with "player=True" instead of a hero id, and the request then
             // has a different type from HeroFed.
             t.Open<EatExpPage>("EatExpPage", "player=True");
             t.Step(6);
         },
         [](Fixture& t) {
             EatExpPage& page = *t.Top<EatExpPage>();
             page.OnPointerClick(*page.rewardComponent->pool.items[0]);
         },
         test::Sync(CSMessageType::eat_ohter_hero_exp)},
        {"HeroesDismantled",
         [](Fixture& t) {
             t.Grant([](PELQ::UpdateData& gift) {
                 gift.AddHero("hero-9", 1);
                 gift.AddHero("hero-10", 1);
             });
             // Two heroes are chosen, so the request covers more than one id.
             Dismantling(t, "hero", "hero", 0, {"hero-9", "hero-10"});
         },
         [](Fixture& t) { Fixture::Press(ShownDismantling(t).heroCostCtrl->costEquipBtn); },
         test::Sync(CSMessageType::cost_hero)},
        {"CompanionDismantled",
         [](Fixture& t) {
             t.Grant([](PELQ::UpdateData& gift) { gift.AddHero("girl-1", 1); });
             // Companions use their own key and tab, although they are granted with AddHero like
             // the heroes.
             Dismantling(t, "girl", "girl", 1, {"girl-1"});
         },
         [](Fixture& t) { Fixture::Press(ShownDismantling(t).girlCostCtrl->costEquipBtn); },
         test::Sync(CSMessageType::cost_girl)},
        {"EquipmentDismantled",
         [](Fixture& t) {
             t.Grant([](PELQ::UpdateData& gift) { gift.AddEquip("equip-24", 3); });
             // Nothing is chosen here, so the tab argument has no effect and the page is left as
             // "equip" opened it.
             Dismantling(t, "equip", "equip", 2, {});
         },
         [](Fixture& t) { Fixture::Press(ShownDismantling(t).equipCostCtrl->costEquipBtn); },
         test::Sync(CSMessageType::cost_equip)},
        {"FragmentsDismantled",
         [](Fixture& t) {
             t.Grant([](PELQ::UpdateData& gift) { gift.AddGood("1009", 25); });
             // The open type and the selection key are the same string here; the tab index 3
             // belongs to the goods panel.
             Dismantling(t, "good_hero_suit", "good_hero_suit", 3, {"1009"});
         },
         [](Fixture& t) { Fixture::Press(ShownDismantling(t).goodCostCtrl->costEquipBtn); },
         test::Sync(CSMessageType::cost_good)},
        {"PieceDrawn",
         [](Fixture& t) {
             // A draw is given both ruby and equip_val, while PieceBuilt below gets by with
             // equip_val alone.
             t.Grant([](PELQ::UpdateData& gift) {
                 gift.AddPlayerPropVal("ruby", 100);
                 gift.AddPlayerPropVal("equip_val", 1000);
             });
             Dismantling(t, "build_equip", "", 0, {});
             // The panel needs a candidate piece to work on. Without one the press could end
             // before any request is sent.
             ASSERT_FALSE(EquipBuildCtrl::Candidate().empty());
         },
         [](Fixture& t) { Fixture::Press(ShownDismantling(t).equipBuildCtrl->refreshBtn); },
         test::Sync(CSMessageType::equip_val_random_equip)},
        {"PieceBuilt",
         [](Fixture& t) {
             t.Grant([](PELQ::UpdateData& gift) { gift.AddPlayerPropVal("equip_val", 1000); });
             Dismantling(t, "build_equip", "", 0, {});
             // Building takes the candidate that is on show, so one must exist before the button
             // is pressed.
             ASSERT_FALSE(EquipBuildCtrl::Candidate().empty());
         },
         [](Fixture& t) { Fixture::Press(ShownDismantling(t).equipBuildCtrl->buildBtn); },
         test::Sync(CSMessageType::equip_val_build_equip)},
        {"CompanionSummoned",
         [](Fixture& t) {
             // girl-1 is deliberately not granted: with the companion already owned there would be
             // nothing to summon.
             t.Grant([](PELQ::UpdateData& gift) { gift.AddGood("2001", 60); });
             Companions(t, "girl-1");
         },
         [](Fixture& t) { Fixture::Press(t.home->GetSubPageByKay<MainGirlSubPage>()->summonHeroBtn); },
         test::Sync(CSMessageType::hero_summon_hero)},
        {"CompanionStarUp",
         [](Fixture& t) {
             t.Grant([](PELQ::UpdateData& gift) {
                 // Here she is owned, and the goods and coin are there for the next star. The
                 // request type is the one used for heroes.
                 gift.AddHero("girl-1", 1);
                 gift.AddGood("2001", 200);
                 gift.AddPlayerPropCount("coin", 100000);
             });
             Companions(t, "girl-1");
         },
         [](Fixture& t) { Fixture::Press(t.home->GetSubPageByKay<MainGirlSubPage>()->starUpCtrl->startupBtn); },
         test::Sync(CSMessageType::hero_star_up)},
        {"FlowersGiven",
         [](Fixture& t) {
             t.Grant([](PELQ::UpdateData& gift) {
                 gift.AddHero("girl-1", 1);
                 gift.AddGood("7", 5);
             });
             // Companions returns the sub-page it opened, so the flower button can be pressed at
             // once. The steps that follow let the flower page come to the top.
             Fixture::Press(Companions(t, "girl-1").girlDetailCtrl->sendFlowerBtn->Owner());
             t.Step(12);
         },
         [](Fixture& t) { Fixture::Press(t.Top<GirlSendFlowerPage>()->pool.items.at(1)->btn); },
         test::Sync(CSMessageType::send_girl_flower)},
        {"RegionChanged",
         [](Fixture& t) {
             // Copies the whole player record first and then changes one field, so the other
             // fields go back as they are. In the reverse order the copy would overwrite the
             // chapter id.
             t.Change([&t](pb::CSSyncInstData& request) {
                 *request.mutable_updateinstplayer() = t.Player().instPlayer();
                 request.mutable_updateinstplayer()->set_unlockedchapterid(2);
             });
             t.Open<ExchangeNormalChapterPage>("ExchangeNormalChapterPage", "sceneId=scene-1");
         },
         [](Fixture& t) { t.Top<ExchangeNormalChapterPage>()->pool.items.at(1)->Choose(); },
         test::Sync(CSMessageType::exchange_normal_chapter)},
    };
    return actions;
}

}  // namespace PELQ
