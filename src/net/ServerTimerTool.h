#pragma once

#include <cstdint>

#include "base/DateTime.h"

namespace PELQ {

/// The clock that the whole client uses instead of the device's: it keeps the offset between the server's clock and
/// the device's, set when the login reply arrives, and converts between server milliseconds (since 1970-01-01 UTC)
/// and date-times on the device's local calendar, in ticks of 100 ns since year 1.
class ServerTimerTool {
public:
    /// The ticks from 0001-01-01 to 1970-01-01.
    static constexpr std::int64_t begin = 621355968000000000;
    static constexpr std::int64_t ticksPerMillisecond = 10000;

    /// Takes the server's current time in server milliseconds; the reply's transit time is not counted.
    static void CorrectTime(std::int64_t serverTime);
    /// The device's UTC time in milliseconds since 1970.
    static std::int64_t UtcNow();
    static std::int64_t ServerUtcNow();
    static std::int64_t ServerUtcNowSecond();
    /// The server's current time on the device's local calendar.
    static base::DateTime CurrentTime();
    /// Server milliseconds on the local calendar, without the offset.
    static base::DateTime Java2CSTime(std::int64_t time);
    /// A local date-time back to milliseconds since 1970, without the offset.
    static std::int64_t Cs2JavaTime(base::DateTime time);

    /// Server clock minus device clock, in ticks.
    static std::int64_t Distance() { return distance; }

private:
    static inline std::int64_t distance = 0;
};

}  // namespace PELQ
