#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/OrderedMap.h"
#include "data/EquipTables.h"
#include "data/NormalAttributeData.h"
#include "model/OwnedByPlayer.h"
#include "protocol/schema/Records.pb.h"

namespace PELQ {

class GrowSkill;
class UpdateData;

/// One owned piece of equipment or magic item: its record, its row, its gem slots, the attributes it gives from row,
/// level, star and gems, its skills, its star-up red dot and what it gives back when dismantled or restored.
class GrowEquip : public OwnedByPlayer {
public:
    GrowEquip(GrowFullPlayer& parentPlayer, pb::PBInstEquip instEquip);

    void Update(const pb::PBInstEquip& record);
    /// Rebuilds the gem slots from the record and recomputes the attributes.
    void FreshAttribute();

    /// The row, looked up on first use; null when the table has none.
    const DictEquipEquipModel* modelData() const;
    /// The gem slot string of the current slots: "0=,1=good,2=," for three slots.
    std::string GetBaoshiString() const;
    bool HasInsertBaoshi() const;
    int GetBaoshiLevs() const;
    std::shared_ptr<GrowSkill> GetEquipSkill(std::string_view skillId) const;
    bool starUpTip() const;
    bool breakUpTip() const { return false; }
    bool skillUpTip() const { return false; }
    /// The piece has gem slots, filled or not, or a star level above 1.
    bool CanRertun() const;
    bool CanStack() const { return !CanRertun(); }
    UpdateData Return() const;
    UpdateData Cost() const;
    bool IsMagicKey() const;

    double attack() const { return normalAttribute.phy_attack + normalAttribute.mag_attack; }
    double defence() const { return normalAttribute.pyh_def + normalAttribute.mag_def; }
    double hp() const { return normalAttribute.add_maxhp; }
    double mp() const { return normalAttribute.add_maxmp; }
    double shenfa() const { return normalAttribute.shenfa; }
    double neili() const { return normalAttribute.neili; }
    double jingu() const { return normalAttribute.jinggu; }
    double weaponFactor() const { return normalAttribute.weaponFactor; }
    double attack_speed() const { return normalAttribute.attack_speed; }

    pb::PBInstEquip instEquip;
    std::vector<std::string> baoshiGoods;
    NormalAttributeData normalAttribute;
    base::OrderedMap<std::string, std::shared_ptr<GrowSkill>> skillGSs;

private:
    void AddRestorePart(UpdateData& data) const;

    mutable const DictEquipEquipModel* modelData_ = nullptr;
    mutable bool modelLooked_ = false;
};

}  // namespace PELQ
