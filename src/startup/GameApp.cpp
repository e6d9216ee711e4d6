/*
 * Runs the game's top level: Start sets up the engine and enters login, and FixedUpdate ticks the
 * network, then looks for a logged exception. The log listener only records the exception under
 * the mutex, as it may run on another thread; CheckException picks it up on the next fixed step
 * and shows the box.
 */
#include "startup/GameApp.h"

#include "engine/device/Window.h"
#include "engine/frame/Application.h"
#include "startup/stages/StageMgr.h"

namespace PELQ {

void GameApp::Start() {
    if (engine) {
        engine->SetTargetFrameRate(kFrameRate);
        engine->SetRunInBackground(true);
    }
    if (window) window->KeepScreenOn(true);
    if (orders) orders->InitOrderData();
    StageMgr::Inst().Goto(EStageType::eStageLogin);
    logHook_ = std::make_unique<base::LogListener>([this](const base::LogEntry& entry) {
        Application_logMessageReceived(entry.message, entry.trace, entry.kind);
    });
}

void GameApp::FixedUpdate(double fixedTime) {
    if (network) network->NetTick(fixedTime, 0);
    CheckException();
}

void GameApp::Application_logMessageReceived(std::string_view condition, std::string_view stackTrace,
                                             base::LogKind kind) {
    if (kind != base::LogKind::Exception) return;
    const std::lock_guard lock(mutex_);
    // Later exceptions are dropped until CheckException has taken this one, so the box names the
    // first.
    if (exception_) return;
    exceptionCondition = condition;
    exceptionStackTrace = stackTrace;
    exception_ = true;
}

bool GameApp::exception() const {
    const std::lock_guard lock(mutex_);
    return exception_;
}

void GameApp::CheckException() {
    std::string text;
    {
        // The lock ends before the box or the log is called: an exception logged in there would
        // reach the listener, which takes this same non-recursive mutex.
        const std::lock_guard lock(mutex_);
        if (!exception_) return;
        exception_ = false;
        text = "严重错误,返回登陆。\r\n详情请查阅日志。(" + exceptionCondition + "\r\n" + exceptionStackTrace + ")";
    }
    if (!fatalBox) {
        base::LogError(text);
        return;
    }
    fatalBox->CreatOneButtonBox("确定", text, [](bool) { StageMgr::Inst().ReturnLogin(); });
}

void GameApp::OnIOSMemoryWaring(std::string_view /*msg*/) {
    if (!memoryRelief) return;
    memoryRelief->UnLoadSkillAtlas();
    memoryRelief->UnloadUnusedAssets();
}

}  // namespace PELQ
