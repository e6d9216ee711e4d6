/*
 * Drives coroutines frame by frame. Start takes over the coroutine frame, stores it in a shared
 * RoutineState and runs it to its first wait; from then on Step asks Due about the wait left in
 * the promise and resumes what is ready. Awaiters only write that wait, and Due alone interprets
 * it. Whichever way a routine ends, its frame is destroyed in Finish, while the state lives on for
 * handles that still ask about it.
 */
#include "engine/routines/Routine.h"

#include <fmt/format.h>

#include "base/Log.h"
#include "engine/frame/Time.h"
#include "engine/scene/Ref.h"

namespace engine {

namespace {

// The order matters: destroying the frame runs the destructors of the routine's locals, and one of
// them may call Stop on this same routine. It then finds done set and returns, and the emptied
// handle rules out a second destroy.
void Finish(RoutineState& state) {
    state.done = true;
    if (state.handle) {
        auto handle = std::exchange(state.handle, {});
        handle.destroy();
    }
}

std::string Describe(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "unknown exception";
    }
}

}  // namespace

void RoutineHandle::Stop() const {
    if (!state_ || state_->done) return;
    // A running coroutine is not suspended, so destroying its frame here would be undefined
    // behaviour. The request is left for Resume, which finishes the routine once it suspends.
    if (state_->running) {
        state_->stopRequested = true;
        return;
    }
    Finish(*state_);
}

void NextFrame::await_suspend(Routine::Handle waiting) const noexcept {
    auto& promise = waiting.promise();
    // Due needs a frame count strictly above this one: a wait begun in frame 10 is not over in
    // another pass of frame 10, but is in frame 11.
    promise.wait = {RoutineWait::Kind::Frame, 0, promise.time->FrameCount(), nullptr, nullptr};
}

void Seconds::await_suspend(Routine::Handle waiting) const noexcept {
    auto& promise = waiting.promise();
    const Time& time = *promise.time;
    const double now = real ? time.RealSeconds() : time.Seconds();
    // Waiting 0.5 s from 2.0 gives a deadline of 2.5 on the chosen clock. The frame count is kept
    // too, so even Seconds(0) lasts until the next frame.
    promise.wait = {real ? RoutineWait::Kind::RealSeconds : RoutineWait::Kind::ScaledSeconds, now + seconds,
                    time.FrameCount(), nullptr, nullptr};
}

Routines::~Routines() {
    for (auto& state : states_) Finish(*state);
}

RoutineHandle Routines::Start(Routine routine, std::shared_ptr<Life> owner, std::string ownerName) {
    auto state = std::make_shared<RoutineState>();
    // Release empties the Routine, so its destructor no longer destroys the frame that the state
    // now owns.
    state->handle = routine.Release();
    state->owner = std::move(owner);
    state->ownerName = std::move(ownerName);
    // Must precede Resume, because the awaiters read the clock through the promise during the
    // first step.
    state->handle.promise().time = &time_;
    states_.push_back(state);
    Resume(*state);
    return RoutineHandle(state);
}

bool Routines::Due(const RoutineState& state) const {
    const RoutineWait& wait = state.handle.promise().wait;
    switch (wait.kind) {
        case RoutineWait::Kind::None: return true;
        case RoutineWait::Kind::Frame: return time_.FrameCount() > wait.afterFrame;
        case RoutineWait::Kind::ScaledSeconds:
            return time_.FrameCount() > wait.afterFrame && time_.Seconds() >= wait.until;
        case RoutineWait::Kind::RealSeconds:
            return time_.FrameCount() > wait.afterFrame && time_.RealSeconds() >= wait.until;
        case RoutineWait::Kind::Pending: return wait.pending->Ready();
        // A routine that awaits one it started itself stands earlier in the list, so it usually
        // goes on one pass after the other finishes.
        case RoutineWait::Kind::Routine: return !wait.other || wait.other->done;
    }
    return true;
}

void Routines::Resume(RoutineState& state) {
    state.running = true;
    // Cleared before resuming, since the coroutine writes its next wait during resume(); clearing
    // afterwards would lose it.
    state.handle.promise().wait = {};
    state.handle.resume();
    state.running = false;
    // The exception was caught inside the coroutine, which then stopped at its final suspend
    // point, so the promise can still be read. This copy outlives the frame.
    if (const auto failure = state.handle.promise().failure) {
        base::LogException(Describe(failure), fmt::format("routine of {}", state.ownerName));
        Finish(state);
        return;
    }
    if (state.stopRequested || state.handle.done()) Finish(state);
}

void Routines::Step() {
    // Routines started during this pass have run their first step already; they wait for the next pass.
    const std::size_t count = states_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Held by value because a resumed routine may start another, which can reallocate states_.
        // Finished entries are erased only after the loop, so the indices stay valid.
        const std::shared_ptr<RoutineState> state = states_[i];
        if (state->done) continue;
        // A missing owner counts as a dead one.
        if (!state->owner || !state->owner->alive) {
            Finish(*state);
            continue;
        }
        if (Due(*state)) Resume(*state);
    }
    std::erase_if(states_, [](const auto& state) { return state->done; });
}

}  // namespace engine
