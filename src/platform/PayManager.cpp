#include "platform/PayManager.h"

#include <fmt/format.h>

#include "base/Log.h"

namespace PELQ {

PayManager::PayManager() : poster_(SessionCompleted) {}

bool PayManager::Send(const std::string& url, ByteView bytes) {
    return poster_.Send(url, bytes);
}

void PayManager::SessionCompleted(bool success, int status, const std::string& body) {
    if (!success) base::LogError(fmt::format("UpdataCompleted error: {}", status));
    // A payment answer may carry the store's receipt: the log learns only how long it was.
    base::LogError(fmt::format("SessionCompleted:{} ret:{} bytes", success ? "true" : "false", body.size()));
}

}  // namespace PELQ
