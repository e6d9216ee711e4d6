/*
 * Wraps a message in a colour tag, or puts the local time before an error, and passes the result
 * to the base log, which prints it and informs the listeners.
 */
#include "base/PELQDebug.h"

#include <fmt/format.h>

#include "base/Clock.h"
#include "base/Log.h"

namespace PELQ {

void PELQDebug::Log0(std::string_view message) {
    base::LogInfo(fmt::format("<color=cyan>{}</color>", message));
}

void PELQDebug::LogWarning0(std::string_view message) {
    base::LogWarning(fmt::format("<color=orange>{}</color>", message));
}

void PELQDebug::Error(std::string_view message) {
    const std::string stamp = base::Clock::Default().LocalNow().Format("yyyy-MM-dd HH-mm-ss-ffff");
    base::LogError(fmt::format("{}---Error-------- {}", stamp, message));
}

}  // namespace PELQ
