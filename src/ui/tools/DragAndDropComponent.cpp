/*
 * Turns pointer events into the item's four callbacks, with an optional hold time before a press
 * counts. With a hold time, a press starts a routine that calls OnPointerDown1 later; without one
 * the call is immediate. Drag, drop and release go through CancelPress first, which stops a
 * waiting routine and clears `dropFocusing`, and then report to their own callback.
 */
#include "ui/tools/DragAndDropComponent.h"

#include "engine/frame/Application.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "ui/root/UIManager.h"

namespace PELQ {

void DragAndDropComponent::Describe(engine::Fields& fields) {
    UIItemPool::Describe(fields);
    fields.Value("dropFocusDuration", dropFocusDuration);
}

engine::Vec2 DragAndDropComponent::Centred(const engine::Scene& scene, engine::Vec2 screen) {
    const engine::Vec2 size = scene.ScreenSize();
    float width = size.x;
    float height = size.y;
    if (UIManager::Exists()) {
        width = UIManager::Instance().GetUIWidth();
        height = UIManager::Instance().GetUIHeight();
    }
    // The point becomes a fraction of the screen, is shifted by a half and scaled to interface
    // units: x = 270 of 1080 on a canvas 720 wide gives 720 * (0.25 - 0.5) = -180.
    return {width * (screen.x / size.x - 0.5F), height * (screen.y / size.y - 0.5F)};
}

void DragAndDropComponent::OnPointerDown(engine::PointerEvent& event) {
    dropFocusing = true;
    if (dropFocusDuration > 0) {
        // Ends the wait of an earlier press, so that two presses in a row do not both report.
        _pointCor.Stop();
        _pointCor = StartRoutine(PressLater(event));
    } else {
        OnPointerDown1(event);
    }
}

engine::Routine DragAndDropComponent::PressLater(engine::PointerEvent& event) {
    // The event system keeps updating the pointer's event while it stays pressed; once it is released only the copy
    // from the press is safe to read.
    const engine::PointerEvent* live = &event;
    const engine::PointerEvent atPress = event;
    co_await engine::RealSeconds(dropFocusDuration);
    if (!dropFocusing) co_return;
    OnPointerDown1(App().Input().Pressed(atPress.pointerId) ? *live : atPress);
}

void DragAndDropComponent::CancelPress() {
    _pointCor.Stop();
    _pointCor = {};
    dropFocusing = false;
}

void DragAndDropComponent::OnDrag(engine::PointerEvent& event) {
    CancelPress();
    if (onDrag) {
        // The callback is called through a copy, so a handler may replace or clear `onDrag`
        // without destroying the function that is running. The other callbacks are called the same
        // way.
        const auto call = onDrag;
        call(*this, Centred(GetScene(), event.position));
    }
}

void DragAndDropComponent::OnDrop(engine::PointerEvent& /*event*/) {
    CancelPress();
    if (onDrop) {
        const auto call = onDrop;
        call(*this);
    }
}

void DragAndDropComponent::OnPointerUp(engine::PointerEvent& /*event*/) {
    CancelPress();
    if (onPointerUp) {
        const auto call = onPointerUp;
        call(*this);
    }
}

void DragAndDropComponent::OnPointerDown1(const engine::PointerEvent& event) {
    if (onPointerDown) {
        const auto call = onPointerDown;
        call(*this, Centred(GetScene(), event.position));
    }
}

}  // namespace PELQ
