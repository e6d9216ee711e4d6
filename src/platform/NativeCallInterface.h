#pragma once

#include <string>
#include <vector>

#include "base/OrderedMap.h"

namespace PELQ {

/// The pairs of a purchase, in the order in which they are handed to the store.
using PayInfo = base::OrderedMap<std::string, std::string>;

/// What the game asks of the platform's store, login, payment and analytics services. Nothing comes back as a return
/// value: the platform answers later with messages to the callback object.
class NativeCallInterface {
public:
    virtual ~NativeCallInterface() = default;

    virtual void loadDeviceInfo() = 0;
    virtual void initSdk(const std::string& gateIp) = 0;
    virtual void sdkLogin(const std::string& loginData) = 0;
    virtual void RegisterPush() = 0;
    /// May add pairs of its own to `payInfo`.
    virtual void sdkPay(PayInfo& payInfo, const std::string& pluginId) = 0;
    virtual void logout() = 0;
    virtual void accountSwitch() = 0;
    virtual void quit() = 0;
    virtual void requestProducts() = 0;
    virtual void showToolBar() = 0;
    virtual void hideToolBar() = 0;
    virtual void submitLoginGameRole(const std::string& dataType) = 0;
    virtual void sendDataToTalkingData(const std::string& methodName, const std::vector<std::string>& data) = 0;
    virtual void sendDataToTalkingDataCpa(const std::string& methodName, const std::vector<std::string>& data) = 0;
    virtual void updateGame(const std::string& uri) = 0;
};

}  // namespace PELQ
