#pragma once

#include <memory>

#include "base/Clock.h"
#include "base/TemporaryFolder.h"
#include "server/GameServer.h"
#include "tests/server/FixtureRules.h"
#include "tests/server/TestClient.h"

namespace test {

/// A server on a fresh data folder and a stopped clock, with the fixture tables. Its entry point is called directly;
/// Start() puts the HTTP front on loopback as well. Restart() opens the same folder again, as after a reboot.
class TestWorld {
public:
    TestWorld() {
        clock.Stop();
        clock.SetUtcNow(base::DateTime(2024, 3, 5, 4, 0, 0));
        Open();
    }

    void Open() { server = std::make_unique<PELQ::GameServer>(PELQ::GameServerOptions{folder.Path()}, rules, clock); }
    void Restart() {
        server.reset();
        Open();
    }
    PELQ::EntryPoint& Entry() { return server->Entry(); }
    TestClient Client(std::string name) { return TestClient(Entry(), std::move(name)); }

    base::TemporaryFolder folder;
    base::Clock clock;
    FixtureRules rules;
    std::unique_ptr<PELQ::GameServer> server;
};

}  // namespace test
