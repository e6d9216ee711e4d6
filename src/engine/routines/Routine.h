#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct Life;
class Time;
struct RoutineState;

/// Something a routine can wait for, such as a request: the routine goes on in the first frame in which it is ready.
class Pending {
public:
    virtual ~Pending() = default;
    virtual bool Ready() const = 0;
};

/// What a routine waits for between two of its steps.
struct RoutineWait {
    enum class Kind { None, Frame, ScaledSeconds, RealSeconds, Pending, Routine };
    Kind kind = Kind::None;
    double until = 0;
    long long afterFrame = 0;
    const engine::Pending* pending = nullptr;
    std::shared_ptr<RoutineState> other;
};

/// The return type of a routine: a C++20 coroutine that waits with `co_await NextFrame()`, `Seconds(s)`,
/// `RealSeconds(s)`, a `Pending` or another routine's handle. A component starts it with `StartRoutine`.
class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        const Time* time = nullptr;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }
    Handle Release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

/// One running routine, shared by its scheduler and its handles.
struct RoutineState {
    Routine::Handle handle;
    std::shared_ptr<Life> owner;
    std::string ownerName;
    bool running = false;
    bool stopRequested = false;
    bool done = false;
};

/// Stops a routine or asks whether it has finished. Stopping is safe from inside the routine, and on a finished or
/// empty handle, where it does nothing.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> state) : state_(std::move(state)) {}

    void Stop() const;
    bool Finished() const { return !state_ || state_->done; }
    const std::shared_ptr<RoutineState>& State() const { return state_; }

    bool await_ready() const noexcept { return Finished(); }
    void await_suspend(Routine::Handle waiting) const noexcept {
        waiting.promise().wait = {RoutineWait::Kind::Routine, 0, 0, nullptr, state_};
    }
    void await_resume() const noexcept {}

private:
    std::shared_ptr<RoutineState> state_;
};

/// Waits until the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle waiting) const noexcept;
    void await_resume() const noexcept {}
};

/// Waits for seconds of scaled time (frozen at time scale 0), or of real time.
struct Seconds {
    explicit Seconds(double seconds, bool real = false) : seconds(seconds), real(real) {}
    double seconds;
    bool real;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle waiting) const noexcept;
    void await_resume() const noexcept {}
};

inline Seconds RealSeconds(double seconds) {
    return Seconds(seconds, true);
}

/// Waits until `pending` is ready; it must outlive the wait.
struct WaitFor {
    explicit WaitFor(const Pending& pending) : pending(&pending) {}
    const Pending* pending;
    bool await_ready() const noexcept { return pending->Ready(); }
    void await_suspend(Routine::Handle waiting) const noexcept {
        waiting.promise().wait = {RoutineWait::Kind::Pending, 0, 0, pending, nullptr};
    }
    void await_resume() const noexcept {}
};

/// Runs the routines of one application, each in the frame's routine phase, in the order in which they started.
class Routines {
public:
    explicit Routines(const Time& time) : time_(time) {}
    ~Routines();
    Routines(const Routines&) = delete;
    Routines& operator=(const Routines&) = delete;

    /// Runs the first step at once. When `owner` dies the routine ends before its next step.
    RoutineHandle Start(Routine routine, std::shared_ptr<Life> owner, std::string ownerName);
    /// Resumes every routine whose wait is over.
    void Step();
    std::size_t Count() const { return states_.size(); }

private:
    bool Due(const RoutineState& state) const;
    void Resume(RoutineState& state);

    const Time& time_;
    std::vector<std::shared_ptr<RoutineState>> states_;
};

}  // namespace engine
