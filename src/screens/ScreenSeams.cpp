/*
 * Lets the battle layer reach the screens through two small adapters that are handed over as plain
 * pointers. Each adapter looks its page up when it is called and keeps no page pointer, so pages
 * may come and go while it stays plugged.
 */
#include "screens/ScreenSeams.h"

#include "battle/MainStageSeams.h"
#include "battle/view/ViewManager.h"
#include "screens/main/battle/MainBattleSubPage.h"
#include "screens/main/battle/MainMiJingSubPage.h"
#include "screens/main/cave/MainDongFuSubPage.h"
#include "screens/main/home/MainPage.h"
#include "screens/main/sect/MenPaiShiwuPage.h"
#include "screens/main/timereward/TimeRewardPage.h"
#include "ui/pages/UIPageManager.h"

namespace PELQ {

namespace {

class MainPageBattlePages final : public BattlePages {
public:
    IBattleOpe* BattlePageOf(ViewManager::ViewManagerType type) override {
        // Without a page manager or an open main page the answer is null, which callers have to
        // expect.
        MainPage* home = UIPageManager::Exists() ? UIPageManager::Instance().GetPage<MainPage>() : nullptr;
        if (!home) return nullptr;
        if (type == ViewManager::ViewManagerType::MiJing) return home->GetSubPageByKay<MainMiJingSubPage>();
        // Every type other than MiJing ends up here.
        return home->GetSubPageByKay<MainBattleSubPage>();
    }
};

class TimeRewardPageOpener final : public TimeRewardPresenter {
public:
    void ShowTimeRewards(const UpdateData& copyUpdateData, int battleCount) override {
        if (auto* page = dynamic_cast<TimeRewardPage*>(UIPageManager::Instance().OpenPage("TimeRewardPage", ""))) {
            page->ShowRewards(copyUpdateData, battleCount);
        }
    }
};

// Static storage keeps both adapters alive for as long as their addresses are plugged in.
MainPageBattlePages battlePages;
TimeRewardPageOpener timeRewards;

}  // namespace

void PlugScreenSeams() {
    BattlePages::Plug(&battlePages);
    TimeRewardPresenter::Plug(&timeRewards);
}

void UnplugScreenSeams() {
    BattlePages::Plug(nullptr);
    TimeRewardPresenter::Plug(nullptr);
}

void ResetScreensForNewLogin() {
    MainDongFuSubPage::ResetForNewLogin();
    MenPaiShiwuPage::ResetForNewLogin();
}

}  // namespace PELQ
