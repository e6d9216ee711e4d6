/*
 * Gives the model the network's server time and converts between server milliseconds and local
 * time. Current prefers a plugged clock and otherwise shares one network clock that holds no time
 * itself.
 */
#include "model/NetServerClock.h"

#include "net/ServerTimerTool.h"

namespace PELQ {

const ServerClock& ServerClock::Current() {
    static const NetServerClock network;
    return current_ ? *current_ : network;
}

base::DateTime NetServerClock::CurrentTime() const {
    return ServerTimerTool::CurrentTime();
}

base::DateTime NetServerClock::ToLocalTime(std::int64_t serverMillis) const {
    return ServerTimerTool::Java2CSTime(serverMillis);
}

std::int64_t NetServerClock::ToServerMillis(base::DateTime localTime) const {
    return ServerTimerTool::Cs2JavaTime(localTime);
}

}  // namespace PELQ
