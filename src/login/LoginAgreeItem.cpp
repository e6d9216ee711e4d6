/*
 * Holds the login at the user agreement until the box is ticked, then reports to the
 * `LoginController` passed to `Show`, which must outlive the open panel.
 */
#include "login/LoginAgreeItem.h"

#include "app/prefs/CacheData.h"
#include "engine/scene/Fields.h"
#include "login/LoginController.h"
#include "ui/boxes/UIBoxManager.h"
#include "ui/tools/WispEventListener.h"

namespace PELQ {

void LoginAgreeItem::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields.Link("toggle", toggle);
    fields.Link("btn", btn);
}

void LoginAgreeItem::Show(LoginController& owner) {
    Owner().SetActive(true);
    controller = &owner;
    WispEventListener::Get(*btn).onClick.Set([this](engine::GameObject&) { OnEnterGame(); });
    // Added once: a second opening of the panel must not store the tick twice.
    if (!wired_) toggle->onValueChanged.Add([this](bool on) { OnValChange(on); });
    wired_ = true;
    // `OnValChange` hears only changes, so a box that is already ticked at opening has to be read
    // here.
    agreed = toggle->IsOn();
}

void LoginAgreeItem::Hide() {
    Owner().SetActive(false);
}

void LoginAgreeItem::OnValChange(bool on) {
    agreed = on;
    CacheData::SetAgreeMent(on);
}

void LoginAgreeItem::OnEnterGame() {
    if (!agreed) {
        UIBoxManager::Instance().CreatOneButtonBox("确定", "请同意用户协议后再进入游戏", nullptr);
        return;
    }
    Hide();
    // Stored here too, because a box ticked from the start may never have gone through
    // `OnValChange`.
    CacheData::SetAgreeMent(true);
    if (controller) controller->CheckAgreeMentDone();
}

}  // namespace PELQ
