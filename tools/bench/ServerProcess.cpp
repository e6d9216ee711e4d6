#include "tools/bench/ServerProcess.h"

#include <csignal>
#include <stdexcept>
#include <vector>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace bench {

namespace {

std::filesystem::path ServerBinary() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "cloudstair-server";
}

}  // namespace

ServerProcess::ServerProcess(const std::filesystem::path& dataFolder) {
    // Everything that the child needs is made before the fork: between fork and exec it may only make system calls.
    const std::string binary = ServerBinary().string();
    const std::string data = dataFolder.string();
    // Its log would bury the figures; it stays beside the store for a look after a failure.
    const std::string log = (dataFolder / "server.log").string();
    std::vector<std::string> arguments{binary, "--port", "0", "--data", data};
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("no pipe for the server's address");
    const pid_t parent = getpid();
    pid_ = fork();
    if (pid_ == 0) {
        // A bench that dies without its destructors, as on an uncaught exception, takes its server with it.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (getppid() != parent) _exit(127);
        const int logFile = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (dup2(out[1], STDOUT_FILENO) < 0 || logFile < 0 || dup2(logFile, STDERR_FILENO) < 0) _exit(127);
        execv(binary.c_str(), argv.data());
        _exit(127);
    }
    close(out[1]);
    output_ = out[0];
    if (pid_ < 0) {
        close(output_);
        throw std::runtime_error("the server did not start: " + binary);
    }
    // The server prints its address on a line of its own once it listens. The pipe stays open to its end, so that a
    // later line would not cost it a broken pipe.
    char character = 0;
    while (read(output_, &character, 1) == 1 && character != '\n') address_ += character;
    if (address_.empty()) {
        Stop();
        throw std::runtime_error("the server stopped before it listened; see " + log);
    }
}

ServerProcess::~ServerProcess() {
    Stop();
}

void ServerProcess::Stop() {
    // The server stops cleanly on SIGTERM, so that its store is whole for whoever opens it next.
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
    if (output_ >= 0) close(output_);
    output_ = -1;
}

}  // namespace bench
