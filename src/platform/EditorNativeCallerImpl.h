#pragma once

#include "platform/NativeCallInterface.h"

namespace PELQ {

/// The bridge of a build without a store, for working on the game: a purchase succeeds at once and logout, account
/// switch and quit answer at once; everything else does nothing.
class EditorNativeCallerImpl : public NativeCallInterface {
public:
    void loadDeviceInfo() override;
    void initSdk(const std::string& /*gateIp*/) override {}
    void sdkLogin(const std::string& /*loginData*/) override {}
    void RegisterPush() override {}
    /// Adds "payType=Editor" and reports the purchase paid with every pair as "key=value&".
    void sdkPay(PayInfo& payInfo, const std::string& pluginId) override;
    void logout() override;
    void accountSwitch() override;
    void quit() override;
    void requestProducts() override {}
    void showToolBar() override {}
    void hideToolBar() override {}
    void submitLoginGameRole(const std::string& /*dataType*/) override {}
    void sendDataToTalkingData(const std::string& /*methodName*/, const std::vector<std::string>& /*data*/) override {}
    void sendDataToTalkingDataCpa(const std::string& /*methodName*/,
                                  const std::vector<std::string>& /*data*/) override {}
    void updateGame(const std::string& /*uri*/) override {}
};

}  // namespace PELQ
