/*
 * Points the login flow's global plugs at the stage machine, table source, web client and clock.
 * They are raw pointers, so the wiring and the clock must live until Unplug.
 */
#include "startup/wiring/LoginWiring.h"

#include "login/LoginSeams.h"
#include "startup/stages/StageMgr.h"

namespace PELQ {
namespace {

/// The login's way to the stage machine.
class Stages final : public LoginStages {
public:
    // The machine is looked up at each call, so one rebuilt after DestroyInstance is found.
    void GotoMainStage() override { StageMgr::Inst().Goto(EStageType::eStageMain); }
    void ReturnLogin() override { StageMgr::Inst().ReturnLogin(); }
};

Stages stages;

}  // namespace

LoginWiring::LoginWiring(const engine::AssetStore& assets, engine::WebClient& web) : tables_(assets), web_(web) {}

void LoginWiring::Plug(base::Clock& clock) {
    LoginPlugs::stages = &stages;
    LoginPlugs::tables = &tables_;
    LoginPlugs::web = &web_;
    LoginPlugs::clock = &clock;
}

void LoginWiring::Unplug() {
    LoginPlugs::stages = nullptr;
    LoginPlugs::tables = nullptr;
    LoginPlugs::web = nullptr;
    LoginPlugs::clock = nullptr;
}

}  // namespace PELQ
