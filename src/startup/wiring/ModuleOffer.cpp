#include "startup/wiring/ModuleOffer.h"

#include "data/SystemTables.h"
#include "guide/GuideManager.h"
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
    // Boxes open on the pages, under the tutorial's mask; the offer waits until the tutorial's step is over.
    GuideManager::WhenUncovered([before, after] { UILogicTool::CheckModuleOpen(before, after, Offerable); });
}

}  // namespace PELQ
