/*
 * Drives a checkmark from an on/off state and lets a group keep its toggles exclusive. A tap ends
 * in SetIsOn, which stores the state, shows it, has the group switch the others off through their
 * own SetIsOn, and then runs the handlers. Toggle and group hold refs to one another, which
 * SetGroup, Register and Unregister keep in step.
 */
#include "engine/widgets/Toggle.h"

#include "engine/scene/Fields.h"

namespace engine {

// The state is stored before other code runs, so a handler that sets the same value again returns
// at once. When tab 2 replaces tab 1, tab 1's handlers get false before tab 2's get true.
void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    isOn_ = on;
    Show();
    if (on && group_) group_->TurnedOn(*this);
    onValueChanged(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    Show();
    if (on && group_) {
        // Writes the others' state directly, since SetIsOn would run their handlers.
        for (Toggle* other : group_->Toggles()) {
            if (other != this && other->isOn_) {
                other->isOn_ = false;
                other->Show();
            }
        }
    }
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (group_.Get() == group) return;
    if (auto* former = group_.Get()) former->Unregister(*this);
    group_ = Ref<ToggleGroup>(group);
    if (group) {
        group->Register(*this);
        if (isOn_) group->TurnedOn(*this);
    }
}

void Toggle::OnPointerClick(PointerEvent& /*event*/) {
    if (!interactable_) return;
    // The player cannot switch off the one toggle of a group that must keep one on.
    if (isOn_ && group_ && !group_->AllowSwitchOff()) return;
    SetIsOn(!isOn_);
}

void Toggle::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Value("isOn", isOn_);
    fields.Value("interactable", interactable_);
    fields.Link("checkmark", checkmark_, Need::Optional);
    fields.Link("group", group_, Need::Optional);
}

void Toggle::OnCreated() {
    // Register ignores a toggle it already knows, so the group may have taken this one in before.
    if (auto* group = group_.Get()) group->Register(*this);
    Show();
}

void Toggle::OnDestroyed() {
    if (auto* group = group_.Get()) group->Unregister(*this);
}

void Toggle::Show() {
    if (auto* checkmark = checkmark_.Get()) checkmark->SetActive(isOn_);
}

std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> toggles;
    for (const auto& toggle : toggles_) {
        if (toggle) toggles.push_back(toggle.Get());
    }
    return toggles;
}

Toggle* ToggleGroup::ActiveToggle() const {
    for (Toggle* toggle : Toggles()) {
        if (toggle->IsOn()) return toggle;
    }
    return nullptr;
}

void ToggleGroup::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Value("allowSwitchOff", allowSwitchOff_);
}

void ToggleGroup::OnCreated() {
    for (Toggle* toggle : Owner().GetAllInChildren<Toggle>(Inactive::Include)) {
        if (!toggle->Group()) toggle->SetGroup(this);
    }
}

void ToggleGroup::Register(Toggle& toggle) {
    for (const auto& known : toggles_) {
        if (known.Get() == &toggle) return;
    }
    toggles_.emplace_back(toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) {
    // Refs whose toggle is gone are dropped on the same pass.
    std::erase_if(toggles_, [&](const Ref<Toggle>& known) { return !known || known.Get() == &toggle; });
}

void ToggleGroup::TurnedOn(Toggle& toggle) {
    // Toggles() returns a copy, so handlers that add or remove members do not disturb this loop.
    for (Toggle* other : Toggles()) {
        if (other == &toggle || !other->IsOn()) continue;
        other->SetIsOn(false);
    }
}

}  // namespace engine
