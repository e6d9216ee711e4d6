#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/PlatformId.h"
#include "engine/scene/Ref.h"
#include "platform/NativeCallInterface.h"

namespace PELQ {

class PluginRuntime;
class RunCoroutine;

/// The one door from the game to the platform's services: each operation forwards to the bridge chosen at start-up
/// by the build's platform. A purchase also covers the screen with the wait mask until the store answers, for five
/// seconds at most.
class NativeCaller {
public:
    static constexpr double kPayMaskSeconds = 5;

    /// Where the bridge to the store plug-in finds the plug-in; plugged in before `loadDeviceInfo`.
    static void SetPluginRuntime(PluginRuntime* runtime) { runtime_ = runtime; }
    /// Chooses the bridge of `platformId` and asks it for the device's information. An error of the bridge is logged.
    static void loadDeviceInfo(PlatformId platformId);
    /// The chosen bridge, or null before `loadDeviceInfo`.
    static NativeCallInterface* nativeCallInterface() { return nativeCallInterface_.get(); }
    /// Forgets the bridge; for tests.
    static void Reset();

    static void initSdk(const std::string& gateIp);
    static void sdkLogin(const std::string& loginData);
    static void RegisterPush();
    static void sdkPay(PayInfo payInfo, const std::string& pluginId);
    static void logout();
    static void accountSwitch();
    static void quit();
    /// An error of the bridge is logged.
    static void requestProducts();
    static void showToolBar();
    static void hideToolBar();
    static void submitLoginGameRole(const std::string& dataType);
    static void sendDataToTalkingData(const std::string& methodName, const std::vector<std::string>& data);
    static void sendDataToTalkingDataCpa(const std::string& methodName, const std::vector<std::string>& data);
    /// Opens `uri` in the system browser, then forwards.
    static void updateGame(const std::string& uri);

    /// The store has answered the purchase: its five-second clearing of the mask is no longer wanted.
    static void CancelPayMaskTimer();

private:
    static NativeCallInterface& Bridge();

    static inline PluginRuntime* runtime_ = nullptr;
    static inline std::unique_ptr<NativeCallInterface> nativeCallInterface_;
    static inline engine::Ref<RunCoroutine> payMaskTimer_;
};

}  // namespace PELQ
