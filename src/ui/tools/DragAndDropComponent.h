#pragma once

#include <functional>

#include "engine/Geometry.h"
#include "engine/input/PointerEvent.h"
#include "engine/routines/Routine.h"
#include "ui/pool/UIItemPool.h"

namespace PELQ {

/// A list item that the player presses, drags and drops onto another, such as a slot of the line-up. The press is
/// accepted after `dropFocusDuration` seconds of real time; a drag, drop or release before that cancels it. Positions
/// are in interface units from the centre of the screen.
class DragAndDropComponent : public UIItemPool,
                             public engine::DropHandler,
                             public engine::DragHandler,
                             public engine::PointerDownHandler,
                             public engine::PointerUpHandler {
public:
    void Describe(engine::Fields& fields) override;

    std::function<void(DragAndDropComponent&)> onDrop;
    std::function<void(DragAndDropComponent&, engine::Vec2)> onDrag;
    std::function<void(DragAndDropComponent&, engine::Vec2)> onPointerDown;
    std::function<void(DragAndDropComponent&)> onPointerUp;
    float dropFocusDuration = 0;
    bool dropFocusing = false;

    void OnDrop(engine::PointerEvent& event) override;
    void OnDrag(engine::PointerEvent& event) override;
    void OnPointerDown(engine::PointerEvent& event) override;
    void OnPointerUp(engine::PointerEvent& event) override;
    /// The press is accepted.
    void OnPointerDown1(const engine::PointerEvent& event);

    /// A point in screen units as interface units from the screen's centre.
    static engine::Vec2 Centred(const engine::Scene& scene, engine::Vec2 screen);

private:
    engine::Routine PressLater(engine::PointerEvent& event);
    void CancelPress();

    engine::RoutineHandle _pointCor;
};

}  // namespace PELQ
