#pragma once

#include "net/NetScreen.h"
#include "startup/GameApp.h"

namespace PELQ {

/// The network manager as the application object ticks it every fixed step. It always speaks to the current manager,
/// which a return to login replaces.
class GameNetwork final : public NetworkTick {
public:
    void NetTick(double time, double unused) override;
};

/// Sends the client back to login when the server ends the session.
class StageLoginReturn final : public LoginReturn {
public:
    void ReturnLogin() override;
};

}  // namespace PELQ
