#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/Table.h"
#include "data/TableEnum.h"

// Equipment: the catalogue, weapon types, strengthening, star-up and advance costs, equipment skills, suits and the
// exchange costs of making a piece.

namespace PELQ {

/// Equipment slots: gear slots 0 to 6, then the three magic-item slots. Cells hold the member names.
CLOUDSTAIR_TABLE_ENUM(DictEquipEquipTypeEnum, (weapon), (hand), (dress), (hat), (necklace), (ring), (ride), (magic_key),
                      (magic_key_left), (magic_key_right))
/// Equipment sources; the `from` column holds the numbers.
CLOUDSTAIR_TABLE_ENUM(DictEquipEquipFromEnum, (copy), (compound), (build), (advance), (equip_val), (zahuopu_shop),
                      (equip_val_shop), (qiaomufang))
/// Weapon types; cells hold the member names, the weapon type table the numbers.
CLOUDSTAIR_TABLE_ENUM(DictEquipWeaponTypeEnum, (sward), (saber), (gun), (boxing), (wand), (bow), (dagger))

struct DictEquipEquipModel {
    CLOUDSTAIR_COLUMNS(DictEquipEquipModel, (std::string, id), (std::string, name), (std::string, equip_type),
                       (std::string, equip_sub_type), (std::string, equip_icon), (std::string, qulity_desc),
                       (int, qulity), (int, star), (int, phy_attack), (int, mag_attack), (double, attack_lev),
                       (double, attack_star), (int, weapon_facor), (int, attack_speed), (int, pyh_def), (int, mag_def),
                       (double, defence_lev), (double, defence_star), (int, add_maxhp), (double, hp_lev),
                       (double, hp_star), (int, add_maxmp), (double, mp_lev), (double, mp_star), (int, move_speed),
                       (int, neili), (int, jinggu), (int, shenfa), (std::int64_t, shop_cost_coin),
                       (std::int64_t, cost_coin), (std::int64_t, equip_val), (std::int64_t, build_cost_equip_val),
                       (int, from), (int, can_insert_good_num), (std::string, extra_fun), (std::string, drop),
                       (std::string, suit_equip_type), (std::string, story), (int, neili_star), (int, jinggu_star),
                       (int, shenfa_star), (double, xixue_factor), (double, hit_radio), (double, miss_radio),
                       (double, pofang_radio), (double, crit_radio), (double, crit_dmg_percent), (double, unxuanyun),
                       (double, unjinggu), (double, unhunshui), (double, unfengyin), (double, unjinfa),
                       (double, unmeihuo), (double, unxuruo), (StringList, fromIds))
};

/// The catalogue of every item a hero can wear, grouped by quality, source and suit.
class DictEquipEquip final : public Table<DictEquipEquipModel> {
public:
    DictEquipEquip() : Table("DictEquipEquip") {}

    /// Each of these gives its group in file order, or the shared empty `defaultVal`.
    const RowList& GetModelsByQulity(int qulity) const;
    const RowList& GetModelsByFrom(DictEquipEquipFromEnum equip_val) const;
    /// Rows with an empty `suit_equip_type` belong to no suit.
    const RowList& GetSuitEquips(std::string_view suit_equip_type) const;

private:
    void InitDictIndexCaches() const;

    mutable GroupIndex<int, Model> qulityDictCaches;
    mutable GroupIndex<int, Model> fromDictCaches;
    mutable GroupIndex<std::string, Model> suit_equip_caches;
    RowList defaultVal;
};

struct DictEquipWeaponTypeModel {
    CLOUDSTAIR_COLUMNS(DictEquipWeaponTypeModel, (int, classId), (std::string, name))
};
/// The display names of the weapon types.
CLOUDSTAIR_PLAIN_TABLE(DictEquipWeaponType)

struct DictEquipEquipLevelModel {
    CLOUDSTAIR_COLUMNS(DictEquipEquipLevelModel, (int, id), (int, level), (StringList, cost))
};
/// The strengthening cost of each level.
CLOUDSTAIR_PLAIN_TABLE(DictEquipEquipLevel)

struct DictEquipEquipStarModel {
    CLOUDSTAIR_COLUMNS(DictEquipEquipStarModel, (int, id), (int, level), (int, qulity), (StringList, cost),
                       (int, cost_self_num))
};

/// The star-up cost of each quality, one row per star level.
class DictEquipEquipStar final : public Table<DictEquipEquipStarModel> {
public:
    DictEquipEquipStar() : Table("DictEquipEquipStar") {}

    /// The star-th row (from 1) of the quality's rows by ascending `level`: by position, not by level value. Nothing
    /// for a quality without rows or a star outside 1 to their count.
    base::Checked<const Model> GetModelByQulityStar(int qulity, int star) const;

private:
    mutable GroupIndex<int, Model> qulitys;
};

struct DictEquipEquipAdvanceModel {
    CLOUDSTAIR_COLUMNS(DictEquipEquipAdvanceModel, (int, id), (std::string, target_equip_id),
                       (std::string, source_equip_id))
};
/// Pairs of a target equipment and the one it advances from.
CLOUDSTAIR_PLAIN_TABLE(DictEquipEquipAdvance)

struct DictEquipEquipSkillModel {
    CLOUDSTAIR_COLUMNS(DictEquipEquipSkillModel, (int, id), (std::string, main_equip), (StringList, equips),
                       (StringList, skills))
};

/// The skills that a main piece of equipment unlocks when its wearer also wears a set of other pieces.
class DictEquipEquipSkill final : public Table<DictEquipEquipSkillModel> {
public:
    DictEquipEquipSkill() : Table("DictEquipEquipSkill") {}

    /// The rows whose `main_equip` is `equipId`, in file order; nothing when there are none.
    base::Checked<const RowList> GetModels(std::string_view equipId) const;

private:
    mutable GroupIndex<std::string, Model> equips;
};

struct DictEquipSuitEquipAblityModel {
    CLOUDSTAIR_COLUMNS(DictEquipSuitEquipAblityModel, (std::string, id), (std::string, suit_equip_id), (int, count),
                       (std::string, abilityId))
};

/// The attribute packages that wearing a number of a suit's pieces earns.
class DictEquipSuitEquipAblity final : public Table<DictEquipSuitEquipAblityModel> {
public:
    DictEquipSuitEquipAblity() : Table("DictEquipSuitEquipAblity") {}

    /// The bonus rows of the suit, in file order; nothing when there are none.
    base::Checked<const RowList> GetModels(std::string_view suit_equip_type) const;

private:
    mutable GroupIndex<std::string, Model> suits;
};

struct DictEquipEquipCbaCostModel {
    CLOUDSTAIR_COLUMNS(DictEquipEquipCbaCostModel, (int, id), (std::string, equip_id), (std::string, cost_classId),
                       (std::string, cost_propId), (std::string, cost_objId), (int, cost_num))
};

/// What a piece of equipment costs to compose, build or advance into: one row per cost item.
class DictEquipEquipCbaCost final : public Table<DictEquipEquipCbaCostModel> {
public:
    DictEquipEquipCbaCost() : Table("DictEquipEquipCbaCost") {}

    /// Each of these gives its rows in file order, or the shared empty `defaultVal`.
    const RowList& GetModelsByTargetEquipId(std::string_view targetEuqipId) const;
    /// The rows whose cost item is the good `goodId` (class exactly "good").
    const RowList& GetTargetEquipsFormGoodId(std::string_view goodId) const;
    /// The rows whose cost item is the equipment `equipId` (class exactly "equip").
    const RowList& GetTargetEquipsFormEquipId(std::string_view equipId) const;

private:
    void InitDictIndexCaches() const;

    mutable GroupIndex<std::string, Model> dictIndexCaches;
    mutable GroupIndex<std::string, Model> goodIndexCaches;
    mutable GroupIndex<std::string, Model> equipIndexCaches;
    RowList defaultVal;
};

}  // namespace PELQ
