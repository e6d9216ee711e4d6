#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/OrderedMap.h"
#include "data/EquipTables.h"
#include "model/AttributeReadings.h"
#include "model/OwnedByPlayer.h"
#include "protocol/schema/Records.pb.h"

namespace PELQ {

class GrowSkill;
class UpdateData;

/// One owned piece of equipment or magic item: its record, its row, its gem slots, the attributes it gives from row,
/// level, star and gems, its skills, its star-up red dot and what it gives back when dismantled or restored.
class GrowEquip : public OwnedByPlayer, public AttributeReadings {
public:
    GrowEquip(GrowFullPlayer& parentPlayer, pb::PBInstEquip instEquip);

    void Update(const pb::PBInstEquip& record);
    /// Rebuilds the gem slots from the record and recomputes the attributes.
    void FreshAttribute();

    /// The row, looked up on first use; null when the table has none.
    const DictEquipEquipModel* modelData() const;
    /// The gem slot string of the current slots: "0=,1=good,2=," for three slots.
    std::string GetBaoshiString() const;
    /// The gem slot string of the slots given, in the same form: the screens build it from a copy of the slots.
    static std::string BaoshiString(const std::vector<std::string>& slots);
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

    pb::PBInstEquip instEquip;
    std::vector<std::string> baoshiGoods;
    base::OrderedMap<std::string, std::shared_ptr<GrowSkill>> skillGSs;

private:
    void AddRestorePart(UpdateData& data) const;

    mutable const DictEquipEquipModel* modelData_ = nullptr;
    mutable bool modelLooked_ = false;
};

}  // namespace PELQ
