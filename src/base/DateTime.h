#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace base {

/// A length of time in ticks of 100 ns. Coarser chrono durations convert to it implicitly.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

TimeSpan FromSeconds(double seconds);
double TotalSeconds(TimeSpan span);

/// A date and time of day, counted in ticks from 0001-01-01. It does not know its time zone: its user does.
class DateTime {
public:
    constexpr DateTime() = default;
    constexpr explicit DateTime(std::int64_t ticks) : sinceYearOne_(ticks) {}
    /// Throws std::out_of_range when there is no such date or time.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    /// Values beyond the years 1 to 9999 give the nearest end of that range.
    static DateTime FromUnixMillis(std::int64_t millis);
    /// Reads "2024-03-05" or "2024/3/5", with an optional "14:07" or "14:07:09" after a blank or a "T".
    static std::optional<DateTime> TryParse(std::string_view text);

    std::int64_t Ticks() const { return sinceYearOne_.count(); }
    std::int64_t UnixMillis() const;

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    /// Sunday is 0.
    int DayOfWeek() const;
    /// The day's number in its year, 1 on 1 January.
    int DayOfYear() const;
    int DaysInMonth() const;
    /// The midnight at which this day began.
    DateTime Date() const;
    TimeSpan TimeOfDay() const { return *this - Date(); }

    /// From UTC to the device's time zone, and back.
    DateTime ToLocal() const;
    DateTime ToUtc() const;

    /// Replaces each run of y, M, d, H, m or s by its field, padded to the run's length, and a run of f by that many
    /// digits of the second's fraction. Everything else is copied.
    std::string Format(std::string_view pattern) const;

    auto operator<=>(const DateTime&) const = default;
    DateTime operator+(TimeSpan span) const { return DateTime((sinceYearOne_ + span).count()); }
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime earlier) const { return sinceYearOne_ - earlier.sinceYearOne_; }

private:
    TimeSpan sinceYearOne_{0};
};

}  // namespace base
