#pragma once

#include "startup/stages/StageMgr.h"

namespace PELQ {

/// The login stage: it shows the login page, whose flow leads on to the main stage.
class StageLogin : public StageBase {
public:
    explicit StageLogin(StageMgr& ctrl) : StageBase(EStageType::eStageLogin, ctrl) {}
    void OnStart() override;
};

/// The main stage: the home page, the idle battles and the daily sign-in prompt.
class StageMain : public StageBase {
public:
    static constexpr int kSignPageLevel = 21;

    explicit StageMain(StageMgr& ctrl) : StageBase(EStageType::eStageMain, ctrl) {}
    void OnPreLoad() override {}
    void OnStart() override;
    void OnDestroy() override;
};

}  // namespace PELQ
