/*
 * Keeps the chosen hero as an id and looks its wrapper and table row up again on use, so a hero
 * gained or lost in between is noticed. Entering, resuming, tapping an owned cell and a finished
 * summon all meet in ShowHero, which stores the id, then updates the name, the strip's selection
 * and the current tab. A tab's position in `toggles` ties the bar to the sub-pages and to the red
 * dots, so the three must keep the same order. The strip has to be filled before ShowHero selects
 * a cell in it.
 */
#include "screens/heroes/herosub/MainHeroSubPage.h"

#include <string>

#include "app/events/NotificationCenter.h"
#include "base/Log.h"
#include "data/HeroTables.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Tied.h"
#include "engine/widgets/Text.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowFun.h"
#include "model/GrowGood.h"
#include "model/GrowHero.h"
#include "model/requests/NetHeroUtil.h"
#include "screens/common/ScreenPages.h"
#include "screens/heroes/herosub/MainHeroAdvanceSubPage.h"
#include "screens/heroes/herosub/MainHeroAttributeSubPage.h"
#include "screens/heroes/herosub/MainHeroCollectCtrl.h"
#include "screens/heroes/herosub/MainHeroDetailSubPage.h"
#include "screens/heroes/herosub/MainHeroSkillSubPage.h"
#include "screens/main/home/MainPage.h"
#include "ui/boxes/UIBoxManager.h"
#include "ui/pages/UIPageManager.h"
#include "ui/tools/UISound.h"
#include "ui/widgets/ToggleGroupComponents.h"

namespace PELQ {

namespace {

constexpr const char* kFormationPage = "SetFormationPage";
constexpr const char* kSummonSound = "audio/ui/Get_Hero";
constexpr const char* kSummonPopEffect = "effect/ui_gongxijuexing";
constexpr const char* kSummonEffect = "effect/mf_huodexinyingxiong_texiao";

}  // namespace

void MainHeroSubPage::Describe(engine::Fields& fields) {
    UISubPage::Describe(fields);
    fields.Link("collectCtrl", collectCtrl);
    fields.Link("tg", tg);
    fields.Link("heroName", heroName);
    fields.Link("childTrans", childTrans);
    fields.Operation("ExchangeFormationBtn", [this] { ExchangeFormationBtn(); });
}

// Wires the strip and the tabs to this page and adds the four tab pages under `childTrans`.
// Showing one of them is left to ShowTab, once the page comes on screen.
void MainHeroSubPage::DoLoad() {
    UISubPage::DoLoad();
    collectCtrl->onClick = [this](SelectHeroItem& cell) { OnClickCell(cell); };
    currentHeroId = MainHeroId();
    toggles.clear();
    for (ToggleHelper* tab : tg->GetAllInChildren<ToggleHelper>(engine::Inactive::Include)) {
        // Dots start hidden; FreshHeroRedTips later sets those of the first kOpenTabs tabs, so a
        // tab beyond them keeps its dot off.
        if (const auto red = tab->Owner().Get<RedTipBtn>(); red && red->redTip) red->redTip->SetActive(false);
        tab->toggleCallBack = [this](ToggleHelper& t, bool on) { OnTab(t, on); };
        // The order found here becomes the tab position that ShowTab and FreshHeroRedTips count
        // by, so moving a tab in the layout changes which page it opens.
        toggles.emplace_back(*tab);
    }
    if (!toggles.empty()) currentToggle = toggles.front();
    AddSubChild<MainHeroDetailSubPage>(std::string(kTabFolder) + "MainHeroDetailSubPage", *childTrans);
    AddSubChild<MainHeroAdvanceSubPage>(std::string(kTabFolder) + "MainHeroAdvanceSubPage", *childTrans);
    AddSubChild<MainHeroSkillSubPage>(std::string(kTabFolder) + "MainHeroSkillSubPage", *childTrans);
    AddSubChild<MainHeroAttributeSubPage>(std::string(kTabFolder) + "MainHeroAttributeSubPage", *childTrans);
    NotificationCenter::Default().AddObserver(
        this,
        [this](const Notification&) {
            // Idle fights bring fragments and coin while the page is on screen.
            if (InScreen) FreshCollectionHeros();
        },
        MessageID::UpdatePlayerData);
}

void MainHeroSubPage::OnDestroyed() {
    // The observer's callback captures this page, so it must be gone before the page is.
    NotificationCenter::Default().RemoveObserver(this);
    UISubPage::OnDestroyed();
}

// Empty when the player has no main hero; ShowHero then finds no row and blanks the name.
std::string MainHeroSubPage::MainHeroId() const {
    const auto main = GrowFun::Ins().growFullPlayer().mainHero();
    return main ? main->instHero.heroid() : std::string();
}

std::shared_ptr<GrowHero> MainHeroSubPage::growHero() const {
    return GrowFun::Ins().growFullPlayer().GetGrowHero(currentHeroId);
}

// Goes through the owned wrapper, so a hero the player lacks gives null here even if the tables
// have a row for it.
const DictHeroHeroModel* MainHeroSubPage::heroModel() const {
    const auto hero = growHero();
    return hero ? hero->modelData : nullptr;
}

void MainHeroSubPage::DoMoveInScreen() {
    UISubPage::DoMoveInScreen();
    // Each entry starts on the first tab, whichever was open before. `currentToggle` is set here
    // because ShowHero below picks the tab page from it.
    for (std::size_t i = 1; i < toggles.size(); ++i) {
        if (toggles[i]) toggles[i]->SetOff();
    }
    if (!toggles.empty() && toggles.front()) {
        toggles.front()->SetOn();
        currentToggle = toggles.front();
    }
    collectCtrl->OnMoveInScreen(GrowFun::Ins().selfPid());
    std::string heroId = GetOptionValue("heroId");
    // A hero asked for in the options counts only if it is owned; a missing or unowned id falls
    // back to the main hero.
    if (heroId.empty() || !GrowFun::Ins().growFullPlayer().GetGrowHero(heroId)) heroId = MainHeroId();
    ShowHero(heroId);
    FreshCollectionHeros();
    if (GetOptionValue("openType") == "summonHero") SummonSuccessEffect();
}

void MainHeroSubPage::DoMoveOutScreen() {
    collectCtrl->OnMoveOutScreen();
    UISubPage::DoMoveOutScreen();
}

void MainHeroSubPage::DoResume(UIPage* coverPage) {
    UISubPage::DoResume(coverPage);
    // A hero recruited or dismantled on the page that lay over this one shows, or leaves, at once.
    RebuildStrip();
    // The chosen hero may have been dismantled under the covering page; the main hero then takes
    // its place.
    if (!GrowFun::Ins().growFullPlayer().GetGrowHero(currentHeroId)) currentHeroId = MainHeroId();
    ShowHero(currentHeroId);
    FreshCollectionHeros();
}

// Runs the strip's move-out before its move-in, the same pair the page itself uses on leaving and
// entering.
void MainHeroSubPage::RebuildStrip() {
    collectCtrl->OnMoveOutScreen();
    collectCtrl->OnMoveInScreen(GrowFun::Ins().selfPid());
}

void MainHeroSubPage::ShowHero(const std::string& heroId) {
    // Stored first, since heroModel and ShowTab both read the id from the member and not from the
    // argument.
    currentHeroId = heroId;
    const DictHeroHeroModel* row = heroModel();
    heroName->SetText(row ? row->name : std::string());
    collectCtrl->SelectHero(heroId);
    // Moves the current tab in again even though it is unchanged, so that it turns to the new
    // hero.
    if (currentToggle) ShowTab(PositionOf(*currentToggle));
}

// Compares addresses, not names. A toggle outside the list gives -1, which ShowTab ignores through
// its default case.
int MainHeroSubPage::PositionOf(const ToggleHelper& tab) const {
    for (std::size_t i = 0; i < toggles.size(); ++i) {
        if (toggles[i].Get() == &tab) return static_cast<int>(i);
    }
    return -1;
}

void MainHeroSubPage::OnTab(ToggleHelper& tab, bool on) {
    // Switching tabs also reports the one going off; only the one going on decides what is shown.
    if (!on) return;
    const int position = PositionOf(tab);
    // Positions count from 0, so with kOpenTabs at 4 a fifth tab, position 4, is the first to be
    // refused.
    if (position >= kOpenTabs) {
        UIBoxManager::Instance().CreatePopMessage(kNotOpen);
        // The tab on screen stays, and so does the bar: its own tab lights again.
        if (currentToggle) {
            tab.SetOff();
            currentToggle->SetOn();
        }
        return;
    }
    // Set only past the check above, so a refused tab never becomes the one to return to.
    currentToggle = tab;
    ShowTab(position);
}

void MainHeroSubPage::ShowTab(int position) {
    const auto hero = growHero();
    switch (position) {
        case 0: {
            // The detail page is told whose hero to show: the wrapper's own player, or the local
            // player when the hero is not owned. Player 7 with hero h1 gives "pid=7&heroId=h1".
            const std::int64_t pid = hero ? hero->fullPlayer().instPlayer().id() : GrowFun::Ins().selfPid();
            MoveInSubPage<MainHeroDetailSubPage>(true, "pid=" + std::to_string(pid) + "&heroId=" + currentHeroId);
            break;
        }
        case 1: MoveInSubPage<MainHeroAdvanceSubPage>(true, ""); break;
        case 2: MoveInSubPage<MainHeroSkillSubPage>(true, ""); break;
        case 3: MoveInSubPage<MainHeroAttributeSubPage>(true, ""); break;
        default: break;
    }
}

void MainHeroSubPage::FreshCollectionHeros() {
    FreshHeroRedTips();
    collectCtrl->FreshHeros();
}

void MainHeroSubPage::FreshHeroRedTips() {
    const auto hero = growHero();
    // Same order as the tabs: equipment, advance, skills, attributes. The advance tab lights for a
    // star or a level step, and without an owned hero all four are false.
    const bool tips[kOpenTabs] = {
        hero && hero->heroEquipTip(),
        hero && (hero->heroStarTip() || hero->heroLevTip()),
        hero && hero->heroSkillTip(),
        hero && hero->heroPointTip(),
    };
    // Bounded by both counts, so a bar with fewer tabs than kOpenTabs is not read past its end.
    for (int i = 0; i < kOpenTabs && i < static_cast<int>(toggles.size()); ++i) {
        if (!toggles[static_cast<std::size_t>(i)]) continue;
        if (const auto red = toggles[static_cast<std::size_t>(i)]->Owner().Get<RedTipBtn>(); red && red->redTip) {
            red->redTip->SetActive(tips[i]);
        }
    }
}

void MainHeroSubPage::OnClickCell(SelectHeroItem& cell) {
    if (!cell.model) return;
    // Copied: showing a hero may hand the cell out again.
    const std::string heroId = cell.model->id;
    // An owned hero is simply shown. Its dots are refreshed alone, since choosing a hero changes
    // nothing the strip's cells display.
    if (cell.growHero()) {
        ShowHero(heroId);
        FreshHeroRedTips();
        return;
    }
    const DictHeroHeroModel& row = *cell.model;
    // Stays 0 when the player holds no stack of the fragment at all.
    int have = 0;
    if (const auto stack = GrowFun::Ins().growFullPlayer().GetGrowGood(row.star_up_good_id)) {
        have = stack->instGood.goodnum();
    }
    // Holding exactly the cost is enough: at a cost of 30, 29 fragments are refused and 30 lead to
    // the question.
    if (have < row.summon_cost_good_num) {
        UIBoxManager::Instance().CreatePopMessage("碎片不足，无法召唤英雄：" + row.name);
        return;
    }
    // The answer comes through a callback, so it carries its own copy of the id and not the cell.
    UIBoxManager::Instance().CreatYesAndNoBox("是否召唤英雄:" + row.name, engine::Tied(*this, [this, heroId](bool yes) {
                                                  if (yes) Summon(heroId);
                                              }));
}

void MainHeroSubPage::Summon(const std::string& heroId) {
    NetHeroUtil::HeroSummon(heroId, engine::Tied(*this, [this](const std::string& summoned) {
                                // The strip is rebuilt first so that the new hero can be selected
                                // in it as an owned one. The id shown is the one the request hands
                                // back.
                                RebuildStrip();
                                ShowHero(summoned);
                                FreshCollectionHeros();
                                SummonSuccessEffect();
                            }));
}

void MainHeroSubPage::SummonSuccessEffect() {
    UISound::PlayClip(kSummonSound);
    UIBoxManager::Instance().CreatePopUIParticle(kSummonPopEffect);
    UIBoxManager::Instance().CreateUIParticle(kSummonEffect, Owner());
}

MainHeroSubPage* MainHeroSubPage::Registered() {
    // Tested before Instance() is called, so asking for the page does not touch a manager that
    // does not exist.
    if (!UIPageManager::Exists()) return nullptr;
    auto* home = dynamic_cast<MainPage*>(UIPageManager::Instance().GetPage("MainPage"));
    return home ? home->GetSubPageByKay<MainHeroSubPage>() : nullptr;
}

void MainHeroSubPage::ExchangeFormationBtn() {
    ScreenPages::Open(kFormationPage);
}

}  // namespace PELQ
