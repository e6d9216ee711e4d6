#include "startup/wiring/ModuleOffer.h"

#include "data/SystemTables.h"
#include "model/RecruitmentSwitch.h"
#include "ui/logic/UILogicTool.h"

namespace PELQ {

namespace {

/// A module whose offer leads to the recruitment page waits while the zone keeps recruitment closed.
bool Offerable(const DictSystemModuleModel& module) {
    const bool recruits = !module.action_params.empty() && module.action_params.front() == kRecruitmentPage;
    return !recruits || RecruitmentOpen();
}

}  // namespace

void OfferOpenedModules(int before, int after) {
    UILogicTool::CheckModuleOpen(before, after, Offerable);
}

}  // namespace PELQ
