/*
 * Reads the zone configuration on every call; a missing entry means closed.
 */
#include "model/RecruitmentSwitch.h"

#include "model/GrowFun.h"

namespace PELQ {

bool RecruitmentOpen() {
    const auto config = GrowFun::Ins().zoneConfigs.Find("open_zhaomu");
    return config && config->instConfig.info() == "open";
}

}  // namespace PELQ
