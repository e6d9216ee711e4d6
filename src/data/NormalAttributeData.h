#pragma once

#include "data/Columns.h"

namespace PELQ {

struct DictAbilityModel;
struct DictEquipEquipModel;

/// The 30 attributes that every bonus of a hero comes down to, summed field by field. The field names are also the
/// language keys under which screens show them, in this order.
struct NormalAttributeData {
    CLOUDSTAIR_FIELDS(NormalAttributeData, (double, phy_attack), (double, mag_attack), (double, sward_weapon_facor),
                      (double, saber_weapon_facor), (double, boxing_weapon_facor), (double, gun_weapon_facor),
                      (double, wand_weapon_facor), (double, attack_speed), (double, pyh_def), (double, mag_def),
                      (double, add_maxhp), (double, add_maxmp), (double, move_speed), (double, neili), (double, jinggu),
                      (double, shenfa), (double, weaponFactor), (double, xixue_factor), (double, hit_radio),
                      (double, miss_radio), (double, pofang_radio), (double, crit_radio), (double, crit_dmg_percent),
                      (double, unxuanyun), (double, unjinggu), (double, unhunshui), (double, unfengyin),
                      (double, unjinfa), (double, unmeihuo), (double, unxuruo))

    NormalAttributeData() = default;
    /// The ability row's 29 attributes, `weaponFactor` 0; all zeros without a row.
    explicit NormalAttributeData(const DictAbilityModel* ability);

    /// Adds the ability row's 29 attributes; `weaponFactor` stays. Nothing without a row.
    void Add(const DictAbilityModel* ability);
    /// Adds the equipment row's base attributes (its `weapon_facor` into `weaponFactor`); the five weapon-type
    /// factors and the growth columns are not read. Nothing without a row.
    void Add(const DictEquipEquipModel* equip);
    void Add(const NormalAttributeData& other);
    /// Subtracts every field.
    void Des(const NormalAttributeData& other);
    void Reset() { *this = NormalAttributeData(); }

    friend bool operator==(const NormalAttributeData&, const NormalAttributeData&) = default;
};

}  // namespace PELQ
