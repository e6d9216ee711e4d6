#include "platform/robots/RobotReport.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace PELQ {

LatencySummary RobotReport::Summarize(std::vector<double> millis) {
    LatencySummary summary;
    summary.count = static_cast<std::int64_t>(millis.size());
    if (millis.empty()) return summary;
    std::ranges::sort(millis);
    // The nearest-rank percentile: the smallest value that at least that share of the answers does not exceed.
    auto rank = [&](double share) {
        const auto index = static_cast<std::size_t>(std::ceil(share * static_cast<double>(millis.size()))) - 1;
        return millis[std::min(index, millis.size() - 1)];
    };
    summary.p50 = rank(0.5);
    summary.p99 = rank(0.99);
    summary.max = millis.back();
    return summary;
}

RobotReport RobotReport::Of(const std::vector<const Robot*>& robots) {
    RobotReport report;
    report.robots = static_cast<int>(robots.size());
    std::vector<double> all;
    for (const auto* robot : robots) {
        if (robot->EnteredGame()) ++report.enteredGame;
        for (const auto& sample : robot->Samples()) {
            report.seconds = std::max(report.seconds, sample.sentAtSeconds + sample.millis / 1000);
        }
    }
    std::vector<double> first;
    std::vector<double> last;
    const double tenth = report.seconds / 10;
    for (const auto* robot : robots) {
        // A robot that failed to send at all has no sample to show for it.
        if (robot->Failed() && robot->Samples().empty()) ++report.errors;
        for (const auto& sample : robot->Samples()) {
            ++report.requests;
            if (!sample.ok) {
                ++report.errors;
                continue;
            }
            all.push_back(sample.millis);
            if (sample.sentAtSeconds < tenth) first.push_back(sample.millis);
            if (sample.sentAtSeconds >= report.seconds - tenth) last.push_back(sample.millis);
        }
    }
    report.all = Summarize(std::move(all));
    report.firstTenth = Summarize(std::move(first));
    report.lastTenth = Summarize(std::move(last));
    return report;
}

std::string RobotReport::Text() const {
    auto line = [](std::string_view name, const LatencySummary& s) {
        return fmt::format("{:<12} {:>8} answers   p50 {:7.2f} ms   p99 {:7.2f} ms   max {:7.2f} ms\n", name, s.count,
                           s.p50, s.p99, s.max);
    };
    std::string text = fmt::format("robots       {} ({} in the game)\n", robots, enteredGame);
    text += fmt::format("requests     {} in {:.1f} s ({:.0f} a second)\n", requests, seconds,
                        seconds > 0 ? static_cast<double>(requests) / seconds : 0.0);
    text += fmt::format("errors       {}\n", errors);
    text += line("latency", all);
    text += line("first tenth", firstTenth);
    text += line("last tenth", lastTenth);
    return text;
}

}  // namespace PELQ
