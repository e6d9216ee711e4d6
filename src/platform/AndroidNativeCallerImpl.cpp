/*
 * Turns each game request into one static call on the plug-in class, named by a text and carrying
 * its arguments as a list. The operations go through CallStatic, which opens the class afresh for
 * each call. They return no result to the caller, and an argument's position and kind (one text or
 * an array of texts) must match what the plug-in method reads.
 */
#include "platform/AndroidNativeCallerImpl.h"

#include "base/Log.h"

namespace PELQ {

void AndroidNativeCallerImpl::CallStatic(std::string_view method, const std::vector<PluginArgument>& arguments) {
    // The handle is released when it goes out of scope, also when the call throws.
    const auto pluginClass = runtime_.OpenClass(pluginClass_);
    pluginClass->CallStatic(method, arguments);
}

void AndroidNativeCallerImpl::loadDeviceInfo() {
    base::LogInfo("AndroidNativeCallerImpl");
    CallStatic("loadDeviceInfo");
}

void AndroidNativeCallerImpl::initSdk(const std::string& gateIp) {
    CallStatic("initSdk", {gateIp});
}

void AndroidNativeCallerImpl::sdkLogin(const std::string& loginData) {
    // The plug-in's method is named login, unlike the function here.
    CallStatic("login", {loginData});
}

void AndroidNativeCallerImpl::sdkPay(PayInfo& payInfo, const std::string& /*pluginId*/) {
    std::vector<std::string> pairs;
    pairs.reserve(payInfo.size());
    for (const auto& [key, value] : payInfo) pairs.push_back(key + "=" + value);
    // The pairs travel as one argument holding an array, not as one argument a pair. An entry with
    // key "a" and value "1" becomes "a=1"; nothing is escaped.
    CallStatic("pay", {std::move(pairs)});
}

void AndroidNativeCallerImpl::logout() {
    CallStatic("logout");
}

void AndroidNativeCallerImpl::accountSwitch() {
    CallStatic("accountSwitch");
}

void AndroidNativeCallerImpl::quit() {
    CallStatic("quit");
}

void AndroidNativeCallerImpl::requestProducts() {
    CallStatic("requestProducts");
}

void AndroidNativeCallerImpl::showToolBar() {
    CallStatic("showToolBar");
}

void AndroidNativeCallerImpl::hideToolBar() {
    CallStatic("hideToolBar");
}

void AndroidNativeCallerImpl::submitLoginGameRole(const std::vector<std::string>& roleData) {
    CallStatic("submitLoginGameRole", {roleData});
}

void AndroidNativeCallerImpl::sendDataToTalkingData(const std::string& methodName,
                                                    const std::vector<std::string>& data) {
    // Two arguments: the name is at position 0 and the whole array at position 1.
    CallStatic("sendDataToTalkingData", {methodName, data});
}

void AndroidNativeCallerImpl::updateGame(const std::string& uri) {
    CallStatic("updateGame", {uri});
}

}  // namespace PELQ
