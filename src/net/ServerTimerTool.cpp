#include "net/ServerTimerTool.h"

#include <algorithm>

#include "base/Clock.h"
#include "net/NetEngine.h"

namespace PELQ {

namespace {

struct Reading {
    std::int64_t utc;
    std::int64_t local;
};

// U and L of one instant, so that their difference is the zone's offset at that instant.
Reading Now() {
    const base::DateTime utc = NetEngine::Clock().UtcNow();
    return {utc.Ticks(), utc.ToLocal().Ticks()};
}

// Times come from the server: a value beyond the calendar is taken as its nearest end rather than overflowing.
base::DateTime OnCalendar(std::int64_t ticks) {
    const std::int64_t last = base::DateTime(9999, 12, 31, 23, 59, 59).Ticks() + 9'999'999;
    return base::DateTime(std::clamp<std::int64_t>(ticks, 0, last));
}

}  // namespace

void ServerTimerTool::CorrectTime(std::int64_t serverTime) {
    distance = base::DateTime::FromUnixMillis(serverTime).Ticks() - Now().utc;
}

std::int64_t ServerTimerTool::UtcNow() {
    return (Now().utc - begin) / ticksPerMillisecond;
}

std::int64_t ServerTimerTool::ServerUtcNow() {
    return UtcNow() + distance / ticksPerMillisecond;
}

std::int64_t ServerTimerTool::ServerUtcNowSecond() {
    return ServerUtcNow() / 1000;
}

base::DateTime ServerTimerTool::CurrentTime() {
    return OnCalendar(Now().local + distance);
}

base::DateTime ServerTimerTool::Java2CSTime(std::int64_t time) {
    const Reading now = Now();
    return OnCalendar(base::DateTime::FromUnixMillis(time).Ticks() + (now.local - now.utc));
}

std::int64_t ServerTimerTool::Cs2JavaTime(base::DateTime time) {
    const Reading now = Now();
    return (time.Ticks() - begin - (now.local - now.utc)) / ticksPerMillisecond;
}

}  // namespace PELQ
