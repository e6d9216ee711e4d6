/*
 * Turns one equipment record and its table row into gem slots and a total of attributes, and
 * answers questions about upgrading, stacking and refunding from that state. `FreshAttribute` is
 * the centre: the constructor and `Update` both run it, and it fills the slot list that the gem,
 * refund and stacking methods read afterwards. The table row is looked up lazily and cached, so a
 * record that changes its equipment id has to drop the cache first. Refunds are built from one
 * shared helper, to which `Cost` adds the price of the piece itself.
 */
#include "model/GrowEquip.h"

#include "base/Numbers.h"
#include "base/Strings.h"
#include "data/AbilityTable.h"
#include "data/DictDataManager.h"
#include "data/GoodTables.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowFun.h"
#include "model/GrowSkill.h"
#include "model/SaturatingMath.h"
#include "model/UpdateData.h"

namespace PELQ {

GrowEquip::GrowEquip(GrowFullPlayer& parentPlayer, pb::PBInstEquip record)
    : OwnedByPlayer(parentPlayer), instEquip(std::move(record)) {
    FreshAttribute();
}

// The id comparison has to come before the record is overwritten; afterwards both sides would be
// equal and the row of the old id would stay cached.
void GrowEquip::Update(const pb::PBInstEquip& record) {
    if (record.equipid() != instEquip.equipid()) {
        modelData_ = nullptr;
        modelLooked_ = false;
    }
    instEquip = record;
    FreshAttribute();
}

const DictEquipEquipModel* GrowEquip::modelData() const {
    // The separate flag lets a failed lookup be remembered too: a null `modelData_` alone could
    // not tell "not looked up yet" from "no row".
    if (!modelLooked_) {
        modelData_ = DictDataManager::Instance().dictEquipEquip->GetModel(instEquip.equipid()).Get();
        modelLooked_ = true;
    }
    return modelData_;
}

void GrowEquip::FreshAttribute() {
    const DictEquipEquipModel* row = modelData();
    // The slot count comes from the row, not from the record. Without a row, or with a negative
    // count, the list ends up empty and each gem entry in the record is ignored.
    const int slots = row ? std::max(row->can_insert_good_num, 0) : 0;
    baoshiGoods.assign(static_cast<std::size_t>(slots), std::string());
    for (const std::string& entry : base::Split(instEquip.baoshigoods(), ",", base::EmptyParts::Drop)) {
        const std::vector<std::string> parts = base::Split(entry, "=");
        if (parts.size() < 2) continue;
        const std::optional<int> slot = base::TryParse<int>(parts[0]);
        // Entries with an unreadable or out-of-range index are dropped. With two slots, "0=a,5=b,"
        // yields {"a", ""}; if an index is repeated, the last entry wins.
        if (slot && *slot >= 0 && *slot < slots) baoshiGoods[static_cast<std::size_t>(*slot)] = parts[1];
    }

    // Starting from zero keeps repeated refreshes from adding the same bonuses twice.
    normalAttribute.Reset();
    if (!row) return;
    normalAttribute.Add(row);
    // Level 1 is the base, already covered by the row, so only the levels above it count: level 5
    // with `attack_lev` 2 adds 8. Widening before the subtraction keeps it from overflowing an
    // int.
    const auto levels = static_cast<double>(static_cast<std::int64_t>(instEquip.level()) - 1);
    normalAttribute.phy_attack += row->attack_lev * levels;
    normalAttribute.pyh_def += row->defence_lev * levels;
    normalAttribute.add_maxhp += row->hp_lev * levels;
    normalAttribute.add_maxmp += row->mp_lev * levels;
    // Stars follow the same pattern, with star 1 as the base. The last three attributes are
    // multiplied as integers and only then converted to double.
    const std::int64_t stars = static_cast<std::int64_t>(instEquip.starlev()) - 1;
    normalAttribute.phy_attack += row->attack_star * static_cast<double>(stars);
    normalAttribute.pyh_def += row->defence_star * static_cast<double>(stars);
    normalAttribute.add_maxhp += row->hp_star * static_cast<double>(stars);
    normalAttribute.add_maxmp += row->mp_star * static_cast<double>(stars);
    normalAttribute.shenfa += static_cast<double>(SaturatingMultiply(row->shenfa_star, stars));
    normalAttribute.jinggu += static_cast<double>(SaturatingMultiply(row->jinggu_star, stars));
    normalAttribute.neili += static_cast<double>(SaturatingMultiply(row->neili_star, stars));

    const DictDataManager& dict = DictDataManager::Instance();
    for (const std::string& gem : baoshiGoods) {
        if (gem.empty()) continue;
        // A gem gives its attributes indirectly: its good row names an ability row, and that one
        // is added. Gems without a good row add nothing.
        if (const DictGoodModel* good = dict.dictGood->GetModel(gem).Get()) {
            normalAttribute.Add(dict.dictAbility->GetModel(good->abilityId).Get());
        }
    }
}

std::string GrowEquip::GetBaoshiString() const {
    return BaoshiString(baoshiGoods);
}

std::string GrowEquip::BaoshiString(const std::vector<std::string>& slots) {
    std::string text;
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        // Empty slots are written as well, so the index stays explicit. `FreshAttribute` reads
        // this form back and drops the empty part behind the last comma.
        text += std::to_string(slot) + "=" + slots[slot] + ",";
    }
    return text;
}

bool GrowEquip::HasInsertBaoshi() const {
    return std::ranges::any_of(baoshiGoods, [](const std::string& gem) { return !gem.empty(); });
}

int GrowEquip::GetBaoshiLevs() const {
    int levels = 0;
    for (const std::string& gem : baoshiGoods) {
        if (gem.empty()) continue;
        if (const DictGoodModel* good = DictDataManager::Instance().dictGood->GetModel(gem).Get()) {
            // Quality 10 counts as level 1, so gems of quality 10 and 12 give 1 + 3 = 4. Empty
            // slots and gems without a row are left out.
            levels += good->qulity - 9;
        }
    }
    return levels;
}

std::shared_ptr<GrowSkill> GrowEquip::GetEquipSkill(std::string_view skillId) const {
    // The match is on the skill id inside each record, not on the map key, hence the scan.
    for (const auto& [id, skill] : skillGSs) {
        if (skill->instSkill.skillid() == skillId) return skill;
    }
    return nullptr;
}

bool GrowEquip::starUpTip() const {
    const DictEquipEquipModel* row = modelData();
    if (!row || instEquip.starlev() >= GrowFun::maxEquipStar) return false;
    const auto star =
        DictDataManager::Instance().dictEquipEquipStar->GetModelByQulityStar(row->qulity, instEquip.starlev());
    if (!star) return false;
    const GrowFullPlayer& player = fullPlayer();
    if (!player.CheckCondition(star->cost)) return false;
    // Besides the listed cost, the step needs enough spare copies of the same equipment. The
    // comparison is sign-aware, so a negative requirement is not turned into a huge unsigned
    // number.
    return std::cmp_greater_equal(player.GetOtherNotUsedGrowEquips(*this).size(), star->cost_self_num);
}

bool GrowEquip::CanRertun() const {
    return !baoshiGoods.empty() || instEquip.starlev() > 1;
}

bool GrowEquip::IsMagicKey() const {
    const DictEquipEquipModel* row = modelData();
    if (!row) return false;
    return row->equip_type == "magic_key" || row->equip_type == "magic_key_left" ||
           row->equip_type == "magic_key_right";
}

void GrowEquip::AddRestorePart(UpdateData& data) const {
    for (const std::string& gem : baoshiGoods) {
        if (!gem.empty()) data.AddGood(gem, 1);
    }
    const DictEquipEquipModel* row = modelData();
    if (!row) return;
    // Walks the star steps already taken, from 1 up to one below the current star, and values the
    // copies each step asks for. At star 3 with `equip_val` 100 and steps of 1 and 2 copies, it
    // adds 100 and then 200. The `cost` list of a star row is not part of this.
    for (int star = 1; star < instEquip.starlev(); ++star) {
        const auto starRow = DictDataManager::Instance().dictEquipEquipStar->GetModelByQulityStar(row->qulity, star);
        if (!starRow) continue;
        data.AddPlayerPropVal("equip_val", SaturatingMultiply(row->equip_val, starRow->cost_self_num));
        data.AddPlayerPropVal("coin", SaturatingMultiply(row->cost_coin, starRow->cost_self_num));
    }
}

UpdateData GrowEquip::Return() const {
    UpdateData data;
    AddRestorePart(data);
    return data;
}

// The price of the piece itself plus everything `Return` would give; `Return` alone leaves that
// base price out.
UpdateData GrowEquip::Cost() const {
    UpdateData data;
    if (const DictEquipEquipModel* row = modelData()) {
        data.AddPlayerPropVal("equip_val", row->equip_val);
        data.AddPlayerPropVal("coin", row->cost_coin);
    }
    AddRestorePart(data);
    return data;
}

}  // namespace PELQ
