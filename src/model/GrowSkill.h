#pragma once

#include "data/AbilityTable.h"
#include "data/NormalAttributeData.h"
#include "data/SkillTables.h"
#include "model/OwnedByPlayer.h"
#include "protocol/schema/Records.pb.h"

namespace PELQ {

/// One skill record of a hero or of a piece of equipment with its row: whether it is unlocked, the passive
/// attributes it grants, its display order and whether it can level up.
class GrowSkill : public OwnedByPlayer {
public:
    GrowSkill(GrowFullPlayer& parentPlayer, pb::PBInstSkill instSkill);

    void Update(const pb::PBInstSkill& record);
    void ResetAttribute();
    bool UnLocked() const;
    bool CanLevelUp(int heroLev) const;

    const DictHeroSkillModel* modelData() const;
    const DictHeroSkillLevModel* levelModelData() const;
    int order() const;

    pb::PBInstSkill instSkill;
    const DictAbilityModel* baseAbility = nullptr;
    const DictAbilityModel* levelAbility = nullptr;
    NormalAttributeData normalAttributeData;
};

}  // namespace PELQ
