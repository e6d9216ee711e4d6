#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "base/Clock.h"
#include "server/DownloadStore.h"
#include "server/EntryPoint.h"
#include "server/GameStore.h"
#include "server/ServerRules.h"
#include "server/ServerSettings.h"

namespace PELQ {

class BoundedHttpServer;
class ConnectionThreads;

struct GameServerOptions {
    /// Holds the store and the settings file.
    std::filesystem::path dataFolder;
    /// 0 picks a free port.
    int port = 0;
    /// Overrides the settings file.
    std::optional<std::string> clearance;
    /// The base address that the zone list and the pages announce, for a server behind a proxy; empty for its own.
    std::string announcedAddress;
    /// Base addresses of further proxies in front of it, each ending in "/": a request sent to one of them (its Host
    /// names that proxy's host and port) is told that proxy's address, so that each client stays behind its own.
    /// Any other Host is told `announcedAddress`.
    std::vector<std::string> proxyAddresses;
};

/// The local game server: the store and settings of one data folder behind an HTTP front on loopback that answers
/// the game's requests at "entry/", serves downloads under "download/" and the notice and help pages. Tests run it in
/// their own process, on a clock of their own.
class GameServer {
public:
    GameServer(GameServerOptions options, const ServerRules& rules, base::Clock& clock);
    ~GameServer();
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    /// Connections served at once: each open connection holds a thread, from its first request until the client
    /// closes it or leaves it idle, so there is room for many more than the players of a local server.
    static constexpr int mostConnections = 4096;
    /// A kept-alive connection is closed when it has been idle this long, or has carried this many requests, so
    /// that no connection holds its thread for good; and so is one whose request does not arrive whole, or whose
    /// answer is not taken, within the settings' `requestSeconds`.
    static constexpr int idleSeconds = 5;
    static constexpr int requestsPerConnection = 1000;

    /// Starts listening and gives the base address, "http://host:port/". Throws std::runtime_error when the port is
    /// taken.
    std::string Start();
    /// Stops listening and waits for the requests in hand; the store stays open.
    void Stop();

    const std::string& BaseAddress() const { return baseAddress_; }
    EntryPoint& Entry() { return entry_; }
    GameStore& Store() { return store_; }
    const ServerSettings& Settings() const { return settings_; }
    /// The threads of the HTTP front while it runs: how many were made, and the connections that had to wait for one.
    int ConnectionThreadsMade() const;
    int ConnectionsThatWaited() const;

private:
    void Route();

    ServerSettings settings_;
    GameStore store_;
    GameStore reader_;
    EntryPoint entry_;
    DownloadStore downloads_;
    int port_;
    std::string announcedAddress_;
    std::unique_ptr<BoundedHttpServer> http_;
    /// Owned by http_, which makes it as it starts listening.
    std::atomic<ConnectionThreads*> threads_ = nullptr;
    std::vector<std::string> proxyAddresses_;
    std::thread listener_;
    std::atomic<bool> listenerEnded_ = false;
    std::string baseAddress_;
};

}  // namespace PELQ
