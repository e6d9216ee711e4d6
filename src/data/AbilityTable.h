/*
 * Declares the row layout and the table type for sets of fighter attributes, so that another table
 * can name a whole set by its id instead of repeating the values.
 */
#pragma once

#include <string>

#include "data/Table.h"

namespace PELQ {

struct DictAbilityModel {
    // Each column is a pair of type and name. The first three are text and all the others are
    // doubles, so even attributes that look like whole numbers may hold fractions.
    CLOUDSTAIR_COLUMNS(DictAbilityModel, (std::string, id), (std::string, name), (std::string, desc),
                       (double, phy_attack), (double, mag_attack), (double, sward_weapon_facor),
                       (double, saber_weapon_facor), (double, boxing_weapon_facor), (double, gun_weapon_facor),
                       (double, wand_weapon_facor), (double, attack_speed), (double, pyh_def), (double, mag_def),
                       (double, add_maxhp), (double, add_maxmp), (double, move_speed), (double, neili),
                       (double, jinggu), (double, shenfa), (double, xixue_factor), (double, hit_radio),
                       (double, miss_radio), (double, pofang_radio), (double, crit_radio), (double, crit_dmg_percent),
                       (double, unxuanyun), (double, unjinggu), (double, unhunshui), (double, unfengyin),
                       (double, unjinfa), (double, unmeihuo), (double, unxuruo))
};
/// The named attribute packages that other tables point to by id.
CLOUDSTAIR_PLAIN_TABLE(DictAbility)

}  // namespace PELQ
