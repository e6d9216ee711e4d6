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
///
/// The servers are forked by a helper process, itself forked when this is made, before the test starts a thread of
/// its own. A process that forks while it runs threads hands its child every lock that another thread held at that
/// moment, never to be released there, so a server forked later by the test itself could wait for ever (and the
/// thread sanitizer refuses to run it at all).
class KilledServer {
public:
    explicit KilledServer(const std::filesystem::path& folder) {
        int orders[2];
        int answers[2];
        if (pipe(orders) != 0 || pipe(answers) != 0) return;
        helper_ = fork();
        if (helper_ == 0) {
            close(orders[1]);
            close(answers[0]);
            Serve(folder, orders[0], answers[1]);
        }
        close(orders[0]);
        close(answers[1]);
        orders_ = orders[1];
        answers_ = answers[0];
    }
    ~KilledServer() {
        if (helper_ <= 0) return;
        // The helper ends its server and itself when its orders end.
        close(orders_);
        int status = 0;
        waitpid(helper_, &status, 0);
        close(answers_);
    }
    KilledServer(const KilledServer&) = delete;
    KilledServer& operator=(const KilledServer&) = delete;

    /// Starts the server in a process of its own, after ending the one before, and gives its base address.
    std::string Start() {
        if (helper_ <= 0 || write(orders_, "s", 1) != 1) return {};
        std::string address;
        char c = 0;
        while (read(answers_, &c, 1) == 1 && c != '\n') address += c;
        return address;
    }
    /// Ends that process at once, as a power cut would.
    void Kill() {
        char done = 0;
        if (helper_ > 0 && write(orders_, "k", 1) == 1) (void)read(answers_, &done, 1);
    }

private:
    /// The helper's loop: "s" starts a server, "k" kills it; each is answered once it is done.
    [[noreturn]] static void Serve(const std::filesystem::path& folder, int orders, int answers) {
        pid_t server = -1;
        char order = 0;
        while (read(orders, &order, 1) == 1) {
            End(server);
            if (order != 's') {
                if (write(answers, "k", 1) != 1) break;
                continue;
            }
            int ends[2];
            if (pipe(ends) != 0) break;
            server = fork();
            if (server == 0) {
                close(ends[0]);
                const FixtureRules rules;
                PELQ::GameServer game({folder}, rules, base::Clock::Default());
                const std::string address = game.Start() + "\n";
                if (write(ends[1], address.data(), address.size()) < 0) _exit(1);
                for (;;) pause();
            }
            close(ends[1]);
            std::string address;
            char c = 0;
            while (read(ends[0], &c, 1) == 1 && c != '\n') address += c;
            close(ends[0]);
            address += '\n';
            if (write(answers, address.data(), address.size()) < 0) break;
        }
        End(server);
        _exit(0);
    }

    static void End(pid_t& server) {
        if (server <= 0) return;
        kill(server, SIGKILL);
        int status = 0;
        waitpid(server, &status, 0);
        server = -1;
    }

    pid_t helper_ = -1;
    int orders_ = -1;
    int answers_ = -1;
};

}  // namespace test
