#pragma once

#include <memory>

#include "startup/GameApp.h"
#include "startup/Main.h"
#include "startup/stages/StageSeams.h"

namespace engine {
class Preferences;
class Scene;
}  // namespace engine

namespace PELQ {

class DesktopPlugin;
class RechargeDelivery;

/// The platform's side of the client: the callback object that the store plug-in answers, the desktop's store
/// plug-in behind the store bridge, the pending payment orders in the device preferences with the player model as
/// the giver of recharge items, and the bridge that the entry component and the main stage call.
class PlatformWiring final : public NativeDevice, public PendingOrders, public StoreProducts {
public:
    /// How the desktop store answers a purchase: "paid", "failed", "canceled" or "silent".
    PlatformWiring(engine::Scene& scene, engine::Preferences& preferences, std::string_view payAnswer);
    ~PlatformWiring() override;
    PlatformWiring(const PlatformWiring&) = delete;
    PlatformWiring& operator=(const PlatformWiring&) = delete;

    void loadDeviceInfo(PlatformId platformId) override;
    void InitOrderData() override;
    void RequestProducts() override;

    DesktopPlugin& plugin() { return *plugin_; }

private:
    DesktopPlugin* plugin_ = nullptr;
    std::unique_ptr<RechargeDelivery> delivery_;
};

}  // namespace PELQ
