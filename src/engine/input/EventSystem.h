#pragma once

#include <map>

#include "engine/device/InputEvent.h"
#include "engine/input/PointerEvent.h"
#include "engine/scene/Ref.h"

namespace engine {

class Application;
class Component;
class GameObject;

/// Turns the window's pointer, wheel and text events into handler calls. The topmost hit graphic gets a pointer event;
/// it climbs to the nearest object that handles its kind, and every component there that handles it receives it. The
/// order is down, begin-drag, drags, then up, click, drop, end-drag. Up and drags go to the pressed object, a drop to
/// the one under the pointer. A drag taken by another object than the pressed one (such as the scroll view above a
/// button) cancels the click. Code can deliver an event itself.
class EventSystem {
public:
    /// Units that the pointer moves before a press becomes a drag.
    static constexpr float kDragThreshold = 10;

    explicit EventSystem(Application& app) : app_(app) {}

    void Handle(const InputEvent& event);

    /// Hands the event to every component of `object` that handles `kind`; false when none does.
    static bool Deliver(PointerKind kind, GameObject& object, PointerEvent& event);
    /// The nearest object from `from` upwards with an active component that handles `kind`.
    static GameObject* Climb(PointerKind kind, GameObject* from);
    /// Climbs from `from` and delivers there; returns the object that took it.
    static GameObject* Execute(PointerKind kind, GameObject* from, PointerEvent& event);

    /// Text goes to `target` (a component) until the focus moves or it is dropped.
    void Focus(Component& target);
    void Unfocus();
    Component* Focused() const { return focused_.Get(); }
    bool Pressed(int pointerId = 0) const { return pointers_.contains(pointerId); }

private:
    struct Pointer {
        PointerEvent event;
        Ref<GameObject> clickTarget;
        bool eligibleForClick = true;
    };

    void Down(const InputEvent& input);
    void Move(const InputEvent& input);
    void Up(const InputEvent& input);
    void Wheel(const InputEvent& input);

    Application& app_;
    std::map<int, Pointer> pointers_;
    Ref<Component> focused_;
};

}  // namespace engine
