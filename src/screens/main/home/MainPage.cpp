/*
 * Hosts the main stage's sub-pages and routes to them. Bottom buttons, named operations and
 * CallByName all end in the Show methods, which go through ShowSub: it makes the sub-page if
 * needed, moves it in and then marks its button. DoLoad makes three sub-pages and plugs the screen
 * seams, which stay until OnDestroyed; taps and the player data observer last only from DoOpen to
 * DoClose. OnCurrentPageTick feeds the marquee from the tip table and the server's push queue, and
 * both share rollTimer.
 */
#include "screens/main/home/MainPage.h"

#include <functional>
#include <utility>
#include <vector>

#include "app/events/NotificationCenter.h"
#include "base/Log.h"
#include "data/DictDataManager.h"
#include "data/SystemTables.h"
#include "engine/frame/Time.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "model/GrowFun.h"
#include "screens/ScreenSeams.h"
#include "screens/common/ScreenPages.h"
#include "screens/heroes/bag/MainBagSubPage.h"
#include "screens/heroes/companions/MainGirlSubPage.h"
#include "screens/heroes/herosub/MainHeroSubPage.h"
#include "screens/main/battle/MainBattleSubPage.h"
#include "screens/main/battle/MainMiJingSubPage.h"
#include "screens/main/cave/MainDongFuSubPage.h"
#include "screens/main/chat/ChatCtrl.h"
#include "screens/main/fun/MainFunSubPage.h"
#include "ui/boxes/UIBoxManager.h"
#include "ui/widgets/ToggleGroupComponents.h"

namespace PELQ {

namespace {

// Pairs an operation name with the method it runs. Describe and CallByName both walk the same
// table, so a row added there becomes reachable either way.
struct NamedShow {
    const char* name;
    void (MainPage::*show)();
};

// The names are table data: the jump-to navigation calls them as written.
constexpr NamedShow kShows[] = {
    {"ShowFunSub", &MainPage::ShowFunSub},       {"ShowMiJingSub", &MainPage::ShowMiJingSub},
    {"ShowBatleSub", &MainPage::ShowBatleSub},   {"ShowHeroSub", &MainPage::ShowHeroSub},
    {"ShowBagSub", &MainPage::ShowBagSub},       {"ShowHouGongSub", &MainPage::ShowHouGongSub},
    {"ShowDongFuSub", &MainPage::ShowDongFuSub},
};

// Ties a sub-page's class name to a button through a pointer to member, so that the table can be
// constant and MarkShownSub can apply it to its own page. The name must equal the one passed to
// ShowSub, or the button is never marked.
struct MenuEntry {
    const char* subPage;
    engine::Ref<RedTipBtn> MainPage::*button;
};

// The bottom button of each sub-page, which is marked while its sub-page is in front.
constexpr MenuEntry kMenu[] = {
    {"MainFunSubPage", &MainPage::funBtn},       {"MainBagSubPage", &MainPage::bagBtn},
    {"MainMiJingSubPage", &MainPage::mijingBtn}, {"MainBattleSubPage", &MainPage::battleBtn},
    {"MainHeroSubPage", &MainPage::heroBtn},     {"MainGirlSubPage", &MainPage::hougongBtn},
    {"MainDongFuSubPage", &MainPage::dongfuBtn},
};

}  // namespace

void MainPage::Describe(engine::Fields& fields) {
    UIPage::Describe(fields);
    fields.Link("chatCtrl", chatCtrl);
    fields.Link("funBtn", funBtn);
    fields.Link("bagBtn", bagBtn);
    fields.Link("mijingBtn", mijingBtn);
    fields.Link("battleBtn", battleBtn);
    fields.Link("heroBtn", heroBtn);
    fields.Link("hougongBtn", hougongBtn);
    fields.Link("dongfuBtn", dongfuBtn);
    fields.Link("battleContent", battleContent);
    fields.Link("storyContent", storyContent);
    fields.Link("subPageTrans", subPageTrans);
    fields.Value("rollSpace", rollSpace);
    for (const NamedShow& show : kShows) fields.Operation(show.name, [this, op = show.show] { (this->*op)(); });
}

std::vector<engine::Ref<RedTipBtn>*> MainPage::MenuButtons() {
    return {&funBtn, &bagBtn, &mijingBtn, &battleBtn, &heroBtn, &hougongBtn, &dongfuBtn};
}

void MainPage::DoLoad() {
    UIPage::DoLoad();
    // The battle areas find their pages here, and the time away is shown over this page: from now until the page
    // goes, the main page is what the battle layer's interfaces reach.
    PlugScreenSeams();
    for (auto* button : MenuButtons()) (*button)->redTip->SetActive(false);
    const std::string folder = kSubPageFolder;
    AddSubChild<MainFunSubPage>(folder + "MainFunSubPage", *subPageTrans);
    AddSubChild<MainBattleSubPage>(folder + "MainBattleSubPage", *subPageTrans);
    AddSubChild<MainMiJingSubPage>(folder + "MainMiJingSubPage", *subPageTrans);
}

void MainPage::OnDestroyed() {
    UnplugScreenSeams();
    UIPage::OnDestroyed();
}

void MainPage::DoOpen() {
    UIPage::DoOpen();
    battleContent->SetActive(true);
    storyContent->SetActive(false);
    BindMenu(true);
    // Paired with the removal in DoClose; adding it in DoLoad instead would leave a reopened page
    // without red dot updates.
    NotificationCenter::Default().AddObserver(
        this, [this](const Notification&) { FreshRedTips(); }, MessageID::UpdatePlayerData);
    ShowFunSub();
    chatCtrl->Init();
}

void MainPage::DoClose() {
    NotificationCenter::Default().RemoveObserver(this);
    BindMenu(false);
    UIPage::DoClose();
}

void MainPage::BindMenu(bool bind) {
    const std::pair<engine::Ref<RedTipBtn>*, void (MainPage::*)()> menu[] = {
        {&funBtn, &MainPage::ShowFunSub},       {&bagBtn, &MainPage::ShowBagSub},
        {&mijingBtn, &MainPage::ShowMiJingSub}, {&battleBtn, &MainPage::ShowBatleSub},
        {&heroBtn, &MainPage::ShowHeroSub},     {&hougongBtn, &MainPage::ShowHouGongSub},
        {&dongfuBtn, &MainPage::ShowDongFuSub},
    };
    for (const auto& [button, show] : menu) {
        engine::GameObject& object = (*button)->Owner();
        if (!bind) {
            ScreenPages::Unbind(object);
            continue;
        }
        // op holds its own copy of the method pointer, as the local table is gone by the time of
        // the tap.
        ScreenPages::OnTap(object, [this, op = show](engine::GameObject&) { (this->*op)(); });
    }
}

// Shows the sub-page of type T, making it on first use. className serves as the template's name
// under kSubPageFolder, in the error line and as the key into kMenu, so it must fit all of them.
// The first ShowBagSub adds "ui/subpages/main/MainBagSubPage", opens it, moves it in and marks
// bagBtn; a second call goes straight to the move.
template <class T>
void MainPage::ShowSub(std::string_view className, std::string_view options) {
    if (!GetSubPageByKay<T>()) {
        T* made = AddSubChild<T>(kSubPageFolder + std::string(className), *subPageTrans);
        if (!made) {
            ShowMissingSub(className);
            return;
        }
        made->Open();
    }
    MoveInSubPage<T>(false, options);
    MarkShownSub(className);
}

// Walks all of kMenu, so that switching on one mark also switches off the others. A button without
// the mark child is passed over.
void MainPage::MarkShownSub(std::string_view className) {
    for (const MenuEntry& entry : kMenu) {
        const engine::Ref<engine::GameObject> mark = (this->*entry.button)->Owner().Find(kShownMark);
        if (mark) mark->SetActive(className == entry.subPage);
    }
}

void MainPage::ShowMissingSub(std::string_view className) {
    base::LogError("There is no sub-page " + std::string(className));
}

void MainPage::ShowFunSub() {
    ShowSub<MainFunSubPage>("MainFunSubPage", "");
}

void MainPage::ShowBatleSub() {
    ShowSub<MainBattleSubPage>("MainBattleSubPage", "");
}

void MainPage::ShowMiJingSub() {
    ShowSub<MainMiJingSubPage>("MainMiJingSubPage", "");
}

void MainPage::ShowHeroSub() {
    ShowHeroSubOptions("");
}

void MainPage::ShowHeroSubOptions(std::string_view options) {
    ShowSub<MainHeroSubPage>("MainHeroSubPage", options);
}

void MainPage::ShowBagSub() {
    ShowSub<MainBagSubPage>("MainBagSubPage", "");
}

void MainPage::ShowHouGongSub() {
    ShowHouGongSubOptions("");
}

void MainPage::ShowHouGongSubOptions(std::string_view options) {
    ShowSub<MainGirlSubPage>("MainGirlSubPage", options);
}

void MainPage::ShowDongFuSub() {
    ShowSub<MainDongFuSubPage>("MainDongFuSubPage", "");
}

// The match is exact, so a name in the table data has to keep spellings such as ShowBatleSub.
bool MainPage::CallByName(std::string_view name) {
    for (const NamedShow& show : kShows) {
        if (name == show.name) {
            (this->*show.show)();
            return true;
        }
    }
    return false;
}

void MainPage::FreshRedTips() {
    const GrowFun& fun = GrowFun::Ins();
    if (!fun.tipData) return;
    const GrowTip& tips = *fun.tipData;
    // Sums up the dots inside the function menu, so this condition has to cover the same four tips
    // as MainFunSubPage::FreshRedTips.
    funBtn->redTip->SetActive(tips.mailTip || tips.taskTip || tips.signTip || tips.menpaiTip());
    heroBtn->redTip->SetActive(tips.heroTip);
    hougongBtn->redTip->SetActive(tips.girlTip());
    dongfuBtn->redTip->SetActive(tips.dongfuTip() || fun.dongfuTip.dongfuNeiTip());
}

void MainPage::OnCurrentPageTick(float deltaTime) {
    UIPage::OnCurrentPageTick(deltaTime);
    // The tip clock counts fixed steps, one each frame, whatever the frame took.
    rollTimer += static_cast<float>(engine::Time::kFixedStep);
    UIBoxManager& boxes = UIBoxManager::Instance();
    // rollTimer starts at 60, so with the default rollSpace of 60 the first tick already exceeds
    // it and shows a tip. The timer is reset before the table is looked at, so an empty table is
    // tried again only after another full interval.
    if (rollTimer > rollSpace) {
        rollTimer = 0;
        const auto* tips = DictDataManager::Instance().dictSystemRollTip->getList();
        if (!tips || tips->empty()) return;
        const int index = GrowFun::Ins().randomUtil.Range(0, static_cast<int>(tips->size()));
        boxes.ShowTips((*tips)[static_cast<std::size_t>(index)]->title);
        return;
    }
    std::vector<std::string>& pushes = GrowFun::Ins().serverPushMessages;
    // A push waits until no tip is showing, and one at a time is taken from the front of the
    // queue. The reset in this branch puts the next random tip a full rollSpace after the push.
    if (!pushes.empty() && !boxes.IsShowTip()) {
        rollTimer = 0;
        // Copied out because the erase ends the life of the front element.
        const std::string message = pushes.front();
        pushes.erase(pushes.begin());
        boxes.ShowTips(message);
    }
}

}  // namespace PELQ
