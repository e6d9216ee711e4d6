/*
 * Plugs in one tutorial driver and its per-login release; unplugging also destroys the guide
 * manager and sets EnableGuide to true.
 */
#include "startup/wiring/GuideWiring.h"

#include "guide/GuideManager.h"
#include "startup/stages/StageMgr.h"

namespace PELQ {

void GuideWiring::PlugInto(StageMgr& stages) {
    GuideDriver::Plug(&driver_);
    stages.teardown.perLogin.push_back(&drop_);
}

void GuideWiring::Unplug() {
    GuideDriver::Plug(nullptr);
    GuideManager::DestroyInstance();
    GuideExeUnitManager::EnableGuide = true;
}

}  // namespace PELQ
