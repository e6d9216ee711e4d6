#include "platform/robots/RobotManager.h"

#include <chrono>
#include <limits>

#include "base/JRandom.h"

namespace PELQ {

RobotManager::RobotManager(std::string address, int maxCount) : maxCount(maxCount), entryUrl_(std::move(address)) {
    if (entryUrl_.empty() || entryUrl_.back() != '/') entryUrl_ += '/';
    entryUrl_ += "entry/";
}

RobotManager::~RobotManager() {
    Stop();
}

void RobotManager::Start() {
    // The names only have to differ from run to run; the generator is this manager's own, used on one thread.
    JRandom random(std::chrono::system_clock::now().time_since_epoch().count());
    for (int i = 0; i < maxCount; ++i) {
        const int suffix = random.nextInt(std::numeric_limits<std::int32_t>::max());
        robots.push_back(std::make_unique<Robot>("robot_" + std::to_string(i) + std::to_string(suffix), entryUrl_));
        robots.back()->Start();
    }
}

void RobotManager::Stop() {
    for (auto& robot : robots) robot->Stop();
}

RobotReport RobotManager::Report() const {
    std::vector<const Robot*> stopped;
    for (const auto& robot : robots) stopped.push_back(robot.get());
    return RobotReport::Of(stopped);
}

}  // namespace PELQ
