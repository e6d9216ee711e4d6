#pragma once

#include "data/NormalAttributeData.h"

namespace PELQ {

/// The attribute sums of a hero or a piece of equipment, and the readings that screens and fights take of them.
struct AttributeReadings {
    double attack() const { return normalAttribute.phy_attack + normalAttribute.mag_attack; }
    double defence() const { return normalAttribute.pyh_def + normalAttribute.mag_def; }
    double hp() const { return normalAttribute.add_maxhp; }
    double mp() const { return normalAttribute.add_maxmp; }
    double shenfa() const { return normalAttribute.shenfa; }
    double neili() const { return normalAttribute.neili; }
    double jingu() const { return normalAttribute.jinggu; }
    double weaponFactor() const { return normalAttribute.weaponFactor; }
    double attack_speed() const { return normalAttribute.attack_speed; }

    NormalAttributeData normalAttribute;
};

}  // namespace PELQ
