/*
 * Turns pointer events into clicks, a pressed look and operations named by text. Button scales its
 * object between press and release and runs onClick on a click; ClickBinding looks its operation
 * up on the target at each click.
 */
#include "engine/widgets/Button.h"

#include "base/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"

namespace engine {

void Button::Click() {
    if (!interactable_ || !ActiveAndEnabled()) return;
    onClick();
}

void Button::OnPointerClick(PointerEvent& /*event*/) {
    Click();
}

void Button::OnPointerDown(PointerEvent& /*event*/) {
    // A scale of 1 means no pressed look. pressed_ then stays false, so the release leaves the
    // object's scale alone.
    if (!interactable_ || pressedScale_ == 1) return;
    pressed_ = true;
    Owner().SetLocalScale(pressedScale_);
}

void Button::OnPointerUp(PointerEvent& /*event*/) {
    if (!pressed_) return;
    pressed_ = false;
    Owner().SetLocalScale(1);
}

void Button::OnDisabled() {
    // Ends the press here, as a release that comes later finds pressed_ false and restores
    // nothing.
    if (pressed_) Owner().SetLocalScale(1);
    pressed_ = false;
}

void Button::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Value("interactable", interactable_);
    fields.Value("pressedScale", pressedScale_);
}

void ClickBinding::OnPointerClick(PointerEvent& /*event*/) {
    Component* component = target.Get();
    if (!component) return;
    // A Button on the same object can block the binding; without one the operation runs.
    if (const auto button = Owner().Get<Button>(); button && !button->Interactable()) return;
    Fields fields = Fields::Of(*component);
    const Fields::Field* field = fields.Find(operation);
    if (!field || field->kind != Fields::Field::Kind::Operation) {
        base::LogError("no operation " + operation + " for " + Owner().Path());
        return;
    }
    const auto run = field->operation;
    run();
}

void ClickBinding::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Value("operation", operation);
    fields.Link("target", target, Need::Optional);
}

}  // namespace engine
