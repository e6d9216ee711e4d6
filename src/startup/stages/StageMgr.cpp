/*
 * Runs the client's change between the login and main stages, and the teardown that leads back to
 * a fresh login. Goto ends the current stage, GoOnChange swaps the stage pointers and starts the
 * preload queue, and LoadFinish, the queue's completion callback, starts the new stage. The stages
 * reach pages, store, player and battle work through plain pointers plugged into the machine, and
 * test each for null before using it.
 */
#include "startup/stages/StageMgr.h"

#include "app/events/NotificationCenter.h"
#include "base/Log.h"
#include "startup/stages/StageLogin.h"

namespace PELQ {
namespace {

// The holder is separate from Inst so that DestroyInstance can empty it and the next Inst call
// builds a new machine. A reference taken from Inst dangles after that.
std::unique_ptr<StageMgr>& Instance() {
    static std::unique_ptr<StageMgr> instance;
    return instance;
}

void Release(LoginRelease* step) {
    if (step) step->Release();
}

}  // namespace

std::string_view ToString(EStageType type) {
    switch (type) {
        case EStageType::eNone: return "eNone";
        case EStageType::eStageLogin: return "eStageLogin";
        case EStageType::eStageMain: return "eStageMain";
    }
    return "unknown";
}

StageMgr& StageMgr::Inst() {
    auto& instance = Instance();
    if (!instance) instance = std::make_unique<StageMgr>();
    return *instance;
}

void StageMgr::DestroyInstance() {
    Instance().reset();
}

StageMgr::StageMgr() : resLoadMgr_(std::make_unique<ResLoadMgr>()) {
    AddState<StageLogin>(*this);
    AddState<StageMain>(*this);
}

StageBase* StageMgr::GetStage(EStageType stageType) const {
    const auto found = statePool.find(stageType);
    if (found == statePool.end()) {
        base::LogError("error! unknown stageType =" + std::string(ToString(stageType)));
        return nullptr;
    }
    return found->second.get();
}

// Both trailing parameters are ignored, so a request for the stage that is already current
// destroys it and starts it again. An unregistered type such as eNone is logged and leaves the
// current stage running.
void StageMgr::Goto(EStageType nextStateType, std::any /*enterParam*/, bool /*allowSameState*/) {
    StageBase* stage = GetStage(nextStateType);
    if (!stage) {
        base::LogError("error! ChangeStage failed! " + std::string(ToString(nextStateType)));
        return;
    }
    if (!currState) {
        GoOnChange(*stage);
        return;
    }
    currState->Destroy([this, stage] { GoOnChange(*stage); });
}

void StageMgr::GoOnChange(StageBase& nextStage) {
    lastStage = currState;
    currState = &nextStage;
    // Raised before StartLoad, because an empty queue calls LoadFinish inside that call and the
    // flag must end up false.
    isLoading = true;
    nextStage.OnPreLoad();
    resLoadMgr_->StartLoad([this] { LoadFinish(); });
}

void StageMgr::LoadFinish() {
    // Shutdown clears currState, so a load that completes after it has no stage to start.
    if (!currState) {
        base::LogError("error! null == currentStage, why? ");
        return;
    }
    currState->PlayBGM();
    currState->OnStart();
    isLoading = false;
}

// Only the current stage gets OnDestroy, while every pooled stage gets OnShutdown. The stage
// objects stay in the pool.
void StageMgr::Shutdown() {
    if (currState) currState->OnDestroy();
    for (const auto& [type, stage] : statePool) stage->OnShutdown();
    currState = nullptr;
    lastStage = nullptr;
}

void StageMgr::ReturnLogin() {
    // The fight's views must end while the pages they call into still exist; ending them lifts their time scale.
    if (mainStageWork) mainStageWork->EndWork();
    Release(teardown.pageManager);
    Release(teardown.boxManager);
    Release(teardown.uiRoot);
    NotificationCenter::Release();
    Release(teardown.routines);
    Release(teardown.playerModel);
    Release(teardown.mainStage);
    Release(teardown.network);
    Release(teardown.pools);
    Release(teardown.textures);
    Release(teardown.atlases);
    Release(teardown.assets);
    Release(teardown.timeScale);
    for (LoginRelease* release : teardown.perLogin) Release(release);
    // Goto comes last because the login stage opens its page as it starts, and a page opened
    // earlier would go with the page manager released above.
    Goto(EStageType::eStageLogin);
}

void StageLogin::OnStart() {
    if (_ctrl->pages) _ctrl->pages->OpenPage("LoginPage", "");
}

void StageMain::OnStart() {
    base::LogInfo("Stage Main OnStart");
    if (_ctrl->store) _ctrl->store->RequestProducts();
    if (_ctrl->pages) {
        _ctrl->pages->CloseAllPage();
        _ctrl->pages->OpenPage("MainPage", "");
    }
    if (_ctrl->mainStageWork) _ctrl->mainStageWork->StartWork();
    // Level 20 gets no prompt; level 21 gets one if SignTip is also true. It opens after MainPage,
    // since CloseAllPage would close it.
    if (_ctrl->player && _ctrl->pages && _ctrl->player->PlayerLevel() >= kSignPageLevel && _ctrl->player->SignTip()) {
        _ctrl->pages->OpenPage("SignPage", "");
    }
    base::LogInfo("Stage Main OnStart Over");
}

void StageMain::OnDestroy() {
    if (_ctrl->mainStageWork) _ctrl->mainStageWork->EndWork();
}

}  // namespace PELQ
