#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/robots/Robot.h"

namespace PELQ {

/// Latencies of a set of answers, in milliseconds.
struct LatencySummary {
    std::int64_t count = 0;
    double p50 = 0;
    double p99 = 0;
    double max = 0;
};

/// What a run of robots measured: requests, errors and how long the answers took, over the whole run and over its
/// first and last tenth, which shows whether a sync grows slower as the robots' players own more.
struct RobotReport {
    int robots = 0;
    int enteredGame = 0;
    std::int64_t requests = 0;
    std::int64_t errors = 0;
    double seconds = 0;
    LatencySummary all;
    LatencySummary firstTenth;
    LatencySummary lastTenth;

    static RobotReport Of(const std::vector<const Robot*>& robots);
    static LatencySummary Summarize(std::vector<double> millis);
    /// A few lines for a person to read.
    std::string Text() const;
};

}  // namespace PELQ
