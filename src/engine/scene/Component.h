#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/routines/Routine.h"
#include "engine/scene/Ref.h"

namespace engine {

class Application;
class Fields;
class GameObject;
class Scene;
class Time;

/// Bits that mark a component as one of the few classes looked up on every object of every frame (the drawing roles),
/// so that finding one needs no cast. Such a class has its bit in a specialisation of `ComponentKindOf` and claims it
/// in its constructor, and its subclasses inherit it; a look-up of any other class casts. The bits in use are
/// specialised in one place, beside those classes.
using ComponentKinds = std::uint32_t;
template <class T>
struct ComponentKindOf;
/// What a specialisation of `ComponentKindOf` derives from.
template <ComponentKinds Bit>
struct ComponentKindBit {
    static constexpr ComponentKinds kKind = Bit;
};

/// A call that waits for its time on the scaled clock. It is tied to the component that made it: it is dropped when
/// that component is destroyed, but it still fires while the object is inactive.
class TimedCall {
public:
    TimedCall() = default;
    explicit TimedCall(std::shared_ptr<bool> cancelled) : cancelled_(std::move(cancelled)) {}
    void Cancel() const {
        if (cancelled_) *cancelled_ = true;
    }

private:
    std::shared_ptr<bool> cancelled_;
};

/// Behaviour attached to a scene object. A subclass overrides the hooks it needs; the scene calls them in the frame's
/// order, and an exception that leaves a hook is logged and goes no further. A class lists the fields that templates
/// set and copies carry in `Describe`, calling its base class first.
class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject& Owner() const { return *owner_; }
    /// False only inside the constructor, before the component is on an object.
    bool Attached() const { return owner_ != nullptr; }
    Scene& GetScene() const;
    Application& App() const;
    const Time& GetTime() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled and on an object that is active with all its ancestors.
    bool ActiveAndEnabled() const;

    virtual void Describe(Fields& fields);

    /// The kinds claimed by the component's classes.
    ComponentKinds Kinds() const { return kinds_; }

    /// Starts a routine that belongs to this component: its first step runs now; it stops when the component is
    /// destroyed or its object is deactivated.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutines();

    /// Calls `action` after `seconds` of scaled time, even while the object is inactive.
    TimedCall Invoke(double seconds, std::function<void()> action);
    /// Drops every timed call of this component.
    void CancelInvokes();

    /// Takes the component off its object. Its memory lasts to the end of the frame.
    void Destroy();

protected:
    /// For the constructor of a class with a kind of its own.
    void ClaimKind(ComponentKinds kind) { kinds_ |= kind; }

    /// Once, after the fields are wired (or at the first activation of an inactive object).
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    virtual void OnDisabled() {}
    /// Before the first frame in which the component is enabled.
    virtual void OnStart() {}
    virtual void OnFrame() {}
    /// Every fixed step of 1/30 s of unscaled time.
    virtual void OnFixed() {}
    /// A child was added to the object, removed from it, or reordered.
    virtual void OnChildrenChanged() {}
    virtual void OnDestroyed() {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnQuit() {}

    /// Makes `method` answer text messages sent to the object by name.
    void AddMessage(std::string method, std::function<void(std::string_view)> handler);

private:
    friend class GameObject;
    friend class Scene;

    struct Message {
        std::string method;
        std::function<void(std::string_view)> handler;
    };

    GameObject* owner_ = nullptr;
    ComponentKinds kinds_ = 0;
    bool enabled_ = true;
    bool created_ = false;
    bool live_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    std::vector<Message> messages_;
    std::vector<RoutineHandle> routines_;
    std::vector<std::shared_ptr<bool>> timedCalls_;
};

}  // namespace engine
