#pragma once

#include <memory>

#include "app/PlatformId.h"
#include "engine/scene/Component.h"
#include "startup/GameApp.h"

namespace PELQ {

/// Asks the native bridge of the platform for the device's information.
class NativeDevice {
public:
    virtual ~NativeDevice() = default;
    virtual void loadDeviceInfo(PlatformId platformId) = 0;
};

/// The entry component of the first scene: it makes the application object and hands it the engine's start and fixed
/// steps.
class Main : public engine::Component {
public:
    static Main* Instance() { return instance_; }

    ~Main() override;
    void Describe(engine::Fields& fields) override;

    GameApp& app() { return *app_; }

    /// The bridge is asked when the component is created, so it is plugged in before.
    static void SetNativeDevice(NativeDevice* device) { nativeDevice_ = device; }

    PlatformId platformId = PlatformId::Editor;

protected:
    void OnCreated() override;
    void OnStart() override;
    void OnFixed() override;

private:
    static inline Main* instance_ = nullptr;
    static inline NativeDevice* nativeDevice_ = nullptr;
    std::unique_ptr<GameApp> app_ = std::make_unique<GameApp>();
    double fixedTime_ = 0;
};

}  // namespace PELQ
