/*
 * Sums hero bonuses from ability rows, equipment rows and other attribute sets into one set of
 * doubles. Ability rows go through a list of column pairs matched by name, while equipment rows
 * are added by a handwritten list. Whole sets are combined by visiting the declared columns, so a
 * new field joins those sums by itself but needs its own line for equipment.
 */
#include "data/NormalAttributeData.h"

#include <array>
#include <utility>

#include "data/AbilityTable.h"
#include "data/EquipTables.h"

namespace PELQ {
namespace {

using Field = double NormalAttributeData::*;

// The ability columns paired with the attributes of the same names.
const std::vector<std::pair<double DictAbilityModel::*, Field>>& AbilityFields() {
    // Built on the first call and reused afterwards. A column that isn't a double, or whose name
    // matches no attribute, gets no pair and so adds nothing; a renamed column drops out the same
    // way, without an error.
    static const auto pairs = [] {
        std::vector<std::pair<double DictAbilityModel::*, Field>> found;
        DictAbilityModel::VisitColumns([&](std::string_view abilityName, auto abilityMember) {
            if constexpr (std::is_same_v<decltype(abilityMember), double DictAbilityModel::*>) {
                NormalAttributeData::VisitColumns([&](std::string_view name, Field member) {
                    if (name == abilityName) found.emplace_back(abilityMember, member);
                });
            }
        });
        return found;
    }();
    return pairs;
}

template <class Combine>
void Combine2(NormalAttributeData& target, const NormalAttributeData& other, Combine combine) {
    NormalAttributeData::VisitColumns([&](std::string_view, Field member) { combine(target.*member, other.*member); });
}

}  // namespace

NormalAttributeData::NormalAttributeData(const DictAbilityModel* ability) {
    Add(ability);
}

void NormalAttributeData::Add(const DictAbilityModel* ability) {
    if (!ability) return;
    // Adds to what is already there, so two rows with 10 and 5 in the same column give 15.
    for (const auto& [from, to] : AbilityFields()) this->*to += ability->*from;
}

void NormalAttributeData::Add(const DictEquipEquipModel* equip) {
    if (!equip) return;
    phy_attack += equip->phy_attack;
    mag_attack += equip->mag_attack;
    attack_speed += equip->attack_speed;
    pyh_def += equip->pyh_def;
    mag_def += equip->mag_def;
    add_maxhp += equip->add_maxhp;
    add_maxmp += equip->add_maxmp;
    move_speed += equip->move_speed;
    neili += equip->neili;
    jinggu += equip->jinggu;
    shenfa += equip->shenfa;
    weaponFactor += equip->weapon_facor;
    xixue_factor += equip->xixue_factor;
    hit_radio += equip->hit_radio;
    miss_radio += equip->miss_radio;
    pofang_radio += equip->pofang_radio;
    crit_radio += equip->crit_radio;
    crit_dmg_percent += equip->crit_dmg_percent;
    unxuanyun += equip->unxuanyun;
    unjinggu += equip->unjinggu;
    unhunshui += equip->unhunshui;
    unfengyin += equip->unfengyin;
    unjinfa += equip->unjinfa;
    unmeihuo += equip->unmeihuo;
    unxuruo += equip->unxuruo;
}

void NormalAttributeData::Add(const NormalAttributeData& other) {
    Combine2(*this, other, [](double& a, double b) { a += b; });
}

// Undoes an earlier Add only up to rounding: 0.1 plus 0.2 minus 0.2 is not exactly 0.1, and the
// defaulted comparison is exact.
void NormalAttributeData::Des(const NormalAttributeData& other) {
    Combine2(*this, other, [](double& a, double b) { a -= b; });
}

}  // namespace PELQ
