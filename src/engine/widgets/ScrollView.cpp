/*
 * Keeps the scroll state in the content's own local position. Dragging, the wheel, inertia and
 * SetNormalizedPosition all go through MoveContent, so limits and notifications are handled in one
 * place. A drag notes its start in OnBeginDrag, follows the pointer in OnDrag and leaves a
 * velocity, which OnFrame spends once OnEndDrag has run. Without content nothing moves.
 */
#include "engine/widgets/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/frame/Time.h"
#include "engine/scene/Fields.h"

namespace engine {

GameObject& ScrollView::Viewport() const {
    if (GameObject* viewport = viewport_.Get()) return *viewport;
    return Owner();
}

Vec2 ScrollView::PointerInViewport(Vec2 screen) const {
    return Viewport().LocalToWorld().Inverse().Apply(screen);
}

Vec2 ScrollView::Overshoot(Vec2 contentPosition) const {
    const GameObject* content = content_.Get();
    if (!content) return {0, 0};
    const Rect view = Viewport().LocalRect();
    const Rect local = content->LocalRect();
    // Takes the position as lying in the viewport's own coordinates, with no rotation or scale of
    // the content.
    const Rect area{contentPosition.x + local.x, contentPosition.y + local.y, local.width, local.height};
    Vec2 shift;
    // Content no wider than the view is held to its left edge and, further down, content no taller
    // to its top. Otherwise only a gap is closed: in a view from 0 to 100, content 300 wide at
    // -250 ends at 50 and is shifted by 50.
    if (area.width <= view.width) {
        shift.x = view.x - area.x;
    } else if (area.x > view.x) {
        shift.x = view.x - area.x;
    } else if (area.Right() < view.Right()) {
        shift.x = view.Right() - area.Right();
    }
    if (area.height <= view.height) {
        shift.y = view.Top() - area.Top();
    } else if (area.Top() < view.Top()) {
        shift.y = view.Top() - area.Top();
    } else if (area.y > view.y) {
        shift.y = view.y - area.y;
    }
    return shift;
}

void ScrollView::MoveContent(Vec2 position) {
    GameObject* content = content_.Get();
    if (!content) return;
    const Vec2 current = content->LocalPosition();
    // A locked axis ignores the request but still gets the overshoot correction below.
    if (!horizontal_) position.x = current.x;
    if (!vertical_) position.y = current.y;
    position = position + Overshoot(position);
    // Handlers run only for a real move, so pushing against an edge stays silent.
    if (position == current) return;
    content->SetLocalPosition(position);
    onValueChanged(NormalizedPosition());
}

Vec2 ScrollView::NormalizedPosition() const {
    const GameObject* content = content_.Get();
    if (!content) return {0, 0};
    const Rect view = Viewport().LocalRect();
    const Rect local = content->LocalRect();
    const Vec2 at = content->LocalPosition();
    const float spareX = local.width - view.width;
    const float spareY = local.height - view.height;
    const float x = spareX <= 0 ? 0 : (view.x - (at.x + local.x)) / spareX;
    // Content 300 high in a view of 100 has 200 to spare; with its top 50 above the view's, y is 1
    // - 50 / 200 = 0.75. Content that fits reads as 1, the top.
    const float y = spareY <= 0 ? 1 : 1 - ((at.y + local.Top()) - view.Top()) / spareY;
    return {std::clamp(x, 0.0F, 1.0F), std::clamp(y, 0.0F, 1.0F)};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    GameObject* content = content_.Get();
    if (!content) return;
    const Rect view = Viewport().LocalRect();
    const Rect local = content->LocalRect();
    const float spareX = std::max(0.0F, local.width - view.width);
    const float spareY = std::max(0.0F, local.height - view.height);
    // The inverse of NormalizedPosition: a y of 0.75 with 200 to spare puts the content's top 50
    // above the view's. Values outside 0 to 1 are cut back by MoveContent.
    const float x = view.x - local.x - position.x * spareX;
    const float y = view.Top() - local.Top() + (1 - position.y) * spareY;
    velocity_ = {0, 0};
    MoveContent({x, y});
}

// A press halts a gliding list even if no drag follows.
void ScrollView::OnPointerDown(PointerEvent& /*event*/) {
    velocity_ = {0, 0};
}

void ScrollView::OnBeginDrag(PointerEvent& event) {
    if (!content_) return;
    dragging_ = true;
    velocity_ = {0, 0};
    dragStartContent_ = content_->LocalPosition();
    dragStartPointer_ = PointerInViewport(event.position);
    lastPosition_ = dragStartContent_;
}

void ScrollView::OnDrag(PointerEvent& event) {
    if (!dragging_ || !content_) return;
    // Measured from the drag's start, not from the last event: after a pull past the edge the
    // content waits until the pointer is back where the edge was met.
    const Vec2 moved = PointerInViewport(event.position) - dragStartPointer_;
    MoveContent(dragStartContent_ + moved);
    // Read back after the limits, so the velocity is that of the content, not of the pointer.
    const Vec2 now = content_->LocalPosition();
    const double delta = GetTime().RealDelta();
    if (delta > 0) velocity_ = (now - lastPosition_) * static_cast<float>(1.0 / delta);
    lastPosition_ = now;
}

void ScrollView::OnEndDrag(PointerEvent& /*event*/) {
    dragging_ = false;
    if (!inertia_) velocity_ = {0, 0};
}

void ScrollView::OnScroll(PointerEvent& event) {
    if (!content_) return;
    velocity_ = {0, 0};
    const Vec2 at = content_->LocalPosition();
    // Turning the wheel away from the player shows what lies above.
    MoveContent({at.x + event.scroll.x * wheelStep_, at.y - event.scroll.y * wheelStep_});
}

void ScrollView::OnFrame() {
    if (dragging_ || !content_ || (velocity_.x == 0 && velocity_.y == 0)) return;
    const double delta = GetTime().RealDelta();
    // The rate is the share of speed left after one second, whatever the frame length: at 0.135
    // two half-second frames keep about 0.367 each, together 0.135.
    const float keep = static_cast<float>(std::pow(decelerationRate_, delta));
    velocity_ = velocity_ * keep;
    // Decay alone only approaches zero, so below 1 unit a second the glide is ended.
    if (std::hypot(velocity_.x, velocity_.y) < 1) {
        velocity_ = {0, 0};
        return;
    }
    const Vec2 before = content_->LocalPosition();
    MoveContent(before + velocity_ * static_cast<float>(delta));
    const Vec2 after = content_->LocalPosition();
    // At an edge the movement stops.
    if (after.x == before.x) velocity_.x = 0;
    if (after.y == before.y) velocity_.y = 0;
}

void ScrollView::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Link("content", content_, Need::Optional);
    fields.Link("viewport", viewport_, Need::Optional);
    fields.Value("horizontal", horizontal_);
    fields.Value("vertical", vertical_);
    fields.Value("inertia", inertia_);
    fields.Value("decelerationRate", decelerationRate_);
    fields.Value("wheelStep", wheelStep_);
}

}  // namespace engine
