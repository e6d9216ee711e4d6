#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/NativeCallInterface.h"
#include "platform/PluginRuntime.h"

namespace PELQ {

/// The bridge to the store plug-in: every operation opens the plug-in class, calls one of its static methods and
/// releases the class again, whether or not the call failed. A failure reaches the caller after the release.
class AndroidNativeCallerImpl : public NativeCallInterface {
public:
    /// The plug-in class's fully qualified name, a setting of the build.
    static constexpr std::string_view kPluginManagerClass = "cloudstair.platform.PluginManager";

    explicit AndroidNativeCallerImpl(PluginRuntime& runtime, std::string pluginClass = std::string(kPluginManagerClass))
        : runtime_(runtime), pluginClass_(std::move(pluginClass)) {}

    void loadDeviceInfo() override;
    void initSdk(const std::string& gateIp) override;
    void sdkLogin(const std::string& loginData) override;
    void RegisterPush() override {}
    /// Hands the store one text "key=value" a pair, in order; the plug-in id is not passed.
    void sdkPay(PayInfo& payInfo, const std::string& pluginId) override;
    void logout() override;
    void accountSwitch() override;
    void quit() override;
    void requestProducts() override;
    void showToolBar() override;
    void hideToolBar() override;
    void submitLoginGameRole(const std::string& /*dataType*/) override {}
    /// The plug-in's own form of the role report, with the role's texts.
    void submitLoginGameRole(const std::vector<std::string>& roleData);
    void sendDataToTalkingData(const std::string& methodName, const std::vector<std::string>& data) override;
    void sendDataToTalkingDataCpa(const std::string& /*methodName*/,
                                  const std::vector<std::string>& /*data*/) override {}
    void updateGame(const std::string& uri) override;

private:
    void CallStatic(std::string_view method, const std::vector<PluginArgument>& arguments = {});

    PluginRuntime& runtime_;
    std::string pluginClass_;
};

}  // namespace PELQ
