/*
 * Hosts two panels and shows one at a time. DoLoad wires the buttons and gives the toggle group
 * its callback, DoOpen fills both panels and asks for the player tab, and OnTab then only switches
 * which panel's object is active.
 */
#include "screens/main/setting/SettingPage.h"

#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "net/NetManager.h"
#include "net/NetScreen.h"
#include "resources/download/VersionTool.h"
#include "screens/common/ScreenPages.h"
#include "screens/main/setting/PlayerInfoUI.h"
#include "screens/main/setting/SettingUI.h"
#include "ui/boxes/UIBoxManager.h"
#include "ui/widgets/ToggleGroupComponents.h"

namespace PELQ {

void SettingPage::Describe(engine::Fields& fields) {
    UIPage::Describe(fields);
    fields.Link("returnLoginBtn", returnLoginBtn);
    fields.Link("rankBtn", rankBtn);
    fields.Link("gonggaoBtn", gonggaoBtn);
    fields.Link("helpBtn", helpBtn);
    fields.Link("closeBtn", closeBtn);
    fields.Link("setttingUI", setttingUI);
    fields.Link("palyerInfoUI", palyerInfoUI);
    fields.Link("toggleGroup", toggleGroup);
}

void SettingPage::DoLoad() {
    UIPage::DoLoad();
    ScreenPages::OnTap(*returnLoginBtn, [](engine::GameObject&) {
        // The login handler is reached through a static pointer that may be null; the tap then
        // does nothing.
        if (LoginReturn* login = NetManager::loginReturn) login->ReturnLogin();
    });
    ScreenPages::BindOpen(*rankBtn, "PlayerRankPage");
    ScreenPages::OnTap(*gonggaoBtn,
                       [](engine::GameObject&) { UIBoxManager::Instance().OpenGongGao(VersionTool::gonggaoUrl()); });
    ScreenPages::OnTap(*helpBtn,
                       [](engine::GameObject&) { UIBoxManager::Instance().OpenGongGao(VersionTool::helpUrl()); });
    ScreenPages::OnTap(*closeBtn, [this](engine::GameObject&) { Close(); });
    toggleGroup->DoLoad([this](int index) { OnTab(index); });
}

void SettingPage::DoOpen() {
    UIPage::DoOpen();
    // Both panels are filled up front because OnTab does not fill the one it reveals.
    setttingUI->Fill();
    palyerInfoUI->Fill();
    toggleGroup->OpenWithToggleIndex(kPlayerTab);
}

void SettingPage::DoOnCoverPageRemove(UIPage* coverPage) {
    UIPage::DoOnCoverPageRemove(coverPage);
    // The panel is a list of the player's amounts, which a page laid over this one may have changed.
    palyerInfoUI->Fill();
}

// Each panel is tested on its own: 0 shows the player panel, 1 the settings, and another index
// would hide both.
void SettingPage::OnTab(int index) {
    palyerInfoUI->Owner().SetActive(index == kPlayerTab);
    setttingUI->Owner().SetActive(index == kSettingTab);
}

}  // namespace PELQ
