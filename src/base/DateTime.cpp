/*
 * Converts between a count of ticks since year one and calendar fields, Unix milliseconds, local
 * time and text. The tick count is the only state; each field is worked out on request, the date
 * through std::chrono's calendar, which counts days from 1970, and the time of day from the
 * remainder after midnight. The constructor and TryParse share one validity check, so both accept
 * the same dates.
 */
#include "base/DateTime.h"

#include <algorithm>
#include <array>
#include <ctime>
#include <stdexcept>

#include <fmt/format.h>

#include "base/Numbers.h"
#include "base/Strings.h"

namespace base {
namespace {

namespace chrono = std::chrono;

// The days from 0001-01-01 to 1970-01-01, which link the tick count to chrono's epoch.
constexpr TimeSpan kUnixEpoch = chrono::days(719'162);
// The first millisecond of year 1 and the last of year 9999, counted from 1970.
constexpr std::int64_t kFirstUnixMillis = -62'135'596'800'000;
constexpr std::int64_t kLastUnixMillis = 253'402'300'799'999;

TimeSpan SinceEpoch(DateTime time) {
    return TimeSpan(time.Ticks()) - kUnixEpoch;
}

chrono::sys_days DayOf(DateTime time) {
    // Floor, not truncation, keeps times before 1970 on their own day: one tick before the epoch
    // belongs to 1969-12-31.
    return chrono::sys_days(chrono::floor<chrono::days>(SinceEpoch(time)));
}

chrono::year_month_day CalendarDay(int year, int month, int day) {
    return chrono::year(year) / chrono::month(static_cast<unsigned>(month)) / chrono::day(static_cast<unsigned>(day));
}

bool Exists(int year, int month, int day, int hour, int minute, int second) {
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    // The plain ranges are tested first, so negative numbers never reach the unsigned casts in
    // CalendarDay. Its ok() then rejects days such as 30 February. A second of 60 is refused.
    return within(year, 1, 9999) && within(month, 1, 12) && within(day, 1, 31) && CalendarDay(year, month, day).ok() &&
           within(hour, 0, 23) && within(minute, 0, 59) && within(second, 0, 59);
}

TimeSpan ZoneOffsetAt(DateTime utc) {
    const std::time_t seconds = chrono::floor<chrono::seconds>(SinceEpoch(utc)).count();
    std::tm local{};
    // The offset is in seconds east of UTC and includes daylight saving at that moment. If the
    // conversion fails, the time is treated as UTC.
    return chrono::seconds(localtime_r(&seconds, &local) ? local.tm_gmtoff : 0);
}

std::optional<int> FieldOf(DateTime time, char letter) {
    switch (letter) {
        case 'y': return time.Year();
        case 'M': return time.Month();
        case 'd': return time.Day();
        case 'H': return time.Hour();
        case 'm': return time.Minute();
        case 's': return time.Second();
        default: return std::nullopt;
    }
}

}  // namespace

TimeSpan FromSeconds(double seconds) {
    // Rounds to the nearest tick, so 1.5 seconds become 15,000,000 ticks.
    return TimeSpan(Saturate<std::int64_t>(std::round(seconds * TimeSpan::period::den)));
}

double TotalSeconds(TimeSpan span) {
    return chrono::duration<double>(span).count();
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    if (!Exists(year, month, day, hour, minute, second)) {
        throw std::out_of_range(fmt::format("no such time: {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second));
    }
    sinceYearOne_ = kUnixEpoch + chrono::sys_days(CalendarDay(year, month, day)).time_since_epoch() +
                    chrono::hours(hour) + chrono::minutes(minute) + chrono::seconds(second);
}

DateTime DateTime::FromUnixMillis(std::int64_t millis) {
    // Clamping has to come before the conversion, because each millisecond becomes 10,000 ticks
    // and an extreme input would overflow.
    return DateTime() + kUnixEpoch + chrono::milliseconds(std::clamp(millis, kFirstUnixMillis, kLastUnixMillis));
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    const auto parts = Split(Trim(text), "-/ T:");
    // A date has three parts, and a time adds two or three. Four would be an hour without minutes.
    // The check also keeps the transform within the six array places.
    if (parts.size() != 3 && parts.size() != 5 && parts.size() != 6) return std::nullopt;
    std::array<int, 6> fields{};
    std::ranges::transform(parts, fields.begin(),
                           [](const auto& part) { return base::TryParse<int>(part).value_or(-1); });
    if (!std::apply(Exists, fields)) return std::nullopt;
    return std::make_from_tuple<DateTime>(fields);
}

std::int64_t DateTime::UnixMillis() const {
    // Rounds down before 1970 too, so one tick before the epoch is -1 and not 0.
    return chrono::floor<chrono::milliseconds>(SinceEpoch(*this)).count();
}

int DateTime::Year() const {
    return static_cast<int>(chrono::year_month_day(DayOf(*this)).year());
}

int DateTime::Month() const {
    return static_cast<int>(unsigned{chrono::year_month_day(DayOf(*this)).month()});
}

int DateTime::Day() const {
    return static_cast<int>(unsigned{chrono::year_month_day(DayOf(*this)).day()});
}

int DateTime::Hour() const {
    return static_cast<int>(TimeOfDay() / chrono::hours(1));
}

int DateTime::Minute() const {
    // At 14:07:09 there are 847 whole minutes since midnight, and 847 % 60 leaves 7.
    return static_cast<int>(TimeOfDay() / chrono::minutes(1) % 60);
}

int DateTime::Second() const {
    return static_cast<int>(TimeOfDay() / chrono::seconds(1) % 60);
}

int DateTime::DayOfWeek() const {
    return static_cast<int>(chrono::weekday(DayOf(*this)).c_encoding());
}

int DateTime::DayOfYear() const {
    const DateTime newYear(Year(), 1, 1);
    // The difference counts the days already past: 1 March 2024 lies 60 days after new year and is
    // day 61.
    return static_cast<int>(chrono::floor<chrono::days>(Date() - newYear).count()) + 1;
}

int DateTime::DaysInMonth() const {
    const chrono::year_month_day today(DayOf(*this));
    return static_cast<int>(unsigned{(today.year() / today.month() / chrono::last).day()});
}

DateTime DateTime::Date() const {
    return DateTime() + chrono::floor<chrono::days>(sinceYearOne_);
}

DateTime DateTime::ToLocal() const {
    return *this + ZoneOffsetAt(*this);
}

DateTime DateTime::ToUtc() const {
    // The offset depends on the UTC time being sought, so the inner call makes a first guess and
    // the outer one corrects it. Where the offset goes from +1 to +2 hours at 01:00 UTC, local
    // 01:30 that day is first guessed as 23:30 the day before; the offset there is +1, which gives
    // the right 00:30.
    return *this - ZoneOffsetAt(*this - ZoneOffsetAt(*this));
}

std::string DateTime::Format(std::string_view pattern) const {
    std::string text;
    while (!pattern.empty()) {
        const char letter = pattern.front();
        // When the run reaches the end of the pattern, the search returns npos, and min turns that
        // into the remaining length.
        const std::size_t run = std::min(pattern.find_first_not_of(letter), pattern.size());
        if (const auto field = FieldOf(*this, letter)) {
            // The run length is a minimum width and cuts nothing off: for March "MM" gives "03",
            // but "yy" still gives "2024".
            text += fmt::format("{:0{}}", *field, run);
        } else if (letter == 'f') {
            // Seven digits are the full precision of a tick. The digits are cut, not rounded, so
            // 0.9996 seconds with "fff" gives "999", and a run longer than seven still yields
            // seven.
            text += fmt::format("{:07}", (TimeOfDay() % chrono::seconds(1)).count()).substr(0, run);
        } else {
            text.append(run, letter);
        }
        pattern.remove_prefix(run);
    }
    return text;
}

}  // namespace base
