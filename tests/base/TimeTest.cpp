/*
 * Checks calendar arithmetic, date parsing, a clock that can be stopped and moved by hand, and the
 * time stamp on logged errors.
 */
#include <gmock/gmock.h>

#include "base/Clock.h"
#include "base/PELQDebug.h"
#include "tests/support/LogCapture.h"

namespace base {
namespace {

using namespace std::chrono_literals;

TEST(DateTime, CountsTicksFromYearOne) {
    EXPECT_EQ(DateTime::FromUnixMillis(0).Ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime().Format("yyyy-MM-dd"), "0001-01-01");
    const DateTime leapDay(2024, 2, 29, 23, 59, 59);
    // Days of the week count from Sunday as 0, so this Thursday is 4.
    EXPECT_EQ(leapDay.DayOfWeek(), 4);
    EXPECT_EQ(leapDay.DaysInMonth(), 29);
    EXPECT_EQ((leapDay + 1s).Format("M月d日 HH:mm"), "3月1日 00:00");
}

TEST(DateTime, DaysOfTheYearCountFromOneAndRestartOnNewYear) {
    // Two odd days follow each other at the end of a common year, two even ones never do after a leap year.
    EXPECT_EQ(DateTime(2025, 1, 1, 23, 59).DayOfYear(), 1);
    EXPECT_EQ(DateTime(2025, 12, 31, 12, 0).DayOfYear(), 365);
    EXPECT_EQ(DateTime(2024, 12, 31).DayOfYear(), 366);
    // 31 days of January, 29 of February and the day itself.
    EXPECT_EQ(DateTime(2024, 3, 1).DayOfYear(), 61);
}

TEST(DateTime, OnlyRealDatesParse) {
    EXPECT_EQ(DateTime::TryParse("2024/3/5 14:07"), DateTime(2024, 3, 5, 14, 7));
    for (const char* text : {"", "soon", "2023-02-29", "2024-03-05 24:00:00", "2024-03"}) {
        EXPECT_FALSE(DateTime::TryParse(text)) << text;
    }
}

TEST(Clock, ShiftingTheCalendarLetsNoTimePass) {
    Clock clock;
    clock.Stop();
    const double start = clock.Seconds();
    clock.SetUtcNow(DateTime(2030, 1, 1));
    // Setting the calendar leaves Seconds alone; only the two seconds advanced here count, since
    // the clock is stopped.
    clock.Advance(2s);
    EXPECT_NEAR(clock.Seconds() - start, 2, 1e-9);
    EXPECT_EQ(clock.UtcNow(), DateTime(2030, 1, 1, 0, 0, 2));
}

TEST(PELQDebug, ErrorsCarryTheLocalTimeAndChatterIsDropped) {
    Clock::Default().Stop();
    // Stopping the default clock fixes the stamp. Going through ToUtc makes the text independent
    // of the machine's time zone, and 123499 microseconds print as 1234, cut rather than rounded
    // to 1235.
    Clock::Default().SetUtcNow(DateTime(2024, 3, 5, 14, 7, 9).ToUtc() + 123'499us);
    const test::LogCapture log;
    PELQ::PELQDebug::LogWarning("chatter");
    PELQ::PELQDebug::Error("broken");
    EXPECT_THAT(log.Messages(), testing::ElementsAre("2024-03-05 14-07-09-1234---Error-------- broken"));
}

}  // namespace
}  // namespace base
