/*
 * Runs a tab bar on top of engine toggles. A player's switch goes from the engine toggle to its
 * ToggleHelper, which plays the sound and calls the callback wired by DoLoad; the bar then records
 * the current tab and hands its index to the screen. Switches made by code raise ignoreValChanged
 * to stay out of that path, and the bar calls the screen's handler itself. DoLoad has to run
 * before a tab can be opened by index, since it fills the list.
 */
#include "ui/widgets/ToggleGroupComponents.h"

#include <stdexcept>
#include <string>

#include "base/PELQDebug.h"
#include "engine/scene/Fields.h"
#include "ui/tools/UISound.h"

namespace PELQ {

void RedTipBtn::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields.Link("redTip", redTip);
}

engine::Toggle& ToggleHelper::GetToggle() const {
    return *Owner().Get<engine::Toggle>();
}

void ToggleHelper::OnCreated() {
    // The handler holds a Ref and tests it before use, so a toggle that outlives this component
    // does not call into it.
    const engine::Ref<ToggleHelper> self(this);
    GetToggle().onValueChanged.Add([self](bool on) {
        if (self) self->OnValueChanged(on);
    });
}

void ToggleHelper::OnValueChanged(bool on) {
    // A change of tab also switches the old one off; passing on only the switch to on makes one
    // change one call.
    if (!on || ignoreValChanged) return;
    UISound::PlayClip("audio/ui/Back");
    if (toggleCallBack) {
        // A copy is called, because the callback may replace toggleCallBack, for example by
        // loading the bar again, and would otherwise destroy the function that is running.
        const ToggleHelperEvent call = toggleCallBack;
        call(*this, true);
    }
}

void ToggleHelper::SetOn() {
    ignoreValChanged = true;
    GetToggle().SetIsOn(true);
    ignoreValChanged = false;
}

void ToggleHelper::SetOff() {
    ignoreValChanged = true;
    GetToggle().SetIsOn(false);
    ignoreValChanged = false;
}

void UIToggleGroupComponent::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields.Link("tg", tg);
}

void UIToggleGroupComponent::DoLoad(std::function<void(int)> callBack) {
    toggles.clear();
    for (ToggleHelper* tab : tg->Owner().GetAllInChildren<ToggleHelper>(engine::Inactive::Include)) {
        toggles.emplace_back(*tab);
    }
    if (toggles.empty()) throw std::logic_error("the tab bar " + Owner().Name() + " has no tabs");
    const engine::Ref<UIToggleGroupComponent> self(this);
    for (const engine::Ref<ToggleHelper>& tab : toggles) {
        if (const auto badge = tab->Owner().Get<RedTipBtn>(); badge && badge->redTip) badge->redTip->SetActive(false);
        tab->toggleCallBack = [self](ToggleHelper& changed, bool on) {
            if (self) self->OnValueChanged(changed, on);
        };
        tab->GetToggle().SetGroup(tg.Get());
    }
    currentToggle = toggles.front();
    freshCurrentToggleUI = std::move(callBack);
}

ToggleHelper& UIToggleGroupComponent::At(int index) const {
    // Checked before the cast to size_t, which would turn -1 into a huge index.
    if (index < 0 || index >= static_cast<int>(toggles.size())) {
        throw std::out_of_range("tab " + std::to_string(index) + " of " + Owner().Name());
    }
    return *toggles[static_cast<std::size_t>(index)];
}

void UIToggleGroupComponent::OpenWithToggleIndex(int i) {
    // Looked up first, so an index out of range throws before a tab is switched.
    ToggleHelper& chosen = At(i);
    for (int index = 0; index < static_cast<int>(toggles.size()); ++index) {
        if (index == i) {
            At(index).SetOn();
        } else {
            At(index).SetOff();
        }
    }
    currentToggle = engine::Ref<ToggleHelper>(chosen);
    OnValueChanged(chosen, true);
}

void UIToggleGroupComponent::FreshToggleUI() {
    OnFreshCurrenToggleUI(GetCurrentToggleIndex());
}

void UIToggleGroupComponent::OnValueChanged(ToggleHelper& tab, bool on) {
    if (!on) return;
    PELQDebug::LogWarning("index:" + tab.Owner().Name() + " ison:" + "True");
    currentToggle = engine::Ref<ToggleHelper>(tab);
    OnFreshCurrenToggleUI(GetCurrentToggleIndex());
}

void UIToggleGroupComponent::OnFreshCurrenToggleUI(int index) {
    if (freshCurrentToggleUI) {
        const auto call = freshCurrentToggleUI;
        call(index);
    }
}

int UIToggleGroupComponent::GetCurrentToggleIndex() const {
    for (std::size_t index = 0; index < toggles.size(); ++index) {
        if (toggles[index] == currentToggle) return static_cast<int>(index);
    }
    return -1;
}

RedTipBtn* UIToggleGroupComponent::GetRedTipByIndex(int index) const {
    return At(index).Owner().Get<RedTipBtn>().Get();
}

}  // namespace PELQ
