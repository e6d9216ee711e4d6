#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "base/Log.h"

namespace engine {
class Application;
class Window;
}  // namespace engine

namespace PELQ {

/// The network's per-step work: hands the finished replies of the game channel to their callbacks.
class NetworkTick {
public:
    virtual ~NetworkTick() = default;
    virtual void NetTick(double time, double unused) = 0;
};

/// The one-button box that shows a fatal error.
class FatalBox {
public:
    virtual ~FatalBox() = default;
    virtual void CreatOneButtonBox(std::string_view buttonText, std::string_view content,
                                   std::function<void(bool)> callback) = 0;
};

/// Reloads the payment orders that were still pending when the client last ran.
class PendingOrders {
public:
    virtual ~PendingOrders() = default;
    virtual void InitOrderData() = 0;
};

/// Frees what can be loaded again when the device runs short of memory.
class MemoryRelief {
public:
    virtual ~MemoryRelief() = default;
    virtual void UnLoadSkillAtlas() = 0;
    /// Lets the engine free every asset that nothing holds any more.
    virtual void UnloadUnusedAssets() = 0;
};

/// The application object: it enters the login stage at start, drives the network on every fixed step, and turns the
/// first exception that reaches the log into a box whose button returns the client to login.
class GameApp {
public:
    static constexpr int kFrameRate = 30;

    GameApp() = default;
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;

    /// The start step: 30 frames a second, running on in the background, the screen kept on, payment orders, the
    /// login stage, and only then the log hook, so that an exception raised by the first stage change is not turned
    /// into the box.
    void Start();
    /// Each fixed step, with the fixed-step time since start.
    void FixedUpdate(double fixedTime);
    void CheckException();
    void Application_logMessageReceived(std::string_view condition, std::string_view stackTrace, base::LogKind kind);
    void OnIOSMemoryWaring(std::string_view msg);
    void Shutdown() {}
    void OnApplicationPause(bool /*pause*/) {}
    void OnApplicationFocus(bool /*focus*/) {}

    bool exception() const;

    NetworkTick* network = nullptr;
    FatalBox* fatalBox = nullptr;
    PendingOrders* orders = nullptr;
    MemoryRelief* memoryRelief = nullptr;
    /// The engine application whose frame rate and background running the start sets.
    engine::Application* engine = nullptr;
    /// The window whose screen is kept on; none without a display.
    engine::Window* window = nullptr;

private:
    mutable std::mutex mutex_;  // The log is heard on the thread that wrote it.
    bool exception_ = false;
    std::string exceptionCondition;
    std::string exceptionStackTrace;
    std::unique_ptr<base::LogListener> logHook_;
};

}  // namespace PELQ
