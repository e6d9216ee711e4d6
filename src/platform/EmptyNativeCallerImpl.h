#pragma once

#include "platform/NativeCallInterface.h"

namespace PELQ {

/// The bridge of a platform whose services the game does not use: only logout, account switch and quit answer.
/// A purchase buys nothing; its wait mask goes away after its five seconds.
class EmptyNativeCallerImpl : public NativeCallInterface {
public:
    void loadDeviceInfo() override;
    void initSdk(const std::string& /*gateIp*/) override {}
    void sdkLogin(const std::string& /*loginData*/) override {}
    void RegisterPush() override {}
    void sdkPay(PayInfo& /*payInfo*/, const std::string& /*pluginId*/) override {}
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
