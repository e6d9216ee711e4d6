#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/prefs/CacheData.h"
#include "base/Files.h"
#include "engine/scene/Scene.h"
#include "engine/store/CredentialStore.h"
#include "engine/store/Preferences.h"
#include "engine/web/WebClient.h"
#include "engine/widgets/Text.h"
#include "net/NetEngine.h"
#include "net/NetManager.h"
#include "net/NetScreen.h"
#include "platform/DesktopPlugin.h"
#include "platform/NativeCallback.h"
#include "platform/NativeCaller.h"
#include "platform/RechargeDelivery.h"
#include "platform/SDKOrderTick.h"
#include "platform/SystemBrowser.h"
#include "protocol/schema/Session.pb.h"
#include "tests/ui/support/RealUI.h"
#include "ui/boxes/UIBoxManager.h"
#include "ui/toast/MulityPopMessage.h"

namespace test {

/// The network's mask and error box on the real box manager.
class BoxScreen : public PELQ::NetScreen {
public:
    void CreateNetMask() override { PELQ::UIBoxManager::Instance().CreateNetMask(); }
    void ClearNetMask() override { PELQ::UIBoxManager::Instance().ClearNetMask(); }
    void CreatNetError(std::string_view buttonText, std::string_view content,
                       std::function<void(bool)> callback) override {
        PELQ::UIBoxManager::Instance().CreatNetError(buttonText, content, std::move(callback));
    }
};

class RecordingBrowser : public PELQ::SystemBrowser {
public:
    void Open(const std::string& url) override { opened.push_back(url); }
    std::vector<std::string> opened;
};

/// The model's grant as the orders see it: a VIP total the test sets, and grants that wait for the test to confirm.
class RecordingDelivery : public PELQ::RechargeDelivery {
public:
    std::int64_t HuiyuanVal() const override { return huiyuanVal; }
    void Deliver(const std::string& rechargeItemId, std::function<void()> confirmed) override {
        granted.push_back(rechargeItemId);
        confirm = std::move(confirmed);
    }
    void Stop() override {
        ++stops;
        confirm = nullptr;
    }
    /// The server has taken the grant: the total rises and the order is told.
    void Confirm(std::int64_t vip = 60) {
        huiyuanVal += vip;
        auto confirmed = std::exchange(confirm, nullptr);
        if (confirmed) confirmed();
    }

    std::int64_t huiyuanVal = 0;
    std::vector<std::string> granted;
    std::function<void()> confirm;
    int stops = 0;
};

/// The interface on real parts with the platform's side plugged in as the client plugs it: the callback object, the
/// desktop store behind the store bridge, the device preferences in a profile folder of the test's own, the web
/// client pumped every frame and the network's mask on the box manager.
class PlatformWorld : public RealUI {
protected:
    PlatformWorld() {
        app->AddPump(pump);
        PELQ::NetEngine::Bind(&web, &app->GetScene(), &clock);
        PELQ::NetManager::screen = &screen;
        PELQ::CacheData::Bind(&preferences, &credentials, "device-7");
        PELQ::SystemBrowser::Plug(&browser);
        callback = &PELQ::NativeCallback::Create(app->GetScene());
        plugin = &PELQ::DesktopPlugin::Create(app->GetScene());
        PELQ::NativeCaller::SetPluginRuntime(plugin);
        PELQ::NativeCaller::loadDeviceInfo(PELQ::PlatformId::GooglePlay);
        PELQ::SDKOrderTick::Bind(&preferences, &delivery);
        PELQ::SDKOrderTick::InitOrderData();
        Step();
    }
    ~PlatformWorld() override {
        PELQ::SDKOrderTick::Release();
        PELQ::SDKOrderTick::Bind(nullptr, nullptr);
        PELQ::NativeCaller::Reset();
        PELQ::NativeCaller::SetPluginRuntime(nullptr);
        PELQ::SystemBrowser::Plug(nullptr);
        PELQ::NetManager::Release();
        PELQ::NetManager::screen = nullptr;
        PELQ::NetEngine::Bind(nullptr, nullptr, nullptr);
        PELQ::CacheData::Bind(nullptr, nullptr, "");
        app->RemovePump(pump);
    }

    bool MaskShown() const {
        return PELQ::UIBoxManager::Exists() && PELQ::UIBoxManager::Instance().NetMask() &&
               PELQ::UIBoxManager::Instance().NetMask()->ActiveInHierarchy();
    }
    std::string StoredOrders() { return preferences.GetString(PELQ::SDKOrderTick::OrderKey()); }
    /// The texts of the toasts on screen, in order.
    std::vector<std::string> Toasts() {
        std::vector<std::string> texts;
        if (!PELQ::UIBoxManager::Exists() || !PELQ::UIBoxManager::Instance().ToastList()) return texts;
        for (engine::GameObject* item : PELQ::UIBoxManager::Instance().ToastList()->grid->Owner().Children()) {
            if (item->ActiveSelf()) texts.push_back(item->GetInChildren<engine::Text>()->GetText());
        }
        return texts;
    }
    /// Frames with the orders' fixed step until `done` holds, for ten seconds of wall time at most.
    template <class Condition>
    bool OrderFramesUntil(Condition done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Step();
            PELQ::NetManager::Instance().NetTick(0, 0);
            PELQ::SDKOrderTick::OrderTick(1.0F / 30);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    struct WebPump : engine::FramePump {
        explicit WebPump(engine::WebClient& web) : web(web) {}
        void Pump() override { web.Poll(); }
        engine::WebClient& web;
    };

    engine::Preferences preferences{folder.Path() / "profile"};
    engine::CredentialStore credentials{0.2};
    engine::WebClient web;
    WebPump pump{web};
    BoxScreen screen;
    RecordingBrowser browser;
    RecordingDelivery delivery;
    PELQ::NativeCallback* callback = nullptr;
    PELQ::DesktopPlugin* plugin = nullptr;
};

}  // namespace test
