#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/robots/Robot.h"
#include "platform/robots/RobotReport.h"

namespace PELQ {

/// Creates and runs a number of robots against one server, each under a name of its own, and gathers what they
/// measured once they have been stopped.
class RobotManager {
public:
    /// `address` is the server's base address ("http://host:port/"); `maxCount` robots are created.
    explicit RobotManager(std::string address, int maxCount = 2);
    ~RobotManager();
    RobotManager(const RobotManager&) = delete;
    RobotManager& operator=(const RobotManager&) = delete;

    /// Creates the robots, "robot_" followed by their index and a random number, and starts each.
    void Start();
    /// Stops every robot and waits for each.
    void Stop();
    /// What the stopped robots measured.
    RobotReport Report() const;

    const std::vector<std::unique_ptr<Robot>>& Robots() const { return robots; }

    const int maxCount;

private:
    std::string entryUrl_;
    std::vector<std::unique_ptr<Robot>> robots;
};

}  // namespace PELQ
