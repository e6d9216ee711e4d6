/*
 * Gives a component its way to the scene, the application and the clock, all reached through the
 * owning object, so these calls need an attached component. Routines and timed calls are handed to
 * application-wide schedulers, while the component keeps its own handles and cancel flags so that
 * it can end them together.
 */
#include "engine/scene/Component.h"

#include "base/Log.h"
#include "engine/frame/Application.h"
#include "engine/frame/TimedCalls.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

Component::~Component() = default;

Scene& Component::GetScene() const {
    return owner_->GetScene();
}

Application& Component::App() const {
    return GetScene().App();
}

const Time& Component::GetTime() const {
    return App().GetTime();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    owner_->MarkChanged();
    GetScene().Refresh(*this);
}

bool Component::ActiveAndEnabled() const {
    return Alive() && enabled_ && owner_->ActiveInHierarchy();
}

void Component::Describe(Fields& /*fields*/) {}

RoutineHandle Component::StartRoutine(Routine routine) {
    // Only the object's activity counts here: a disabled component on an active object can still
    // start routines.
    if (!Alive() || !owner_->ActiveInHierarchy()) {
        base::LogError("cannot start a routine on " + owner_->Path() + ": the object is inactive");
        return {};
    }
    std::erase_if(routines_, [](const RoutineHandle& handle) { return handle.Finished(); });
    RoutineHandle handle = App().GetRoutines().Start(std::move(routine), LifeOf(),
                                                     ComponentTypes::NameOf(*this) + " on " + owner_->Path());
    // The first step has already run inside Start, so a routine without a wait may be finished and
    // need not be kept.
    if (!handle.Finished()) routines_.push_back(handle);
    return handle;
}

void Component::StopRoutines() {
    // Stopping destroys coroutine locals, whose destructors may call back into this component.
    // Looping over a list moved out of the member keeps such calls from changing it midway.
    const auto routines = std::move(routines_);
    routines_.clear();
    for (const RoutineHandle& handle : routines) handle.Stop();
}

TimedCall Component::Invoke(double seconds, std::function<void()> action) {
    // A use count of 1 means that this list holds the last reference to the flag, so nobody is
    // left to read it and it can go.
    std::erase_if(timedCalls_, [](const auto& cancelled) { return cancelled.use_count() == 1; });
    auto cancelled = App().GetTimedCalls().Add(
        seconds, LifeOf(), ComponentTypes::NameOf(*this) + " on " + owner_->Path(), std::move(action));
    timedCalls_.push_back(cancelled);
    return TimedCall(std::move(cancelled));
}

void Component::CancelInvokes() {
    // The flag is shared with the TimedCall given to the caller, so both see the cancellation.
    for (const auto& cancelled : timedCalls_) *cancelled = true;
    timedCalls_.clear();
}

void Component::Destroy() {
    GetScene().DestroyComponent(*this);
}

void Component::AddMessage(std::string method, std::function<void(std::string_view)> handler) {
    messages_.push_back({std::move(method), std::move(handler)});
}

}  // namespace engine
