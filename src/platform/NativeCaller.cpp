/*
 * Holds one bridge in static state, chosen by platform in loadDeviceInfo, and forwards the game's
 * calls to it through Bridge(), which throws while none is chosen. A purchase raises the wait mask
 * and starts a timer. The store's answer reaches NativeCallback, which cancels the timer and
 * clears the mask; without an answer the timer clears it, unless a game request holds it.
 */
#include "platform/NativeCaller.h"

#include <exception>
#include <stdexcept>

#include "app/time/RunCoroutine.h"
#include "base/Log.h"
#include "net/NetManager.h"
#include "platform/AndroidNativeCallerImpl.h"
#include "platform/EditorNativeCallerImpl.h"
#include "platform/EmptyNativeCallerImpl.h"
#include "platform/SystemBrowser.h"
#include "ui/boxes/UIBoxManager.h"
#include "ui/tools/UITools.h"

namespace PELQ {
namespace {

/// A locking game request in flight owns the mask: its reply clears it, and the purchase's timer must not.
bool GameRequestHoldsMask() {
    auto& channel = NetManager::Instance().httpManager();
    // The last packet is looked at only while one is being sent; a background request does not
    // hold the mask.
    return channel.sending() && !channel.LastSendPacket().background;
}

engine::Routine ClearPayMaskLater() {
    co_await engine::Seconds(NativeCaller::kPayMaskSeconds);
    // The box manager may be gone after the wait, so its existence is checked before Instance() is
    // used.
    if (UIBoxManager::Exists() && !GameRequestHoldsMask()) UIBoxManager::Instance().ClearNetMask();
}

}  // namespace

void NativeCaller::loadDeviceInfo(PlatformId platformId) {
    switch (platformId) {
        case PlatformId::Editor: nativeCallInterface_ = std::make_unique<EditorNativeCallerImpl>(); break;
        case PlatformId::Appstore:
        case PlatformId::AndroidNormal: nativeCallInterface_ = std::make_unique<EmptyNativeCallerImpl>(); break;
        case PlatformId::GooglePlay:
            if (!runtime_) {
                base::LogError("the store bridge has no plug-in runtime");
                // Dropping any earlier bridge makes later calls throw instead of reaching the
                // wrong platform.
                nativeCallInterface_.reset();
                return;
            }
            nativeCallInterface_ = std::make_unique<AndroidNativeCallerImpl>(*runtime_);
            break;
        default:
            base::LogError("no native bridge for platform " + std::to_string(static_cast<int>(platformId)));
            nativeCallInterface_.reset();
            return;
    }
    // The bridge stays chosen even if this first call throws.
    try {
        nativeCallInterface_->loadDeviceInfo();
    } catch (const std::exception& error) {
        base::LogError(error.what());
    }
}

void NativeCaller::Reset() {
    CancelPayMaskTimer();
    nativeCallInterface_.reset();
}

// Guards against a call made before loadDeviceInfo, after Reset, or after a choice that failed.
NativeCallInterface& NativeCaller::Bridge() {
    if (!nativeCallInterface_) throw std::logic_error("the native bridge has not been chosen");
    return *nativeCallInterface_;
}

void NativeCaller::initSdk(const std::string& gateIp) {
    Bridge().initSdk(gateIp);
}

void NativeCaller::sdkLogin(const std::string& loginData) {
    Bridge().sdkLogin(loginData);
}

void NativeCaller::RegisterPush() {
    Bridge().RegisterPush();
}

// The pairs are taken by value, so what the bridge adds does not reach the caller's own map.
void NativeCaller::sdkPay(PayInfo payInfo, const std::string& pluginId) {
    // Fetched first: if no bridge is chosen, this throws before a mask is raised that nothing
    // would clear.
    NativeCallInterface& bridge = Bridge();
    UIBoxManager::Instance().CreateNetMask();
    // A second purchase three seconds after the first would otherwise lose its mask after two
    // seconds, to the first one's timer.
    CancelPayMaskTimer();
    // With no scene bound there is no timer, and the mask stays until an answer comes.
    if (UITools::Bound()) payMaskTimer_ = RunCoroutine::Run(UITools::Scene(), ClearPayMaskLater());
    // Must come last, since the editor's bridge answers within this call and the answer has to
    // find the mask and timer already in place.
    bridge.sdkPay(payInfo, pluginId);
}

void NativeCaller::CancelPayMaskTimer() {
    RunCoroutine::Stop(payMaskTimer_);
    // Forgetting the timer lets this be called again, or before any purchase.
    payMaskTimer_ = nullptr;
}

void NativeCaller::logout() {
    Bridge().logout();
}

void NativeCaller::accountSwitch() {
    Bridge().accountSwitch();
}

void NativeCaller::quit() {
    Bridge().quit();
}

void NativeCaller::requestProducts() {
    try {
        // Bridge() is inside the try, so a missing bridge is logged here too, not thrown.
        Bridge().requestProducts();
    } catch (const std::exception& error) {
        base::LogError(error.what());
    }
}

void NativeCaller::showToolBar() {
    Bridge().showToolBar();
}

void NativeCaller::hideToolBar() {
    Bridge().hideToolBar();
}

void NativeCaller::submitLoginGameRole(const std::string& dataType) {
    Bridge().submitLoginGameRole(dataType);
}

void NativeCaller::sendDataToTalkingData(const std::string& methodName, const std::vector<std::string>& data) {
    Bridge().sendDataToTalkingData(methodName, data);
}

void NativeCaller::sendDataToTalkingDataCpa(const std::string& methodName, const std::vector<std::string>& data) {
    Bridge().sendDataToTalkingDataCpa(methodName, data);
}

void NativeCaller::updateGame(const std::string& uri) {
    // Checked first, so that without a bridge this throws before the browser opens.
    NativeCallInterface& bridge = Bridge();
    SystemBrowser::Current().Open(uri);
    bridge.updateGame(uri);
}

}  // namespace PELQ
