/*
 * Connects the desktop store plug-in, its callback receiver and the pending orders while one
 * object lives. The constructor checks the configured answer, creates the scene components and
 * hands pointers to the static bridge and order code; the destructor takes those pointers back.
 * The other methods only forward to that static code.
 */
#include "startup/wiring/PlatformWiring.h"

#include <stdexcept>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "platform/DesktopPlugin.h"
#include "platform/ModelRechargeDelivery.h"
#include "platform/NativeCallback.h"
#include "platform/NativeCaller.h"
#include "platform/SDKOrderTick.h"

namespace PELQ {

PlatformWiring::PlatformWiring(engine::Scene& scene, engine::Preferences& preferences, std::string_view payAnswer)
    : delivery_(std::make_unique<ModelRechargeDelivery>()) {
    // Parsed before anything is created, so an unknown answer throws with no static pointer set.
    const auto answer = DesktopPlugin::ParsePayAnswer(payAnswer);
    if (!answer) throw std::invalid_argument("unknown answer of the desktop store \"" + std::string(payAnswer) + "\"");
    // The plug-in and its answers' receiver live for the whole run, whatever scene is loaded.
    scene.KeepAcrossLoads(NativeCallback::Create(scene).Owner());
    plugin_ = &DesktopPlugin::Create(scene);
    scene.KeepAcrossLoads(plugin_->Owner());
    plugin_->payAnswer = *answer;
    NativeCaller::SetPluginRuntime(plugin_);
    SDKOrderTick::Bind(&preferences, delivery_.get());
}

PlatformWiring::~PlatformWiring() {
    // Members are destroyed after this body, so delivery_ still exists while it is being unbound.
    SDKOrderTick::Release();
    SDKOrderTick::Bind(nullptr, nullptr);
    NativeCaller::Reset();
    NativeCaller::SetPluginRuntime(nullptr);
}

void PlatformWiring::loadDeviceInfo(PlatformId platformId) {
    NativeCaller::loadDeviceInfo(platformId);
}

void PlatformWiring::InitOrderData() {
    SDKOrderTick::InitOrderData();
}

void PlatformWiring::RequestProducts() {
    NativeCaller::requestProducts();
}

}  // namespace PELQ
