/*
 * Builds the table of player actions whose request the server may refuse, from fights and paid
 * resets to pulled lists. An entry holds a name, a step that brings the game to the point just
 * before the request, a step that performs the action, and the request expected from it, a sync of
 * one message type or an operation of its own. The helpers above the table do the preparation. The
 * action step shares nothing with the preparation but the fixture, so it finds its page again
 * through Top() or the home screen. Whatever has to be in the model is set before the page opens,
 * unless opening it would overwrite the value.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "data/CaveTables.h"
#include "model/requests/NetMenpaiUtil.h"
#include "screens/main/adventure/PlaySimpleGamePage.h"
#include "screens/main/adventure/QuestionGameSubCtrl.h"
#include "screens/main/adventure/TIanjiBossSubCtrl.h"
#include "screens/main/adventure/WorldBossSubCtrl.h"
#include "screens/main/cave/DongFuCanWuPage.h"
#include "screens/main/cave/MainDongFuSubPage.h"
#include "screens/main/cave/PlayerChenghaoPage.h"
#include "screens/main/chapter/ChapterBossCopyItem.h"
#include "screens/main/chapter/ChapterBossCopyPage.h"
#include "screens/main/chapter/ChapterGirlCollectionPage.h"
#include "screens/main/chapter/ChapterHeroCollectionPage.h"
#include "screens/main/chapter/ChapterLayerPage.h"
#include "screens/main/chapter/ChapterPataDiffPage.h"
#include "screens/main/chapter/ChapterTianYuanPage.h"
#include "screens/main/pvp/PvpPage.h"
#include "screens/main/pvp/PvpPlayerItem.h"
#include "screens/main/rank/PlayerRankPage.h"
#include "screens/main/sect/MenPaiBossDamageRewardPage.h"
#include "screens/main/sect/MenPaiBossRankPage.h"
#include "screens/main/sect/MenPaiZhangMenBossPage.h"
#include "tests/screens/support/RefusalsFixture.h"
#include "ui/widgets/ToggleGroupComponents.h"

namespace PELQ {
namespace {

using Fixture = test::RefusalsFixture;

// --- Copies --------------------------------------------------------------------------------------------------------

void Tianyuan(Fixture& t, int fights) {
    t.Stage();
    t.SetLevel(10);
    // The number of fights picks the request that follows. With 0 the row's Fight() sends the
    // fight, with 3 the same call asks for the paid reset, which the 200 ruby cover.
    t.SetRecord("1001", [fights](pb::PBInstChapter& record) { record.set_battlenum(fights); });
    t.SetProp("ruby", 200);
    t.Open<ChapterTianYuanPage>("ChapterTianYuanPage");
}

/// The tower that opens on Sundays, at level 40, `fights` fought on its easy difficulty.
void Tower(Fixture& t, int fights, int passed) {
    t.Stage();
    // The clock is set before the page opens, as the tower on offer depends on the day of the
    // week. The day chosen is a Sunday.
    t.clock.SetUtcNow(base::DateTime(2026, 3, 8, 10, 0, 0));
    t.SetLevel(40);
    // Two counters lead to three requests: 0 fought allows a fight, 1 passed allows a sweep, and 3
    // fought leaves only the paid reset.
    t.SetRecord("331", [fights, passed](pb::PBInstChapter& record) {
        record.set_battlenum(fights);
        record.set_battlepassnum(passed);
    });
    t.SetProp("ruby", 100);
    t.Open<ChapterPataDiffPage>("ChapterPataDiffPage");
}

ChapterPataDiffItem& TowerRow(Fixture& t) {
    // Looked up at the moment of use and without a check, so Tower() must have opened the page
    // first.
    return *t.Top<ChapterPataDiffPage>()->pool.items[0];
}

// The caller shapes the record, because the trial's requests depend on different fields: the
// current order, the best order and the number of fights. The edit is applied before the page
// opens.
void Trial(Fixture& t, const std::function<void(pb::PBInstChapter&)>& edit) {
    t.Stage();
    t.SetLevel(18);
    t.SetRecord("1013", edit);
    t.SetProp("ruby", 100);
    t.Open<ChapterLayerPage>("ChapterLayerPage", "openType=0");
}

ChapterLayerPage& TrialPage(Fixture& t) {
    return *t.Top<ChapterLayerPage>();
}

/// The hero collection with its six copies drawn, at a level that may fight them all.
ChapterHeroCollectionPage& HeroCollection(Fixture& t) {
    // Opening the page is what draws the six copies, so an entry that tests the draw itself cannot
    // use this helper.
    t.Stage();
    t.SetLevel(60);
    return *t.Open<ChapterHeroCollectionPage>("ChapterHeroCollectionPage");
}

void CompanionClimb(Fixture& t) {
    // Shared by the fight and the reset, which need the same level and differ only in what is
    // called on the page.
    t.Stage();
    t.SetLevel(15);
    t.Open<ChapterGirlCollectionPage>("ChapterGirlCollectionPage");
}

// --- Adventures ----------------------------------------------------------------------------------------------------

PlaySimpleGamePage* Adventures(Fixture& t, int tab) {
    // The tab chooses the game: 0 is the question, 1 the world boss and 2 the sky tower.
    return t.Open<PlaySimpleGamePage>("PlaySimpleGamePage", "openIndex=" + std::to_string(tab));
}

PlaySimpleGamePage& ShownAdventures(Fixture& t) {
    // For action steps, which get only the fixture and not the pointer that Adventures() returned.
    return *t.Top<PlaySimpleGamePage>();
}

void WorldBoss(Fixture& t) {
    t.Stage();
    t.SetLevel(20);
    // The ruby are for the attempt that is bought. The fight shares this preparation and is
    // unaffected by them.
    t.SetProp("ruby", 100);
    Adventures(t, 1);
}

void SkyTower(Fixture& t) {
    t.Stage();
    t.SetLevel(25);
    // The line-up names hero-1 and is stored before the tab opens, so the page finds a hero for
    // the fight.
    t.SetTextProp("tianji_hero_array", "1:hero-1#");
    Adventures(t, 2);
}

// --- The sect boss -------------------------------------------------------------------------------------------------

/// A sect member at the noon slot with ruby for its purchases.
void SectBossSlot(Fixture& t) {
    t.Stage();
    t.SetProp("menpai_id", 1);
    t.SetProp("ruby", 500);
    // Ten past twelve lies inside the noon slot. The page is left closed, since opening it is
    // itself the request one entry tests.
    t.clock.SetUtcNow(base::DateTime(2026, 3, 5, 12, 10));
}

MenPaiZhangMenBossPage& SectBoss(Fixture& t) {
    SectBossSlot(t);
    auto* page = t.Open<MenPaiZhangMenBossPage>("MenPaiZhangMenBossPage");
    // An active button shows that the slot is open and the member may fight, which the entries
    // built on this helper take for granted.
    EXPECT_TRUE(page->battleBtn->ActiveSelf());
    return *page;
}

/// The boss fought once: the page opened again over the fight, in its cool-down.
void SectBossFought(Fixture& t) {
    // The order matters. The fight needs its steps to be answered and to start, and it is left
    // before anything else is asked. The boss data is then pulled and given three steps, so the
    // model knows of the fight by the time the page opens and shows the cool-down.
    Fixture::Press(SectBoss(t).battleBtn);
    t.Step(6);
    StageMainManager::Current()->mijingManager().ExitAllCopy();
    NetMenpaiUtil::PullCurrentBossData({});
    t.Step(3);
    t.Open<MenPaiZhangMenBossPage>("MenPaiZhangMenBossPage");
}

// --- Other players -------------------------------------------------------------------------------------------------

PvpPlayerItem& Opponent(Fixture& t) {
    // front() needs at least one opponent, which Ladder() asserts after opening the page.
    return *t.Top<PvpPage>()->pool.items.front();
}

void Ladder(Fixture& t) {
    t.Stage();
    t.Open<PvpPage>("PvpPage");
    ASSERT_GT(t.Top<PvpPage>()->pool.Count(), 0);
}

// --- The cave ------------------------------------------------------------------------------------------------------

void Cave(Fixture& t) {
    t.home->ShowDongFuSub();
    // The cave is a sub page of the home screen, not a page on the stack, and gets twelve steps to
    // appear before anything on it is pressed.
    t.Step(12);
}

}  // namespace

const std::vector<test::RefusedAction>& AdventureRefusedActions() {
    // Built on the first call and kept until the program ends, so the reference stays valid for
    // callers that hold it. The lambdas in the table capture nothing and work on the fixture
    // passed in, so one entry leaves no state here for the next.
    static const std::vector<test::RefusedAction> actions = {
        {"TianyuanFight", [](Fixture& t) { Tianyuan(t, 0); },
         [](Fixture& t) { t.Top<ChapterTianYuanPage>()->pool.items[0]->Fight(); },
         test::Sync(CSMessageType::tianyuan_copy_battle)},
        {"TianyuanPaidReset", [](Fixture& t) { Tianyuan(t, 3); },
         [](Fixture& t) { t.Top<ChapterTianYuanPage>()->pool.items[0]->Fight(); },
         test::Sync(CSMessageType::reset_tianyuan_copy_count)},
        {"BossPaidReset",
         [](Fixture& t) {
             // The player's record is copied whole before the chapter is raised to 2, so the
             // update leaves its other fields as they were.
             t.Change([&t](pb::CSSyncInstData& request) {
                 *request.mutable_updateinstplayer() = t.Player().instPlayer();
                 request.mutable_updateinstplayer()->set_unlockedchapterid(2);
             });
             // A hundred fights use up the free ones, so the sweep turns into a request for the
             // paid reset, for which the 50 ruby are given.
             t.SetRecord("1", [](pb::PBInstChapter& record) { record.set_battlenum(100); });
             t.SetProp("ruby", 50);
             t.Open<ChapterBossCopyPage>("ChapterBossCopyPage", "sceneId=scene-1");
         },
         [](Fixture& t) { t.Top<ChapterBossCopyPage>()->pool.items[0]->Sweep(); },
         test::Sync(CSMessageType::reset_normal_boss_count)},
        {"TowerFight", [](Fixture& t) { Tower(t, 0, 0); }, [](Fixture& t) { TowerRow(t).Fight(); },
         test::Sync(CSMessageType::pata_diff_copy_battle)},
        {"TowerSweep", [](Fixture& t) { Tower(t, 0, 1); }, [](Fixture& t) { TowerRow(t).SweepDiff(); },
         test::Sync(CSMessageType::saodang_pata_diff_copy)},
        {"TowerPaidReset", [](Fixture& t) { Tower(t, 3, 0); }, [](Fixture& t) { TowerRow(t).Fight(); },
         test::Sync(CSMessageType::reset_pata_diff_copy_count)},
        {"TrialFight", [](Fixture& t) { Trial(t, [](pb::PBInstChapter&) {}); },
         [](Fixture& t) { TrialPage(t).Fight(); }, test::Sync(CSMessageType::shilian_copy_battle)},
        {"TrialRestart", [](Fixture& t) { Trial(t, [](pb::PBInstChapter& record) { record.set_copyorder(3); }); },
         [](Fixture& t) { TrialPage(t).OrderReset(); }, test::Sync(CSMessageType::reset_shilian_copy_order_count)},
        {"TrialPaidReset",
         [](Fixture& t) {
             // Compared with the restart entry only the number of fights differs. At order 3
             // OrderReset() sends the free restart, but with 5 fights used the same call sends the
             // paid reset.
             Trial(t, [](pb::PBInstChapter& record) {
                 record.set_copyorder(3);
                 record.set_battlenum(5);
             });
         },
         [](Fixture& t) { TrialPage(t).OrderReset(); }, test::Sync(CSMessageType::reset_shilian_copy_count)},
        {"TrialSweep", [](Fixture& t) { Trial(t, [](pb::PBInstChapter& record) { record.set_maxorder(7); }); },
         [](Fixture& t) { TrialPage(t).SweepToBest(); }, test::Sync(CSMessageType::saodang_shilian_copy)},
        {"HeroCollectionDrawn",
         [](Fixture& t) {
             // HeroCollection() is not used here, because it opens the page and would send the
             // draw before the action step does.
             t.Stage();
             t.SetLevel(60);
         },
         [](Fixture& t) { t.Pages().OpenPage("ChapterHeroCollectionPage", ""); },
         test::Sync(CSMessageType::hero_copy_random_six)},
        {"HeroCollectionChosen", [](Fixture& t) { HeroCollection(t); },
         [](Fixture& t) { Fixture::Press(t.Top<ChapterHeroCollectionPage>()->heroSelectPart->items[0]->checkDetail); },
         test::Sync(CSMessageType::hero_copy_select)},
        {"HeroCollectionFight",
         [](Fixture& t) {
             // The fight is two stages in. A hero is chosen and the choice answered with yes; only
             // then does the page swap the selection for the panel that can fight. The ASSERT
             // stops an entry that never got that far.
             Fixture::Press(HeroCollection(t).heroSelectPart->items[0]->checkDetail);
             t.Step(3);
             t.AnswerYes(t.channel->sent);
             ASSERT_TRUE(t.Top<ChapterHeroCollectionPage>()->heroCollectionPart->Owner().ActiveSelf());
         },
         [](Fixture& t) { t.Top<ChapterHeroCollectionPage>()->heroCollectionPart->Fight(); },
         test::Sync(CSMessageType::hero_copy_battle)},
        {"CompanionClimbFight", CompanionClimb, [](Fixture& t) { t.Top<ChapterGirlCollectionPage>()->Fight(); },
         test::Sync(CSMessageType::girl_copy_battle)},
        {"CompanionClimbReset", CompanionClimb, [](Fixture& t) { t.Top<ChapterGirlCollectionPage>()->AskReset(); },
         test::Sync(CSMessageType::reset_girl_copy_count)},
        {"QuestionDrawn", [](Fixture&) {}, [](Fixture& t) { t.Pages().OpenPage("PlaySimpleGamePage", "openIndex=0"); },
         test::Sync(CSMessageType::keji_kaoshi_shuaxin_wenti)},
        {"QuestionAnswered",
         [](Fixture& t) { ASSERT_NE(Adventures(t, 0)->questionGameSubCtrl->questionModel, nullptr); },
         [](Fixture& t) { ShownAdventures(t).questionGameSubCtrl->Confirm(); },
         test::Sync(CSMessageType::keji_kaoshi_dati)},
        {"WorldBossFight", WorldBoss, [](Fixture& t) { ShownAdventures(t).worldBossSubCtrl->OnBattle(); },
         test::Sync(CSMessageType::worldboss_battle)},
        {"WorldBossAttemptBought", WorldBoss, [](Fixture& t) { ShownAdventures(t).worldBossSubCtrl->OnBuyCount(); },
         test::Sync(CSMessageType::worldboss_buy_count)},
        {"SkyTowerFight", SkyTower, [](Fixture& t) { ShownAdventures(t).tianjiBossSubCtrl->OnBattle(); },
         test::Sync(CSMessageType::tianji_boss_battle)},
        {"SkyTowerReset", SkyTower, [](Fixture& t) { ShownAdventures(t).tianjiBossSubCtrl->AskReset(); },
         test::Sync(CSMessageType::tianji_boss_reset)},
        {"SectBossPulled", SectBossSlot, [](Fixture& t) { t.Pages().OpenPage("MenPaiZhangMenBossPage", ""); },
         test::Asked(OpDefine::CSMenpaiBossGet)},
        {"SectBossFight", [](Fixture& t) { SectBoss(t); },
         [](Fixture& t) { Fixture::Press(t.Top<MenPaiZhangMenBossPage>()->battleBtn); },
         test::Asked(OpDefine::CSMenpaiBossRankStartBattle)},
        {"SectBossCoolDownReset", SectBossFought,
         [](Fixture& t) { Fixture::Press(t.Top<MenPaiZhangMenBossPage>()->resetCoolDownBtn); },
         test::Asked(OpDefine::CSResetMenpaiBossCoolDown)},
        {"SectBossRewardClaimed",
         [](Fixture& t) {
             // A reward needs damage done, so the boss is fought first. The active button shows
             // that the first reward can be claimed now.
             SectBossFought(t);
             t.Open<MenPaiBossDamageRewardPage>("MenPaiBossDamageRewardPage");
             ASSERT_TRUE(t.Top<MenPaiBossDamageRewardPage>()->pool.items.front()->button->ActiveSelf());
         },
         [](Fixture& t) { Fixture::Press(t.Top<MenPaiBossDamageRewardPage>()->pool.items.front()->button); },
         test::Asked(OpDefine::CSGetMenpaiDamageReward)},
        {"SectBossAttemptBought",
         [](Fixture& t) {
             SectBoss(t);
             // The day's attempts are used up, as the day's row says.
             GrowMenpaiBoss& boss = GrowFun::Ins().menpaiBoss;
             // Without a record of the player's own an empty one is made to carry the count. Only
             // the client's model is changed, and only after the page is open, because opening it
             // pulls the boss data. With 3 attempts used the battle button asks to buy one instead
             // of starting the fight.
             if (!boss.selfData) boss.selfData.emplace();
             boss.selfData->set_battlenum(3);
         },
         [](Fixture& t) { Fixture::Press(t.Top<MenPaiZhangMenBossPage>()->battleBtn); },
         test::Asked(OpDefine::CSBuyMenpaiBossCount)},
        {"SectBossRankPulled", [](Fixture& t) { SectBoss(t); },
         [](Fixture& t) { t.Pages().OpenPage("MenPaiBossRankPage", ""); }, test::Asked(OpDefine::CSMenpaiBossRankGet)},
        {"LadderPulled", [](Fixture& t) { t.Stage(); }, [](Fixture& t) { t.Pages().OpenPage("PvpPage", ""); },
         test::Asked(OpDefine::CSGetPvpRank)},
        {"OpponentFetched", Ladder, [](Fixture& t) { Fixture::Press(Opponent(t).battleBtn); },
         test::Asked(OpDefine::CSGetOtherPlayerData)},
        {"PvpFightReported", Ladder,
         [](Fixture& t) {
             // The opponent's record comes; the report of the fight is refused.
             t.channel->letThrough = 1;
             // One press sends two requests in turn, first for the opponent's record and then the
             // report. Letting one through moves the refusal to the second; the entry before lets
             // none through and stops at the first.
             Fixture::Press(Opponent(t).battleBtn);
         },
         test::Asked(OpDefine::CSPvpStartBattle)},
        {"ProfileFetched", Ladder, [](Fixture& t) { Fixture::Press(Opponent(t).detailBtn); },
         test::Asked(OpDefine::CSGetOtherPlayerData)},
        {"LeaderboardPulled", [](Fixture&) {}, [](Fixture& t) { t.Pages().OpenPage("PlayerRankPage", ""); },
         test::Asked(OpDefine::CSGetTopLevel)},
        {"ComprehensionStarted",
         [](Fixture& t) {
             // The item is granted before the page opens, so that canwu-1 can be started from it.
             t.Grant([](PELQ::UpdateData& gift) { gift.AddGood("27", 1); });
             Cave(t);
             t.Open<DongFuCanWuPage>("DongFuCanWuPage", "openType=canwu");
         },
         [](Fixture& t) {
             // The row is found by its id, as its place in the list is not fixed, and items
             // without a model are passed over. If no row matches, nothing is pressed and the
             // expected request never goes out.
             for (const auto& item : t.Top<DongFuCanWuPage>()->pool.items) {
                 if (item->model && item->model->id == "canwu-1") return Fixture::Press(item->canwuBtn);
             }
         },
         test::Sync(CSMessageType::dongfu_kaishi_canwu)},
        {"RetreatLeft",
         [](Fixture& t) {
             t.SetTextProp("dongfu_had_canwu_ids", "#juling-1");
             // The retreat is written as its id, a day and its kind, joined with #. On day 50 this
             // gives juling-1#40#juling, a retreat ten days old. Both texts are set before the
             // cave is shown, so its button for leaving is there to press.
             t.SetTextProp("dongfu_canwu_info",
                           "juling-1#" + std::to_string(t.Player().xiuzhenDays() - 10) + "#juling");
             Cave(t);
         },
         [](Fixture& t) { Fixture::Press(t.home->GetSubPageByKay<MainDongFuSubPage>()->quxiaoBiguanBtn); },
         test::Sync(CSMessageType::dongfu_jieshu_biguan)},
        {"TitleWorn",
         [](Fixture& t) {
             t.SetLevel(5);
             // The list holds title 1, with # in front of the id. The page is refreshed once more
             // after opening, and the active button then shows that the title is owned but not yet
             // worn.
             t.SetTextProp("active_chenghao_list", "#1");
             t.Open<PlayerChenghaoPage>("PlayerChenghaoPage")->FreshUI();
             ASSERT_TRUE(t.Top<PlayerChenghaoPage>()->equipBtn->ActiveSelf());
         },
         [](Fixture& t) { Fixture::Press(t.Top<PlayerChenghaoPage>()->equipBtn); },
         test::Sync(CSMessageType::equip_chenghao_id)},
    };
    return actions;
}

}  // namespace PELQ
