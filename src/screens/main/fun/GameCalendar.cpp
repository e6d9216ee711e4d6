/*
 * Turns a zone's configured start date and the server's current time into the era line, scaling
 * real days to game days and cutting the result down to whole years.
 */
#include "screens/main/fun/GameCalendar.h"

#include <stdexcept>
#include <vector>

#include "base/Numbers.h"
#include "base/Strings.h"
#include "model/GrowFun.h"
#include "model/ServerClock.h"

namespace PELQ {

std::optional<base::DateTime> GameCalendar::ParseZoneStart(std::string_view value) {
    const std::vector<std::string> parts = base::Split(value, "#", base::EmptyParts::Drop);
    if (parts.size() <= 2) return std::nullopt;
    const auto year = base::TryParse<int>(parts[0]);
    const auto month = base::TryParse<int>(parts[1]);
    const auto day = base::TryParse<int>(parts[2]);
    if (!year || !month || !day) return std::nullopt;
    try {
        return base::DateTime(*year, *month, *day);
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

std::int64_t GameCalendar::EraYears(base::DateTime start, base::DateTime now) {
    const auto elapsedDays = static_cast<float>(base::TotalSeconds(now - start) / 86400.0);
    const float gameDays = elapsedDays * kGameDaysPerRealDay;
    // The cast drops the part day and the integer division the part year: one real day gives 8082
    // game days, and 8082 / 365 is 22. The 64-bit type is needed because a start in year 1 gives
    // billions of game days.
    return static_cast<std::int64_t>(gameDays) / 365;
}

std::string GameCalendar::EraLine() {
    base::DateTime start(1, 1, 1);
    if (const auto config = GrowFun::Ins().zoneConfigs.Find("game_start_time")) {
        if (const auto parsed = ParseZoneStart((*config).instConfig.info())) start = *parsed;
    }
    return "修真纪元" + std::to_string(EraYears(start, ServerClock::Current().CurrentTime())) + "年";
}

}  // namespace PELQ
