#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <thread>

#include <CLI/CLI.hpp>

#include "base/CommandLine.h"
#include "net/NetSettings.h"
#include "platform/robots/RobotManager.h"

// cloudstair-robots: loads a game server with robots for a while, then prints what they measured. It exits with 1
// when any request failed.

int main(int argc, char** argv) {
    CLI::App app("Loads a Cloudstair game server with robot players", "cloudstair-robots");
    std::string address;
    int count = 2;
    double seconds = 30;
    std::optional<std::string> clearance;
    app.add_option("address", address, "the server's base address, such as http://127.0.0.1:8080/")->required();
    app.add_option("--count", count, "how many robots to run")->check(CLI::Range(1, 10000))->capture_default_str();
    app.add_option("--duration", seconds, "for how many seconds")
        ->check(CLI::Range(0.1, 86400.0))
        ->capture_default_str();
    app.add_option("--clearance", clearance, "the value of the CLEARANCE request header");
    return base::RunProgram(app, argc, argv, [&] {
        if (address.rfind("http://", 0) != 0 && address.rfind("https://", 0) != 0) {
            throw std::runtime_error("the address must start with http:// or https://");
        }
        if (clearance) PELQ::NetSettings::clearance = *clearance;
        PELQ::RobotManager manager(address, count);
        manager.Start();
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
        manager.Stop();
        const auto report = manager.Report();
        std::fputs(report.Text().c_str(), stdout);
        return report.errors == 0 ? 0 : 1;
    });
}
