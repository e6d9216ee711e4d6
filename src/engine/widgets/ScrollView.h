#pragma once

#include "engine/input/PointerEvent.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handlers.h"

namespace engine {

/// Moves its content inside its viewport by drag, wheel and inertia, keeping the content over the viewport. Items
/// inside it hand their drags on with `OnBeginDrag`, `OnDrag` and `OnEndDrag`, so a drag that starts on a button
/// scrolls the list (and cancels the button's click).
class ScrollView : public Component,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler,
                   public PointerDownHandler {
public:
    Handlers<Vec2> onValueChanged;

    GameObject* Content() const { return content_.Get(); }
    void SetContent(GameObject& content) { content_ = Ref<GameObject>(content); }
    /// 0 to 1 on each axis: x from the left, y from the bottom (1 shows the top).
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    Vec2 Velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {0, 0}; }

    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    void OnScroll(PointerEvent& event) override;
    void OnPointerDown(PointerEvent& event) override;
    void Describe(Fields& fields) override;

protected:
    void OnFrame() override;

private:
    GameObject& Viewport() const;
    Vec2 PointerInViewport(Vec2 screen) const;
    /// The shift that brings the content back over the viewport.
    Vec2 Overshoot(Vec2 contentPosition) const;
    void MoveContent(Vec2 position);

    Ref<GameObject> content_;
    Ref<GameObject> viewport_;
    bool horizontal_ = false;
    bool vertical_ = true;
    bool inertia_ = true;
    float decelerationRate_ = 0.135F;
    float wheelStep_ = 40;
    bool dragging_ = false;
    Vec2 dragStartContent_;
    Vec2 dragStartPointer_;
    Vec2 velocity_;
    Vec2 lastPosition_;
};

}  // namespace engine
