#pragma once

#include <string>

namespace PELQ {

/// Names the build's distribution channel, which the server and the store see.
class ChannelTool {
public:
    /// Sent as the version check's channel, the login's platform and a purchase's plug-in id.
    static std::string GetChannelId() { return "android"; }
};

}  // namespace PELQ
