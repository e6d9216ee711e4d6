/*
 * Passes the engine's life cycle on to the GameApp it owns: creation registers the memory message
 * and asks the native device, and the start step binds both clocks before GameApp::Start can use
 * them.
 */
#include "startup/Main.h"

#include "app/time/TimeUtil.h"
#include "engine/frame/Application.h"
#include "engine/frame/Time.h"
#include "engine/scene/Fields.h"

namespace PELQ {

Main::~Main() {
    // A newer entry component may already have taken over; the old one must not then clear the
    // instance or unbind the clocks.
    if (instance_ != this) return;
    instance_ = nullptr;
    TimeUtil::Bind(nullptr);
    RealTime::Bind(nullptr);
}

void Main::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields.Enum("platformId", platformId,
                {{"Editor", PlatformId::Editor},
                 {"Appstore", PlatformId::Appstore},
                 {"GooglePlay", PlatformId::GooglePlay},
                 {"AndroidNormal", PlatformId::AndroidNormal}});
}

void Main::OnCreated() {
    instance_ = this;
    AddMessage("OnIOSMemoryWaring", [this](std::string_view msg) { app_->OnIOSMemoryWaring(msg); });
    if (nativeDevice_) nativeDevice_->loadDeviceInfo(platformId);
}

void Main::OnStart() {
    TimeUtil::Bind(&App().GetTime());
    RealTime::Bind(&App().GetTime());
    app_->engine = &App();
    app_->window = App().GetWindow();
    app_->Start();
}

void Main::OnFixed() {
    fixedTime_ += engine::Time::kFixedStep;
    app_->FixedUpdate(fixedTime_);
}

}  // namespace PELQ
