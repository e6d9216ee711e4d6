#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "base/OrderedMap.h"
#include "engine/scene/Component.h"

namespace engine {
class Scene;
}

namespace PELQ {

/// Hears the platform plug-in's answers. It sits on a top-level object that lives for the whole run, which the plug-in
/// addresses by name with a method name and one text; the engine delivers these between frames. Most answers only
/// show or log a line; a paid purchase becomes a pending order and the price list is kept.
class NativeCallback : public engine::Component {
public:
    /// The object that the plug-in sends its messages to.
    static constexpr std::string_view kObjectName = "NativeCallback";

    /// The last one created, or null once it is gone.
    static NativeCallback* Instance() { return instance_.Get(); }
    /// The same, with an error line when there is none.
    static NativeCallback* Reachable();
    /// Makes the top-level object with its callback.
    static NativeCallback& Create(engine::Scene& scene);

    void onResume(std::string_view text);
    void onPause(std::string_view text);
    void onTerminate(std::string_view text);
    void onLoginSuccessed(std::string_view message);
    void onLoginFailed(std::string_view reason);
    void onLogoutSuccessed(std::string_view text);
    void onLogoutFailed(std::string_view text);
    void onAccountSwitchSuccessed(std::string_view text);
    void onPaySuccessed(std::string_view payResult);
    void onPayFailed(std::string_view text);
    void onPayCanceled(std::string_view text);
    void onRequestProductsResult(std::string_view productsInfo);
    void onQuit();
    void onCallBack(std::string_view text);
    /// Reached from logout on the bridges without a store; nothing to do there.
    void onLogout() {}
    /// Reached from an account switch on the bridges without a store; nothing to do there.
    void onbackLogin() {}

    /// Product id to price text, from the last price list.
    static inline base::OrderedMap<std::string, std::string> productsInfoDic;
    /// The last successful sign-in message, as read.
    nlohmann::json loginCallBackData = nlohmann::json::object();

protected:
    void OnCreated() override;

private:
    static void EndPurchaseWait();
    static inline engine::Ref<NativeCallback> instance_;
};

}  // namespace PELQ
