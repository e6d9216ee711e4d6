#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "ui/base/UIPage.h"

namespace engine {
class GameObject;
}

namespace PELQ {

class QuestionGameSubCtrl;
class TIanjiBossSubCtrl;
class UIToggleGroupComponent;
class WorldBossSubCtrl;

/// A tab panel of the adventures page.
class SimpleGamePanel : public engine::Component {
public:
    /// Activates the panel and refreshes it.
    virtual void Show() = 0;
    virtual void Hide() = 0;
    /// A page that covered the adventures page has closed.
    virtual void DoOnCoverPageRemove() = 0;
};

/// The adventures: the daily quiz, the world boss and the sky boss tower, under one tab bar.
class PlaySimpleGamePage : public UIPage {
public:
    void Describe(engine::Fields& fields) override;

    void DoLoad() override;
    void DoOpen() override;
    void DoOnCoverPageRemove(UIPage* coverPage) override;
    void OnTab(int index);

    /// The tab that the option "openIndex" names: the last one shown when it is absent or empty, 0 when it is not a
    /// whole number or past the tabs.
    static int TabOf(std::string_view option, int shown);

    engine::Ref<UIToggleGroupComponent> toggleComponent;
    engine::Ref<QuestionGameSubCtrl> questionGameSubCtrl;
    engine::Ref<WorldBossSubCtrl> worldBossSubCtrl;
    engine::Ref<TIanjiBossSubCtrl> tianjiBossSubCtrl;
    engine::Ref<engine::GameObject> closeBtn;
    int openIndex = 0;

private:
    SimpleGamePanel* Panel(int index) const;
};

}  // namespace PELQ
