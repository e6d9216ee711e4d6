/*
 * Keeps a value inside its range and mirrors it in the anchors of the fill and the handle. Pointer
 * events go through Follow to SetValue, so they share its clamping, redraw and notification with
 * calls from code.
 */
#include "engine/widgets/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Fields.h"

namespace engine {

float Slider::Clamp(float value) const {
    // Sorting the ends allows a reversed range; std::clamp needs a low bound that is not above the
    // high one.
    value = std::clamp(value, std::min(min_, max_), std::max(min_, max_));
    return wholeNumbers_ ? std::round(value) : value;
}

void Slider::SetValue(float value) {
    value = Clamp(value);
    // Compared after clamping, so pushing further past an end does not notify again.
    if (value == value_) return;
    value_ = value;
    Show();
    onValueChanged(value_);
}

void Slider::SetValueWithoutNotify(float value) {
    value_ = Clamp(value);
    Show();
}

float Slider::Normalized() const {
    return max_ == min_ ? 0 : (value_ - min_) / (max_ - min_);
}

void Slider::SetRange(float min, float max) {
    min_ = min;
    max_ = max;
    SetValue(value_);
    // Needed when the value stays but its share changes: 5 sits at 0.5 in 0 to 10 but at 0.25 in 0
    // to 20.
    Show();
}

void Slider::Show() {
    const float at = std::clamp(Normalized(), 0.0F, 1.0F);
    if (auto* fill = fill_.Get()) {
        fill->SetAnchors({0, 0}, {at, 1});
        fill->SetSizeDelta({0, 0});
        fill->SetAnchoredPosition({0, 0});
    }
    if (auto* handle = handle_.Get()) {
        handle->SetAnchors({at, 0.5F});
        handle->SetAnchoredPosition({0, 0});
    }
}

void Slider::Follow(const PointerEvent& event) {
    if (!interactable_) return;
    const Vec2 local = Owner().LocalToWorld().Inverse().Apply(event.position);
    const Rect rect = Owner().LocalRect();
    if (rect.width <= 0) return;
    // A press at 50 in a rectangle from -100 to 100 gives 0.75, which is 7.5 on a range of 0 to 10
    // and becomes 8 with whole numbers.
    const float at = std::clamp((local.x - rect.x) / rect.width, 0.0F, 1.0F);
    SetValue(min_ + (max_ - min_) * at);
}

void Slider::OnPointerDown(PointerEvent& event) {
    Follow(event);
}

void Slider::OnBeginDrag(PointerEvent& event) {
    Follow(event);
}

void Slider::OnDrag(PointerEvent& event) {
    Follow(event);
}

void Slider::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Value("min", min_);
    fields.Value("max", max_);
    fields.Value("value", value_);
    fields.Value("wholeNumbers", wholeNumbers_);
    fields.Value("interactable", interactable_);
    fields.Link("fill", fill_, Need::Optional);
    fields.Link("handle", handle_, Need::Optional);
}

}  // namespace engine
