#pragma once

#include "engine/scene/Ref.h"
#include "ui/base/UIPage.h"

namespace engine {
class GameObject;
}

namespace PELQ {

class PlayerInfoUI;
class SettingUI;
class UIToggleGroupComponent;

/// The settings page: the own player panel and the settings panel in two tabs, and the buttons that return to
/// login, open the leaderboards and show the notice and help pages.
class SettingPage : public UIPage {
public:
    static constexpr int kPlayerTab = 0;
    static constexpr int kSettingTab = 1;

    void Describe(engine::Fields& fields) override;

    void DoLoad() override;
    void DoOpen() override;
    void DoOnCoverPageRemove(UIPage* coverPage) override;

    void OnTab(int index);

    engine::Ref<engine::GameObject> returnLoginBtn;
    engine::Ref<engine::GameObject> rankBtn;
    engine::Ref<engine::GameObject> gonggaoBtn;
    engine::Ref<engine::GameObject> helpBtn;
    engine::Ref<engine::GameObject> closeBtn;
    engine::Ref<SettingUI> setttingUI;
    engine::Ref<PlayerInfoUI> palyerInfoUI;
    engine::Ref<UIToggleGroupComponent> toggleGroup;
};

}  // namespace PELQ
