/*
 * Computes when a reminder fires from fixed-width digit texts and a list of weekdays. kTime takes
 * one of three ways: a single absolute date-time, the next daily time, or one time for each listed
 * weekday through Now2Week.
 */
#include "platform/NotificationData.h"

#include <chrono>

#include "base/Numbers.h"
#include "base/Strings.h"

namespace PELQ {
namespace {

std::vector<std::string> Days(const std::string& sDay) {
    return base::Split(sDay, ",", base::EmptyParts::Drop);
}

int Digits(const std::string& text, std::size_t at, std::size_t count) {
    // Reading two digits at 4 from "0830" needs six characters, so it throws here.
    if (text.size() < at + count) throw base::FormatError("the time \"" + text + "\" is too short");
    return base::Parse<int>(std::string_view(text).substr(at, count));
}

base::DateTime At(base::DateTime day, int hour, int minute, int second) {
    return base::DateTime(day.Year(), day.Month(), day.Day(), hour, minute, second);
}

}  // namespace

bool NotificationData::bLoopDay() const {
    // Counts the non-empty entries: "1,2,3,4,5,6,7" is daily, "1,2,3" is not.
    return Days(sDay).size() > 6;
}

std::vector<base::DateTime> NotificationData::kTime(base::DateTime localNow) const {
    if (type != 1) {
        return {base::DateTime(Digits(sTime, 0, 4), Digits(sTime, 4, 2), Digits(sTime, 6, 2), Digits(sTime, 8, 2),
                               Digits(sTime, 10, 2), Digits(sTime, 12, 2))};
    }
    // "083000" gives 8, 30 and 0.
    const int hour = Digits(sTime, 0, 2);
    const int minute = Digits(sTime, 2, 2);
    const int second = Digits(sTime, 4, 2);
    if (bLoopDay()) {
        base::DateTime fire = At(localNow, hour, minute, second);
        // A time equal to now counts as past and moves to tomorrow.
        if (fire <= localNow) fire = fire + std::chrono::days(1);
        return {fire};
    }
    std::vector<base::DateTime> times;
    // An empty day list yields no times.
    for (const std::string& day : Days(sDay))
        times.push_back(Now2Week(localNow, base::Parse<int>(day), hour, minute, second));
    return times;
}

base::DateTime NotificationData::Now2Week(base::DateTime localNow, int week, int hour, int min, int sec) {
    if (week < 1 || week > 7) throw base::FormatError("no weekday " + std::to_string(week));
    const int sunday0 = localNow.DayOfWeek();
    // DayOfWeek gives Sunday as 0, but the table counts it as 7.
    const int today = sunday0 == 0 ? 7 : sunday0;
    const base::DateTime fireToday = At(localNow, hour, min, sec);
    int ahead = 0;
    if (week == today && localNow < fireToday) {
        ahead = 0;
    } else {
        // On a Wednesday (3), day 5 is 2 days ahead, day 1 is -2 + 7 = 5, and day 3 with its time
        // past is 7.
        ahead = week - today > 0 ? week - today : week - today + 7;
    }
    return fireToday + std::chrono::days(ahead);
}

}  // namespace PELQ
