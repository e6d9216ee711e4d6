#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct Life;
class Time;

/// Calls that wait for a moment on the scaled clock. A call is dropped when its owner dies, and fires regardless of
/// whether the owner is active. A call due now fires in the next pass even when the time scale is 0.
class TimedCalls {
public:
    explicit TimedCalls(const Time& time) : time_(time) {}

    /// Returns the flag that cancels the call.
    std::shared_ptr<bool> Add(double seconds, std::shared_ptr<Life> owner, std::string ownerName,
                              std::function<void()> action);
    void Step();
    std::size_t Count() const { return calls_.size(); }

private:
    struct Call {
        double due;
        unsigned long long sequence;
        std::shared_ptr<Life> owner;
        std::string ownerName;
        std::shared_ptr<bool> cancelled;
        std::function<void()> action;
    };

    const Time& time_;
    std::vector<Call> calls_;
    unsigned long long sequence_ = 0;
};

}  // namespace engine
