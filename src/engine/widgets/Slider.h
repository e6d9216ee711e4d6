#pragma once

#include "engine/input/PointerEvent.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handlers.h"

namespace engine {

/// A value between a minimum and a maximum, shown by a fill that grows from the left and a handle at its end; the
/// player sets it by pressing or dragging along the slider. Its handlers run on every real change.
class Slider : public Component, public PointerDownHandler, public DragHandler, public BeginDragHandler {
public:
    Handlers<float> onValueChanged;

    float Value() const { return value_; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float Normalized() const;
    void SetRange(float min, float max);
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }

    void OnPointerDown(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void Describe(Fields& fields) override;

protected:
    void OnCreated() override { Show(); }

private:
    float Clamp(float value) const;
    void Show();
    void Follow(const PointerEvent& event);

    float min_ = 0;
    float max_ = 1;
    float value_ = 0;
    bool wholeNumbers_ = false;
    bool interactable_ = true;
    Ref<GameObject> fill_;
    Ref<GameObject> handle_;
};

}  // namespace engine
