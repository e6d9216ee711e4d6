#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "net/HttpUtil.h"
#include "net/IHTTPUtil.h"

namespace PELQ {

/// The session keys of one robot: the server id and account login key from its login answer, the player id and
/// player key from its begin-game answer.
struct RobotKeys {
    std::int32_t serverId = 0;
    std::int64_t playerId = 0;
    std::string playerKey;
    std::string accountLoginKey;
};

/// A robot's poster: the network's threaded poster, with the robot's own session keys written into each frame's
/// header over the process-wide ones, so that robots logged in side by side never send each other's keys.
class RobotPoster final : public IHTTPUtil {
public:
    /// `keys` belong to the robot, which outlives its channel and this poster, and are only touched on its thread.
    explicit RobotPoster(const RobotKeys& keys) : keys_(keys) {}

    bool Send(Bytes data) override;
    void Init(std::string url, HTTPManager* httpmanager) override { poster_.Init(std::move(url), httpmanager); }
    /// How long the last answered request took on the wire.
    std::chrono::steady_clock::duration LastRoundTrip() const { return poster_.LastRoundTrip(); }

    /// Writes the keys into the header slots that a frame of this size carries.
    static void Stamp(Bytes& frame, const RobotKeys& keys);

private:
    const RobotKeys& keys_;
    HttpUtil poster_;
};

}  // namespace PELQ
