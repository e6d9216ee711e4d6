#pragma once

#include <cstdint>
#include <mutex>
#include <optional>

#include "base/DateTime.h"

namespace base {

/// The one source of elapsed time and of the calendar. It follows the machine until it is stopped, and from then on
/// moves only when told to. Safe on any thread.
class Clock {
public:
    /// The clock that the whole process reads unless it is handed another.
    static Clock& Default();

    Clock();

    /// Seconds since the clock was made. Changes of the calendar do not touch it.
    double Seconds() const;
    DateTime UtcNow() const;
    DateTime LocalNow() const { return UtcNow().ToLocal(); }
    std::int64_t UnixMillis() const { return UtcNow().UnixMillis(); }

    /// Stops following the machine.
    void Stop();
    /// Lets time pass, on the calendar too.
    void Advance(TimeSpan span);
    /// Moves the calendar alone, as setting a device's date does.
    void ShiftCalendar(TimeSpan span);
    void SetUtcNow(DateTime now) { ShiftCalendar(now - UtcNow()); }

private:
    struct Reading {
        TimeSpan steady;
        DateTime utc;
    };

    static Reading ReadMachine();
    Reading Read() const;

    mutable std::mutex mutex_;
    std::optional<Reading> stoppedAt_;
    TimeSpan steadyOffset_;
    TimeSpan calendarOffset_{0};
};

}  // namespace base
