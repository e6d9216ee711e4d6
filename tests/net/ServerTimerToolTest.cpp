/*
 * Checks how server time is derived from a device clock that stands still. CorrectTime stores the
 * gap between a server timestamp and the bound clock, and that gap is static state shared by the
 * tests. The current time follows it, while the conversions between timestamps and calendar dates
 * do not.
 */
#include <cstdlib>
#include <ctime>
#include <limits>

#include <gmock/gmock.h>

#include "base/Clock.h"
#include "net/NetEngine.h"
#include "net/ServerTimerTool.h"

namespace PELQ {
namespace {

/// A device in a UTC+8 zone on a stopped clock.
class ServerTimerToolTest : public ::testing::Test {
protected:
    ServerTimerToolTest() {
        // POSIX counts zones westwards, so CST-8 means eight hours ahead of UTC: 06:07:08 UTC
        // reads as 14:07:08 local time. The C library picks the change up at tzset.
        setenv("TZ", "CST-8", 1);
        tzset();
        clock.Stop();
        clock.SetUtcNow(base::DateTime(2024, 3, 5, 6, 7, 8));
        NetEngine::Bind(nullptr, nullptr, &clock);
    }
    ~ServerTimerToolTest() override {
        // Correcting to the clock's own time brings the static gap back to zero for the next test.
        // It has to happen before the clock is unbound.
        ServerTimerTool::CorrectTime(clock.UnixMillis());
        NetEngine::Bind(nullptr, nullptr, nullptr);
    }

    base::Clock clock;
};

TEST_F(ServerTimerToolTest, FollowsTheServerClockOnceCorrected) {
    ServerTimerTool::CorrectTime(clock.UnixMillis());
    EXPECT_EQ(ServerTimerTool::CurrentTime(), base::DateTime(2024, 3, 5, 14, 7, 8));
    EXPECT_EQ(ServerTimerTool::ServerUtcNow(), ServerTimerTool::UtcNow());

    ServerTimerTool::CorrectTime(clock.UnixMillis() + 90'000);
    EXPECT_EQ(ServerTimerTool::CurrentTime(), base::DateTime(2024, 3, 5, 14, 8, 38));
    EXPECT_EQ(ServerTimerTool::ServerUtcNowSecond(), ServerTimerTool::UtcNow() / 1000 + 90);
    // Distance counts ticks of 100 nanoseconds, so 90 seconds are 900,000,000.
    EXPECT_EQ(ServerTimerTool::Distance(), 90LL * 10'000'000);
    EXPECT_EQ(ServerTimerTool::UtcNow(), clock.UnixMillis());
}

TEST_F(ServerTimerToolTest, ConvertsServerTimesToTheLocalCalendarWithoutTheOffset) {
    // An hour's gap is set on purpose: timestamp 0 must still give 08:00 local time, not 09:00.
    ServerTimerTool::CorrectTime(clock.UnixMillis() + 3'600'000);
    EXPECT_EQ(ServerTimerTool::Java2CSTime(0), base::DateTime(1970, 1, 1, 8, 0, 0));
    // The last digits, 456 ms, show that the round trip keeps milliseconds.
    const std::int64_t created = 1'700'000'123'456;
    EXPECT_EQ(ServerTimerTool::Cs2JavaTime(ServerTimerTool::Java2CSTime(created)), created);
    EXPECT_EQ(ServerTimerTool::begin, base::DateTime(1970, 1, 1).Ticks());
}

TEST_F(ServerTimerToolTest, TimesBeyondTheCalendarStayOnIt) {
    // The extreme timestamps lie hundreds of millions of years away, so both the correction and
    // the conversion must limit them to years 1 to 9999.
    for (const std::int64_t hostile :
         {std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::min()}) {
        ServerTimerTool::CorrectTime(hostile);
        const base::DateTime now = ServerTimerTool::CurrentTime();
        EXPECT_GE(now.Year(), 1);
        EXPECT_LE(now.Year(), 9999);
        EXPECT_LE(ServerTimerTool::Java2CSTime(hostile).Year(), 9999);
    }
}

}  // namespace
}  // namespace PELQ
