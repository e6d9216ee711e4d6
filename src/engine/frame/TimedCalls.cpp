/*
 * Keeps delayed calls in one list, stamps each with its moment on the scaled clock, and on each
 * pass takes out and runs those whose moment has come.
 */
#include "engine/frame/TimedCalls.h"

#include <algorithm>

#include "base/Log.h"
#include "engine/frame/Time.h"
#include "engine/scene/Ref.h"

namespace engine {

std::shared_ptr<bool> TimedCalls::Add(double seconds, std::shared_ptr<Life> owner, std::string ownerName,
                                      std::function<void()> action) {
    auto cancelled = std::make_shared<bool>(false);
    calls_.push_back({time_.Seconds() + std::max(0.0, seconds), sequence_++, std::move(owner), std::move(ownerName),
                      cancelled, std::move(action)});
    return cancelled;
}

void TimedCalls::Step() {
    const double now = time_.Seconds();
    std::vector<Call> due;
    std::vector<Call> waiting;
    for (Call& call : calls_) {
        if (*call.cancelled || !call.owner->alive) continue;
        (call.due > now ? waiting : due).push_back(std::move(call));
    }
    // The list is settled before the handlers run, so one that calls Add appends to the waiting
    // calls and fires in a later pass at the earliest.
    calls_ = std::move(waiting);
    std::stable_sort(due.begin(), due.end(), [](const Call& a, const Call& b) { return a.due < b.due; });
    for (Call& call : due) {
        // An earlier handler of this pass may have cancelled this call or ended its owner.
        if (*call.cancelled || !call.owner->alive) continue;
        // A handler may replace itself: run a copy.
        const std::function<void()> action = call.action;
        try {
            action();
        } catch (const std::exception& error) {
            base::LogException(error.what(), "timed call of " + call.ownerName);
        } catch (...) {
            base::LogException("unknown exception", "timed call of " + call.ownerName);
        }
    }
}

}  // namespace engine
