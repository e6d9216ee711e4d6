#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "net/HTTPManager.h"
#include "platform/robots/RobotPoster.h"
#include "protocol/schema/Records.pb.h"
#include "protocol/schema/Session.pb.h"

namespace PELQ {

class GrowFullPlayer;

/// One answered or failed request of a robot: when it was sent, counted from the robot's start, and how long its
/// answer took.
struct RobotSample {
    double sentAtSeconds = 0;
    double millis = 0;
    bool ok = true;
};

/// A load-test client: it logs in with its own name, begins the game, then sends state syncs as fast as the server
/// answers them, from a loop on a thread of its own. It keeps its own session keys and its own "coin" record, taken
/// from its begin-game answer and renewed from each sync answer. A refused or failed request stops it.
class Robot {
public:
    /// A pass of the loop, which hands out the answer that has come and sends the next request, comes every
    /// `tickInterval`. The time an answer took is the poster's, from the send to the answer's arrival.
    static constexpr std::chrono::milliseconds tickInterval{20};

    /// `entryUrl` is the server's entry address ("http://host:port/entry/").
    Robot(std::string name, std::string entryUrl);
    ~Robot();
    Robot(const Robot&) = delete;
    Robot& operator=(const Robot&) = delete;

    /// Sends the login and starts the loop.
    void Start();
    /// Raises the stop flag and waits for the loop to end; what it measured is then safe to read.
    void Stop();

    const std::string& Name() const { return name_; }
    const std::vector<RobotSample>& Samples() const { return samples_; }
    bool EnteredGame() const { return enterGame_; }
    bool Failed() const { return failed_; }
    std::int64_t PlayerId() const { return keys_.playerId; }
    /// State syncs the server has answered with success.
    std::int64_t AnsweredSyncs() const { return answeredSyncs_; }
    /// Whether a state sync was under way when the robot stopped or failed.
    bool SyncInFlight() const { return syncInFlight_; }
    std::int64_t Coin() const { return coin_ ? coin_->totalcount() : 0; }
    int TickCount() const { return tickCount_; }

private:
    using Clock = std::chrono::steady_clock;

    void Loop();
    /// Sends one request in the background and notes when it went out, counted from the robot's start.
    bool Send(int opcode, std::shared_ptr<google::protobuf::MessageLite> message, HttpHandler handler);
    /// Notes the answer of the request in flight; false for a failure, which stops the robot.
    bool Answered(bool success);
    void SendLogin();
    void SendTestMessage();

    const std::string name_;
    RobotKeys keys_;
    /// The channel's poster, which the channel owns.
    RobotPoster* poster_ = nullptr;
    HTTPManager httpManager_;
    std::shared_ptr<GrowFullPlayer> growData_;
    pb::PBInstAccount instAccount_;
    std::optional<pb::PBInstPlayerProp> coin_;

    std::thread tickThread_;
    std::atomic<bool> stop_{false};
    int tickCount_ = 0;
    bool enterGame_ = false;
    bool syncError_ = false;
    bool sending_ = false;
    bool failed_ = false;
    bool syncInFlight_ = false;
    int equipID_ = 0;
    int goodId_ = 0;
    std::int64_t answeredSyncs_ = 0;

    Clock::time_point started_;
    Clock::time_point sentAt_;
    std::vector<RobotSample> samples_;
};

}  // namespace PELQ
