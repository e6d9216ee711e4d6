#pragma once

#include <string>

namespace PELQ {

class HttpChannel;

/// The chat's own request channel, apart from the game channel so that polling never waits for a state sync or masks
/// the screen. It lives for the process; each time the zone is set it is made anew on the zone's entry address, and
/// whatever the previous channel still had in flight goes with it. The chat panel ticks it every frame.
class ChatOrderTick {
public:
    /// Registers the holder with the network manager, which hands it every zone address from now on.
    static void Bind();
    static void Unbind();

    static void SetHttp(std::string url, std::string relativeUrl);
    /// Hands the channel's finished requests to their handlers.
    static void Tick();
    /// The channel, or null before a zone is set.
    static HttpChannel* Channel();
};

}  // namespace PELQ
