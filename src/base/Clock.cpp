/*
 * Adds two offsets to a reading of the machine's clocks, or to the reading frozen by Stop. Advance
 * and ShiftCalendar change only the offsets, which is why they work on a stopped clock too.
 */
#include "base/Clock.h"

namespace base {

Clock& Clock::Default() {
    static Clock clock;
    return clock;
}

// Starts Seconds at zero: made at machine second 500, the clock holds -500 and reads 3 at 503.
Clock::Clock() : steadyOffset_(-ReadMachine().steady) {}

double Clock::Seconds() const {
    return TotalSeconds(Read().steady);
}

DateTime Clock::UtcNow() const {
    return Read().utc;
}

void Clock::Stop() {
    const std::lock_guard lock(mutex_);
    // A second Stop keeps the first reading. Calling Read here would lock the mutex twice.
    if (!stoppedAt_) stoppedAt_ = ReadMachine();
}

void Clock::Advance(TimeSpan span) {
    const std::lock_guard lock(mutex_);
    steadyOffset_ += span;
    calendarOffset_ += span;
}

void Clock::ShiftCalendar(TimeSpan span) {
    const std::lock_guard lock(mutex_);
    calendarOffset_ += span;
}

Clock::Reading Clock::ReadMachine() {
    using namespace std::chrono;
    return {floor<TimeSpan>(steady_clock::now().time_since_epoch()),
            DateTime::FromUnixMillis(0) + floor<TimeSpan>(system_clock::now().time_since_epoch())};
}

Clock::Reading Clock::Read() const {
    const std::lock_guard lock(mutex_);
    const Reading source = stoppedAt_ ? *stoppedAt_ : ReadMachine();
    return {source.steady + steadyOffset_, source.utc + calendarOffset_};
}

}  // namespace base
