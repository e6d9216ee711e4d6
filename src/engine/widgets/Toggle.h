#pragma once

#include <vector>

#include "engine/input/PointerEvent.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handlers.h"

namespace engine {

class ToggleGroup;

/// A switch that the player taps on and off. Its handlers run at once, whether the player or code changed it, and
/// only when its state really changes. `checkmark` is shown while it is on. In a group, switching one on switches the
/// others off, and the one that is on stays on when tapped unless the group allows all off.
class Toggle : public Component, public PointerClickHandler {
public:
    Handlers<bool> onValueChanged;

    bool IsOn() const { return isOn_; }
    void SetIsOn(bool on);
    /// Changes the state without calling the handlers.
    void SetIsOnWithoutNotify(bool on);
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    ToggleGroup* Group() const { return group_.Get(); }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEvent& event) override;
    void Describe(Fields& fields) override;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void Show();

    bool isOn_ = false;
    bool interactable_ = true;
    Ref<GameObject> checkmark_;
    Ref<ToggleGroup> group_;
};

/// Keeps at most one of its toggles on. When it is made it takes in the toggles below it that have no group, so the
/// prototypes of rows and tabs lie outside it.
class ToggleGroup : public Component {
public:
    bool AllowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool allow) { allowSwitchOff_ = allow; }
    std::vector<Toggle*> Toggles() const;
    Toggle* ActiveToggle() const;

    void Describe(Fields& fields) override;

protected:
    void OnCreated() override;

private:
    friend class Toggle;
    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    /// `toggle` went on: the others go off, with their handlers.
    void TurnedOn(Toggle& toggle);

    bool allowSwitchOff_ = false;
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
