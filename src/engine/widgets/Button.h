#pragma once

#include "engine/input/PointerEvent.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handlers.h"

namespace engine {

/// Calls its click handlers when the player taps it (down and up on it without a drag that another object took).
/// While it is pressed its object is drawn at `pressedScale`.
class Button : public Component, public PointerClickHandler, public PointerDownHandler, public PointerUpHandler {
public:
    Handlers<> onClick;

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    /// Runs the click handlers as a tap would.
    void Click();

    void OnPointerClick(PointerEvent& event) override;
    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void Describe(Fields& fields) override;

protected:
    void OnDisabled() override;

private:
    bool interactable_ = true;
    float pressedScale_ = 1;
    bool pressed_ = false;
};

/// Runs an operation that a template named in `onClick`, on a component above the clicked object.
class ClickBinding : public Component, public PointerClickHandler {
public:
    std::string operation;
    Ref<Component> target;

    void OnPointerClick(PointerEvent& event) override;
    void Describe(Fields& fields) override;
};

}  // namespace engine
