#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/DateTime.h"

namespace PELQ {

/// The game's calendar: 8082 game days pass in a real day. The era of the function menu counts the zone's age in
/// whole 365-day game years since the zone's start date.
class GameCalendar {
public:
    static constexpr float kGameDaysPerRealDay = 8082.0F;

    /// The start date of a zone configuration value "year#month#day", at midnight; none for a value that names no
    /// date (fewer than three parts, parts that are no numbers, a day that the calendar lacks).
    static std::optional<base::DateTime> ParseZoneStart(std::string_view value);
    /// Whole game years between the two dates, the game days counted in single precision.
    static std::int64_t EraYears(base::DateTime start, base::DateTime now);
    /// "修真纪元" + the years + "年", from the zone's "game_start_time" (0001-01-01 without a date) to now.
    static std::string EraLine();
};

}  // namespace PELQ
