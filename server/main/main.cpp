#include <csignal>
#include <cstdio>
#include <optional>
#include <string>

#include <CLI/CLI.hpp>
#include <pthread.h>

#include "base/Clock.h"
#include "base/CommandLine.h"
#include "base/Files.h"
#include "server/GameServer.h"
#include "server/TableRules.h"

// cloudstair-server: the local game server. It prints its base address on a line of its own once it listens, and
// stops cleanly on SIGINT or SIGTERM.

int main(int argc, char** argv) {
    CLI::App app("The Cloudstair local game server", "cloudstair-server");
    std::string data = (base::UserDataFolder() / "server").string();
    int port = 0;
    std::optional<std::string> clearance;
    app.add_option("--data", data, "the folder of the store and the settings file")->capture_default_str();
    app.add_option("--port", port, "the port to listen on; 0 picks a free one")->check(CLI::Range(0, 65535));
    app.add_option("--clearance", clearance, "the value of the CLEARANCE request header, over the settings file");
    return base::RunProgram(app, argc, argv, [&] {
        // The signals are taken by this thread alone, so that no request thread is cut off in the middle.
        sigset_t stopSignals;
        sigemptyset(&stopSignals);
        sigaddset(&stopSignals, SIGINT);
        sigaddset(&stopSignals, SIGTERM);
        pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

        const PELQ::TableRules rules(base::AssetFolder());
        PELQ::GameServer server({data, port, clearance}, rules, base::Clock::Default());
        std::printf("%s\n", server.Start().c_str());
        std::fflush(stdout);
        int signal = 0;
        sigwait(&stopSignals, &signal);
        server.Stop();
        return 0;
    });
}
