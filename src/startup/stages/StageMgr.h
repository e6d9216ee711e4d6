#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "app/fsm/FSMBaseCtrl.h"
#include "app/fsm/FSMBaseState.h"
#include "resources/preload/ResLoadMgr.h"
#include "startup/stages/StageSeams.h"

namespace PELQ {

enum class EStageType : std::int32_t { eNone = 0, eStageLogin = 1, eStageMain = 2 };
std::string_view ToString(EStageType type);

class StageMgr;

/// One stage of the client. Its hooks run when the stage machine destroys, preloads and starts it; the same object
/// serves every visit.
class StageBase : public FSM::FSMBaseState<EStageType, StageMgr> {
public:
    using FSMBaseState::FSMBaseState;

    EStageType ID() const { return StateType(); }
    void Preload() { OnPreLoad(); }
    void Start() { OnStart(); }
    void Destroy(const Void_Void& finCB) {
        OnDestroy();
        if (finCB) finCB();
    }
    void Shutdown() { OnShutdown(); }

    virtual bool IsNeedShowLoadUI() const { return false; }
    virtual void OnPreLoad() {}
    virtual void OnStart() {}
    virtual void OnDestroy() {}
    virtual void OnShutdown() {}
    virtual void OnApplicationPause(bool /*pause*/) {}
    virtual void OnApplicationFocus(bool /*focus*/) {}
    virtual void PlayBGM() {}
};

/// The stage machine: login or main. A change destroys the current stage, makes the new one current, runs its
/// preload queue and starts it, all before `Goto` returns when the queue is empty. `ReturnLogin` tears the client down
/// to a fresh login stage.
class StageMgr : public FSM::FSMBaseCtrl<EStageType, StageBase> {
public:
    static StageMgr& Inst();
    /// Forgets the instance; for tests, which each want a fresh machine.
    static void DestroyInstance();

    StageMgr();

    void Goto(EStageType nextStateType, std::any enterParam = {}, bool allowSameState = false) override;
    void Tick(float /*deltaTime*/) override {}

    StageBase* GetStage(EStageType stageType) const;
    StageBase* GetCurStage() const { return currState; }
    EStageType GetCurStageType() const { return currState ? currState->StateType() : EStageType::eNone; }
    StageBase* GetLastStage() const { return lastStage; }
    bool IsLoading() const { return isLoading; }
    IResLoadMgr& resLoadMgr() { return *resLoadMgr_; }
    void SetLoaderFactory(LoaderFactory* factory) { resLoadMgr_->SetFactory(factory); }

    void Start() { resLoadMgr_->Start(); }
    void Shutdown();
    void OnStageStartFin() { isLoading = false; }

    /// Runs inside a box's click handler, which it destroys with everything else.
    void ReturnLogin();

    // The rest of the client, as far as the stages call it. An unplugged seam is skipped.
    StagePages* pages = nullptr;
    MainStageWork* mainStageWork = nullptr;
    StagePlayerSummary* player = nullptr;
    StoreProducts* store = nullptr;
    /// What a return to login releases, in its order; each is skipped while unplugged.
    struct Teardown {
        LoginRelease* pageManager = nullptr;
        LoginRelease* boxManager = nullptr;
        LoginRelease* uiRoot = nullptr;
        LoginRelease* routines = nullptr;
        LoginRelease* playerModel = nullptr;
        LoginRelease* mainStage = nullptr;
        LoginRelease* network = nullptr;
        LoginRelease* pools = nullptr;
        LoginRelease* textures = nullptr;
        LoginRelease* atlases = nullptr;
        LoginRelease* assets = nullptr;
        LoginRelease* timeScale = nullptr;
        /// What else lives for one login only (the screens' remembered lines, the tutorial's state): each forgets
        /// it, after the managers above are gone.
        std::vector<LoginRelease*> perLogin;
    } teardown;

private:
    void GoOnChange(StageBase& nextStage);
    void LoadFinish();

    StageBase* lastStage = nullptr;
    bool isLoading = false;
    std::unique_ptr<ResLoadMgr> resLoadMgr_;
};

}  // namespace PELQ
