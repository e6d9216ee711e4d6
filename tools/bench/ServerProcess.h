#pragma once

#include <filesystem>
#include <string>

#include <sys/types.h>

namespace bench {

/// The local game server as a process of its own, as `./run` starts it, so that what the bench measures of its own
/// process is the client's alone. The server binary is the one beside the bench's.
class ServerProcess {
public:
    /// Starts the server on a free loopback port with its store in `dataFolder`, and waits until it listens.
    explicit ServerProcess(const std::filesystem::path& dataFolder);
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    /// The base address that the server announced.
    const std::string& Address() const { return address_; }

private:
    void Stop();

    pid_t pid_ = -1;
    int output_ = -1;
    std::string address_;
};

}  // namespace bench
