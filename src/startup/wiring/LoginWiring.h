#pragma once

#include "startup/wiring/ChosenTableSource.h"
#include "startup/wiring/EngineWebClient.h"

namespace base {
class Clock;
}

namespace engine {
class AssetStore;
class WebClient;
}  // namespace engine

namespace PELQ {

/// What the login flow is plugged into: the stage machine, the chosen copy of each table file, and the web client and
/// clock of its downloads.
class LoginWiring {
public:
    LoginWiring(const engine::AssetStore& assets, engine::WebClient& web);
    LoginWiring(const LoginWiring&) = delete;
    LoginWiring& operator=(const LoginWiring&) = delete;

    void Plug(base::Clock& clock);
    static void Unplug();

private:
    ChosenTableSource tables_;
    EngineWebClient web_;
};

}  // namespace PELQ
