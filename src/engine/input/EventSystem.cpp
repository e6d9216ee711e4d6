/*
 * Routes pointer, wheel and text input to the handlers of scene components. A press hit-tests the
 * painter and records in `pointers_` which objects take the press, the click and the drag; moves
 * and the release look that record up by pointer id and do nothing without one. `Climb` finds the
 * object for an event and `Deliver` calls its handlers. Text and keys need no hit test: they go to
 * `focused_`, which a press outside the focused object clears.
 */
#include "engine/input/EventSystem.h"

#include <cmath>

#include "engine/draw/Painter.h"
#include "engine/frame/Application.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

template <class Handler>
bool Has(const Component& component) {
    return dynamic_cast<const Handler*>(&component) != nullptr;
}

bool Handles(PointerKind kind, const Component& component) {
    switch (kind) {
        case PointerKind::Down: return Has<PointerDownHandler>(component);
        case PointerKind::Up: return Has<PointerUpHandler>(component);
        case PointerKind::Click: return Has<PointerClickHandler>(component);
        case PointerKind::BeginDrag: return Has<BeginDragHandler>(component);
        case PointerKind::Drag: return Has<DragHandler>(component);
        case PointerKind::EndDrag: return Has<EndDragHandler>(component);
        case PointerKind::Drop: return Has<DropHandler>(component);
        case PointerKind::Scroll: return Has<ScrollHandler>(component);
    }
    return false;
}

// Needs a yes from `Handles` for the same kind first: these reference casts throw std::bad_cast
// when the component lacks the handler.
void Call(PointerKind kind, Component& component, PointerEvent& event) {
    switch (kind) {
        case PointerKind::Down: dynamic_cast<PointerDownHandler&>(component).OnPointerDown(event); break;
        case PointerKind::Up: dynamic_cast<PointerUpHandler&>(component).OnPointerUp(event); break;
        case PointerKind::Click: dynamic_cast<PointerClickHandler&>(component).OnPointerClick(event); break;
        case PointerKind::BeginDrag: dynamic_cast<BeginDragHandler&>(component).OnBeginDrag(event); break;
        case PointerKind::Drag: dynamic_cast<DragHandler&>(component).OnDrag(event); break;
        case PointerKind::EndDrag: dynamic_cast<EndDragHandler&>(component).OnEndDrag(event); break;
        case PointerKind::Drop: dynamic_cast<DropHandler&>(component).OnDrop(event); break;
        case PointerKind::Scroll: dynamic_cast<ScrollHandler&>(component).OnScroll(event); break;
    }
}

const char* NameOf(PointerKind kind) {
    switch (kind) {
        case PointerKind::Down: return "OnPointerDown";
        case PointerKind::Up: return "OnPointerUp";
        case PointerKind::Click: return "OnPointerClick";
        case PointerKind::BeginDrag: return "OnBeginDrag";
        case PointerKind::Drag: return "OnDrag";
        case PointerKind::EndDrag: return "OnEndDrag";
        case PointerKind::Drop: return "OnDrop";
        case PointerKind::Scroll: return "OnScroll";
    }
    return "a pointer handler";
}

float Distance(Vec2 a, Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

}  // namespace

bool EventSystem::Deliver(PointerKind kind, GameObject& object, PointerEvent& event) {
    bool delivered = false;
    // One event object serves several deliveries, such as up, click and drop, so a handler that
    // used an earlier one must not silence this one.
    event.used = false;
    for (Component* component : object.Components()) {
        const Ref<Component> alive(component);
        if (!alive || !component->ActiveAndEnabled() || !Handles(kind, *component)) continue;
        delivered = true;
        Scene::Guard(*component, NameOf(kind), [&] { Call(kind, *component, event); });
        if (event.used) break;
    }
    // True also when a handler cut the round short through `used`: it says that something took the
    // event, not that all did.
    return delivered;
}

GameObject* EventSystem::Climb(PointerKind kind, GameObject* from) {
    for (GameObject* object = from; object; object = object->Parent()) {
        // A dead object ends the climb instead of being skipped, so its ancestors get nothing
        // either. A null `from` gives null as well.
        if (!object->Alive()) return nullptr;
        for (Component* component : object->Components()) {
            if (component->ActiveAndEnabled() && Handles(kind, *component)) return object;
        }
    }
    return nullptr;
}

GameObject* EventSystem::Execute(PointerKind kind, GameObject* from, PointerEvent& event) {
    GameObject* target = Climb(kind, from);
    if (target) Deliver(kind, *target, event);
    return target;
}

void EventSystem::Focus(Component& target) {
    // Focusing the component that already has the focus must not send it OnFocusLost.
    if (focused_.Get() == &target) return;
    Unfocus();
    // Set after the former target has been told, so this target wins even if that callback moved
    // the focus itself.
    focused_ = Ref<Component>(target);
}

void EventSystem::Unfocus() {
    // The focus is cleared before the callback runs: inside OnFocusLost `Focused()` is already
    // null, and a nested `Unfocus` finds nothing to tell.
    const Ref<Component> former = std::exchange(focused_, {});
    if (auto* input = dynamic_cast<TextInputTarget*>(former.Get())) {
        Scene::Guard(*former, "OnFocusLost", [&] { input->OnFocusLost(); });
    }
}

void EventSystem::Handle(const InputEvent& event) {
    switch (event.kind) {
        case InputKind::PointerDown: Down(event); break;
        case InputKind::PointerMove: Move(event); break;
        case InputKind::PointerUp: Up(event); break;
        case InputKind::Wheel: Wheel(event); break;
        case InputKind::Text:
        case InputKind::Composition:
        case InputKind::Key: {
            Component* focused = focused_.Get();
            auto* input = dynamic_cast<TextInputTarget*>(focused);
            // The cast gives null for no focus as well as for a component that takes no text. An
            // inactive target misses the input but keeps the focus.
            if (!input || !focused->ActiveAndEnabled()) break;
            Scene::Guard(*focused, "text input", [&] {
                if (event.kind == InputKind::Text) input->OnText(event.text);
                if (event.kind == InputKind::Composition) input->OnComposition(event.text, event.cursor);
                if (event.kind == InputKind::Key) input->OnKey(event.key);
            });
            break;
        }
        default: break;
    }
}

void EventSystem::Down(const InputEvent& input) {
    Scene& scene = app_.GetScene();
    const Vec2 position = scene.PixelsToUnits(input.position);
    GameObject* hit = app_.GetPainter().HitTest(position);

    Pointer pointer;
    PointerEvent& event = pointer.event;
    event.pointerId = input.pointerId;
    event.position = position;
    event.pressPosition = position;
    event.hit = Ref<GameObject>(hit);

    // A press elsewhere takes the focus from the text field that has it.
    if (Component* focused = focused_.Get()) {
        // A press on the focused object or on one of its descendants keeps the focus; a press on
        // nothing drops it.
        if (!hit || (hit != &focused->Owner() && !hit->IsDescendantOf(focused->Owner()))) Unfocus();
    }

    // The kinds climb separately, as they can end at different objects: over a button inside a
    // scroll view, the click may stop at the button and the drag at the view.
    GameObject* pressed = Climb(PointerKind::Down, hit);
    GameObject* click = Climb(PointerKind::Click, hit);
    // An object that handles clicks but not presses still counts as the pressed one, though it
    // gets no down event.
    event.pressed = Ref<GameObject>(pressed ? pressed : click);
    event.dragged = Ref<GameObject>(Climb(PointerKind::Drag, hit));
    pointer.clickTarget = Ref<GameObject>(click);
    // Stored before the delivery, so that `Pressed` is true inside the handler and what the
    // handler changes in the event lasts until the release.
    pointers_[input.pointerId] = pointer;
    if (pressed) Deliver(PointerKind::Down, *pressed, pointers_[input.pointerId].event);
}

void EventSystem::Move(const InputEvent& input) {
    const auto found = pointers_.find(input.pointerId);
    if (found == pointers_.end()) return;
    Pointer& pointer = found->second;
    PointerEvent& event = pointer.event;
    const Vec2 position = app_.GetScene().PixelsToUnits(input.position);
    // Taken before the position is overwritten: it is the step since the last event, not since the
    // press.
    event.delta = position - event.position;
    event.position = position;
    event.hit = Ref<GameObject>(app_.GetPainter().HitTest(position));
    // Measured from the press, so slow moves add up: after a press at (0, 0), a move to (6, 0) is
    // 6 units and no drag, and one to (6, 8) is exactly 10 and starts it.
    if (!event.dragging && event.dragged && Distance(position, event.pressPosition) >= kDragThreshold) {
        event.dragging = true;
        GameObject* dragged = event.dragged.Get();
        // The drag belongs to another object than the press: the press ends and no click follows.
        if (event.pressed && event.pressed.Get() != dragged) {
            GameObject* pressed = event.pressed.Get();
            Deliver(PointerKind::Up, *pressed, event);
            event.pressed = {};
            pointer.eligibleForClick = false;
        }
        // The climb serves as a test here: begin-drag goes to the dragged object if it handles it
        // itself, never to an ancestor. The drag goes on either way.
        if (GameObject* target = Climb(PointerKind::BeginDrag, dragged); target == dragged && target) {
            Deliver(PointerKind::BeginDrag, *target, event);
        }
    }
    // Not an else: the move that starts the drag also delivers the first drag event. The reference
    // is read again because a handler above may have destroyed the object.
    if (event.dragging) {
        if (GameObject* dragged = event.dragged.Get()) Deliver(PointerKind::Drag, *dragged, event);
    }
}

void EventSystem::Up(const InputEvent& input) {
    const auto found = pointers_.find(input.pointerId);
    if (found == pointers_.end()) return;
    // The record is copied and erased before any handler runs, so `Pressed` is already false in
    // the handlers, and they can't disturb the event in use.
    Pointer pointer = found->second;
    pointers_.erase(found);
    PointerEvent& event = pointer.event;
    const Vec2 position = app_.GetScene().PixelsToUnits(input.position);
    event.delta = position - event.position;
    event.position = position;
    GameObject* hit = app_.GetPainter().HitTest(position);
    event.hit = Ref<GameObject>(hit);

    if (GameObject* pressed = event.pressed.Get()) {
        if (Climb(PointerKind::Up, pressed) == pressed) Deliver(PointerKind::Up, *pressed, event);
    }
    // The release must climb to the same object as the press did, so leaving a button and coming
    // back still clicks it. Testing `clickTarget` first keeps a null target from matching a
    // release over nothing.
    if (pointer.eligibleForClick && pointer.clickTarget &&
        Climb(PointerKind::Click, hit) == pointer.clickTarget.Get()) {
        Deliver(PointerKind::Click, *pointer.clickTarget, event);
    }
    if (event.dragging) {
        // The drop comes before end-drag, so the receiver runs while the dragged object has not
        // yet ended its drag. It climbs from what is under the pointer and may find no taker.
        Execute(PointerKind::Drop, hit, event);
        if (GameObject* dragged = event.dragged.Get()) {
            if (Climb(PointerKind::EndDrag, dragged) == dragged) Deliver(PointerKind::EndDrag, *dragged, event);
        }
    }
}

void EventSystem::Wheel(const InputEvent& input) {
    const Vec2 position = app_.GetScene().PixelsToUnits(input.position);
    // A wheel step needs no press: it uses an event of its own and leaves a drag in progress
    // untouched.
    PointerEvent event;
    event.pointerId = input.pointerId;
    event.position = position;
    event.scroll = input.wheel;
    GameObject* hit = app_.GetPainter().HitTest(position);
    event.hit = Ref<GameObject>(hit);
    Execute(PointerKind::Scroll, hit, event);
}

}  // namespace engine
