/*
 * Shows what a change did to a hero's attributes; the caller must copy `before` ahead of the
 * change, as the present values are read here.
 */
#include "screens/heroes/attributes/AttributeGain.h"

#include <string>

#include "model/CommonDataUtil.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowFun.h"
#include "model/GrowHero.h"
#include "ui/boxes/UIBoxManager.h"

namespace PELQ {

void AttributeGain::Show(const NormalAttributeData& before, std::string_view heroId) {
    const auto now = GrowFun::Ins().growFullPlayer().GetGrowHero(heroId);
    if (!now) return;
    NormalAttributeData difference = now->normalAttribute;
    // Subtracts on a copy, leaving the hero's own attributes alone: 120 now and 100 before gives
    // 20.
    difference.Des(before);
    const std::string lines = CommonDataUtil::NormalAttributeToSB(difference);
    if (!lines.empty()) UIBoxManager::Instance().CreateMulityPopMessage(lines);
}

}  // namespace PELQ
