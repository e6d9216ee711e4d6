/*
 * Registers a handler for each message name the platform may send, and turns the answers into
 * toasts, log lines and kept data. An answer to a purchase first ends the wait that
 * NativeCaller::sdkPay began, by stopping its timer and clearing the mask; a paid one then goes on
 * to SDKOrderTick as an order. The sign-in message is stored in the object, while the price list
 * is static and so outlives it.
 */
#include "platform/NativeCallback.h"

#include "base/Log.h"
#include "base/Strings.h"
#include "engine/scene/Scene.h"
#include "platform/NativeCaller.h"
#include "platform/SDKOrderTick.h"
#include "ui/boxes/UIBoxManager.h"

namespace PELQ {
namespace {

void Toast(std::string_view text) {
    UIBoxManager::Instance().CreatePopMessage(text);
}

/// The sign-in state of a message from the store's login, or nothing when the message is not the JSON object with a
/// text "loginState" that the plug-in promises.
std::optional<std::string> LoginState(const nlohmann::json& message) {
    // Text that failed to parse is not an object either, so it ends here too.
    if (!message.is_object()) return std::nullopt;
    const auto state = message.find("loginState");
    // The state must be a text: {"loginState":"true"} passes, {"loginState":true} does not.
    if (state == message.end() || !state->is_string()) return std::nullopt;
    return state->get<std::string>();
}

}  // namespace

// Callers must still check for null: the error line does not stop them.
NativeCallback* NativeCallback::Reachable() {
    NativeCallback* callback = Instance();
    if (!callback) base::LogError("the platform's answer has no callback object to go to");
    return callback;
}

NativeCallback& NativeCallback::Create(engine::Scene& scene) {
    return scene.Create(std::string(kObjectName)).Add<NativeCallback>();
}

// The names given to AddMessage are what the platform addresses, so renaming a method must leave
// its text here unchanged.
void NativeCallback::OnCreated() {
    instance_ = engine::Ref<NativeCallback>(this);
    // Wraps a member function that takes one text as a message handler bound to this object.
    const auto text = [this](void (NativeCallback::*method)(std::string_view)) {
        return [this, method](std::string_view argument) { (this->*method)(argument); };
    };
    AddMessage("onResume", text(&NativeCallback::onResume));
    AddMessage("onPause", text(&NativeCallback::onPause));
    AddMessage("onTerminate", text(&NativeCallback::onTerminate));
    AddMessage("onLoginSuccessed", text(&NativeCallback::onLoginSuccessed));
    AddMessage("onLoginFailed", text(&NativeCallback::onLoginFailed));
    AddMessage("onLogoutSuccessed", text(&NativeCallback::onLogoutSuccessed));
    AddMessage("onLogoutFailed", text(&NativeCallback::onLogoutFailed));
    AddMessage("onAccountSwitchSuccessed", text(&NativeCallback::onAccountSwitchSuccessed));
    AddMessage("onPaySuccessed", text(&NativeCallback::onPaySuccessed));
    AddMessage("onPayFailed", text(&NativeCallback::onPayFailed));
    AddMessage("onPayCanceled", text(&NativeCallback::onPayCanceled));
    AddMessage("onRequestProductsResult", text(&NativeCallback::onRequestProductsResult));
    AddMessage("onCallBack", text(&NativeCallback::onCallBack));
    // These three methods take no argument, so the message's text is dropped.
    AddMessage("onQuit", [this](std::string_view) { onQuit(); });
    AddMessage("onLogout", [this](std::string_view) { onLogout(); });
    AddMessage("onbackLogin", [this](std::string_view) { onbackLogin(); });
}

void NativeCallback::onResume(std::string_view /*text*/) {
    Toast("VetraNativeCallback : application resume on ");
}

void NativeCallback::onPause(std::string_view /*text*/) {
    Toast("VetraNativeCallback : application pause on ");
}

void NativeCallback::onTerminate(std::string_view /*text*/) {
    Toast("VetraNativeCallback : application terminate on ");
}

// Data is stored only at the very end, so a malformed or refused sign-in leaves the last
// successful message in place.
void NativeCallback::onLoginSuccessed(std::string_view message) {
    // The message carries the store's tokens: only its state is ever logged.
    nlohmann::json parsed = nlohmann::json::parse(message, nullptr, false);
    const auto state = LoginState(parsed);
    if (!state) {
        base::LogError("facebook login failed: the sign-in message is not the expected JSON");
        return;
    }
    base::LogError("loginState:" + *state);
    if (*state != "true") {
        base::LogError("facebook login failed");
        return;
    }
    Toast("登陆成功");
    // The move comes last; the state checked above is a copy of its own.
    loginCallBackData = std::move(parsed);
}

void NativeCallback::onLoginFailed(std::string_view reason) {
    Toast("登陆失败： " + std::string(reason));
}

void NativeCallback::onLogoutSuccessed(std::string_view text) {
    Toast("VetraNativeCallback : logout successed, msg is " + std::string(text));
    // Goes through the bridge, so one must have been chosen or this throws.
    NativeCaller::submitLoginGameRole("4");
}

void NativeCallback::onLogoutFailed(std::string_view text) {
    Toast("VetraNativeCallback : logout failed, msg is " + std::string(text));
}

void NativeCallback::onAccountSwitchSuccessed(std::string_view /*text*/) {}

// Shared by all three purchase answers. The timer is stopped as well as the mask cleared, since a
// timer left running could later take down a mask raised for something else.
void NativeCallback::EndPurchaseWait() {
    NativeCaller::CancelPayMaskTimer();
    UIBoxManager::Instance().ClearNetMask();
}

// The wait ends before the order is added, so the screen is free whatever becomes of the order.
// The text is passed on unchanged.
void NativeCallback::onPaySuccessed(std::string_view payResult) {
    Toast("购买成功，等待发货!");
    EndPurchaseWait();
    SDKOrderTick::AddOrder(std::string(payResult));
}

// No order is added and no toast appears: the player only sees the mask go.
void NativeCallback::onPayFailed(std::string_view text) {
    EndPurchaseWait();
    base::LogError("VetraNativeCallback : pay failed, the msg is " + std::string(text));
}

void NativeCallback::onPayCanceled(std::string_view text) {
    EndPurchaseWait();
    base::LogError("VetraNativeCallback : pay canceled, the msg is " + std::string(text));
}

// Entries are separated by "#", id and price by ":". "a:1#b:2" stores a with 1 and b with 2, while
// "a:1:5" splits into three parts and is skipped.
void NativeCallback::onRequestProductsResult(std::string_view productsInfo) {
    base::LogError("VetraNativeCallback : request products result is " + std::string(productsInfo));
    // Products absent from the new list must not linger, so an empty answer leaves no prices.
    productsInfoDic.Clear();
    for (const std::string& piece : base::Split(productsInfo, "#")) {
        const auto parts = base::Split(piece, ":");
        if (parts.size() == 2) productsInfoDic.Set(parts[0], parts[1]);
    }
}

void NativeCallback::onQuit() {
    Toast("VetraNativeCallback : quit game ");
}

void NativeCallback::onCallBack(std::string_view text) {
    base::LogInfo("jsonStr:" + std::string(text));
}

}  // namespace PELQ
