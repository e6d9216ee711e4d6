#pragma once

#include <csignal>
#include <filesystem>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include "base/Clock.h"
#include "server/GameServer.h"
#include "tests/server/FixtureRules.h"

namespace test {

/// A server process that the test kills without warning, and starts again on the same folder.
class KilledServer {
public:
    explicit KilledServer(const std::filesystem::path& folder) : folder_(folder) {}
    ~KilledServer() { Kill(); }
    KilledServer(const KilledServer&) = delete;
    KilledServer& operator=(const KilledServer&) = delete;

    /// Starts the server in a process of its own and gives its base address.
    std::string Start() {
        int ends[2];
        if (pipe(ends) != 0) return {};
        child_ = fork();
        if (child_ == 0) {
            close(ends[0]);
            const FixtureRules rules;
            PELQ::GameServer server({folder_}, rules, base::Clock::Default());
            const std::string address = server.Start() + "\n";
            if (write(ends[1], address.data(), address.size()) < 0) _exit(1);
            for (;;) pause();
        }
        close(ends[1]);
        std::string address;
        char c = 0;
        while (read(ends[0], &c, 1) == 1 && c != '\n') address += c;
        close(ends[0]);
        return address;
    }
    /// Ends that process at once, as a power cut would.
    void Kill() {
        if (child_ <= 0) return;
        kill(child_, SIGKILL);
        int status = 0;
        waitpid(child_, &status, 0);
        child_ = -1;
    }

private:
    std::filesystem::path folder_;
    pid_t child_ = -1;
};

}  // namespace test
