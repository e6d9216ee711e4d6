#pragma once

#include <string>

#include "engine/Geometry.h"
#include "engine/device/InputEvent.h"
#include "engine/scene/Ref.h"

namespace engine {

class GameObject;

enum class PointerKind { Down, Up, Click, BeginDrag, Drag, EndDrag, Drop, Scroll };

/// One pointer's state as its handlers see it. Positions are in screen units, y up.
struct PointerEvent {
    int pointerId = 0;
    Vec2 position;
    Vec2 pressPosition;
    /// Movement since the last event of this pointer.
    Vec2 delta;
    /// Wheel steps, y > 0 away from the player.
    Vec2 scroll;
    /// The object that took the press, and the one that takes the drag.
    Ref<GameObject> pressed;
    Ref<GameObject> dragged;
    /// What the pointer is over now.
    Ref<GameObject> hit;
    bool dragging = false;
    /// A handler sets it to keep the event from the rest of the handlers on its object.
    bool used = false;
};

// A component takes a kind of pointer event by deriving from its handler. The event goes to the nearest object, from
// the topmost hit graphic upwards, that has a handler of its kind, and there to every component that has one.
class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(PointerEvent& event) = 0;
};
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(PointerEvent& event) = 0;
};
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(PointerEvent& event) = 0;
};
class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEvent& event) = 0;
};
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnDrag(PointerEvent& event) = 0;
};
class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(PointerEvent& event) = 0;
};
class DropHandler {
public:
    virtual ~DropHandler() = default;
    virtual void OnDrop(PointerEvent& event) = 0;
};
class ScrollHandler {
public:
    virtual ~ScrollHandler() = default;
    virtual void OnScroll(PointerEvent& event) = 0;
};

/// Takes typed text while it has the focus: committed text, an input method's composition, and editing keys.
class TextInputTarget {
public:
    virtual ~TextInputTarget() = default;
    virtual void OnText(const std::string& text) = 0;
    virtual void OnComposition(const std::string& text, int cursor) = 0;
    virtual void OnKey(Key key) = 0;
    virtual void OnFocusLost() = 0;
};

}  // namespace engine
