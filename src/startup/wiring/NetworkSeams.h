#pragma once

#include "model/HttpChannel.h"
#include "model/ServerClock.h"
#include "net/NetScreen.h"
#include "startup/GameApp.h"

namespace PELQ {

/// The network manager as the application object and the player model reach it: ticked every fixed step, and the
/// game channel on which the model sends its requests. It always speaks to the current manager, which a return to
/// login replaces.
class GameNetwork final : public NetworkTick, public HttpChannel {
public:
    void NetTick(double time, double unused) override;
    bool SendHttp(int opcode, std::shared_ptr<google::protobuf::MessageLite> message, HttpHandler handler,
                  bool mask) override;
    bool sending() const override;
};

/// The model's calendar on the network's server clock.
class ServerTimerClock final : public ServerClock {
public:
    base::DateTime CurrentTime() const override;
    base::DateTime ToLocalTime(std::int64_t serverMillis) const override;
    std::int64_t ToServerMillis(base::DateTime localTime) const override;
};

/// Sends the client back to login when the server ends the session.
class StageLoginReturn final : public LoginReturn {
public:
    void ReturnLogin() override;
};

}  // namespace PELQ
