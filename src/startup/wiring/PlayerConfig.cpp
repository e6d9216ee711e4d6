/*
 * Looks a key up in the player model's global configuration; an absent key gives nullopt, not
 * empty text.
 */
#include "startup/wiring/PlayerConfig.h"

#include "model/GrowFun.h"

namespace PELQ {

std::optional<std::string> PlayerConfig::GlobalConfigInfo(std::string_view key) const {
    const auto config = GrowFun::Ins().globalConfigDatas.Find(key);
    if (!config) return std::nullopt;
    return config->instConfigData.info();
}

}  // namespace PELQ
