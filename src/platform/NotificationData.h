#pragma once

#include <string>
#include <vector>

#include "base/DateTime.h"

namespace PELQ {

/// One local reminder of the push-message table, and the local date-times at which it is to fire.
struct NotificationData {
    /// 1: at a time of day, daily or on weekdays; anything else: once, at an absolute date-time.
    int type = 1;
    std::string sTitle;
    std::string sText;
    /// "HHmmss" for type 1, "yyyyMMddHHmmss" otherwise.
    std::string sTime;
    /// Weekday numbers, Monday 1 to Sunday 7, separated by ",".
    std::string sDay;

    const std::string& sAlertTitle() const { return sTitle; }
    const std::string& sAlertBody() const { return sText; }
    /// All seven days are listed: it repeats daily.
    bool bLoopDay() const;
    bool bLoopWeek() const { return type == 1; }
    /// The fire times after `localNow`; throws base::FormatError for a malformed time or day.
    std::vector<base::DateTime> kTime(base::DateTime localNow) const;

    /// The next `week` day (Monday 1 … Sunday 7) at the time of day, today only while that time is still ahead.
    static base::DateTime Now2Week(base::DateTime localNow, int week, int hour, int min, int sec);
};

}  // namespace PELQ
