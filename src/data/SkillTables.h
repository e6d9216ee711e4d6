#pragma once

#include <string>
#include <string_view>

#include "data/Table.h"
#include "data/TableEnum.h"

// Skills, the formulas that compute their damage and buff chances, and the cost of raising a skill.

namespace PELQ {

/// The target selections of the skill table's `SelectStrategy` numbers.
CLOUDSTAIR_TABLE_ENUM(DictHeroSkillReleaseSelectEnum, (NONE), (FIRST), (ALL_ENEMY), (FRONT_ROW), (MIDDLE_ROW),
                      (BACK_ROW), (RANDOM2_FIRST), (RANDOM3_FIRST), (RANDOM1), (RANDOM2), (RANDOM3), (LINE_COLLUM),
                      (SELF), (SAME), (SAME_AS_CAST), (Center_FRONT_ROW), (CENTER_SUDOKU_FRONT_ROW), (NOT_FIRST_RANDOM),
                      (NOT_SELECT_RANDOM), (ALL_FRIEND), (FRIEND_MIN_HP))

struct DictHeroSkillModel {
    CLOUDSTAIR_COLUMNS(DictHeroSkillModel, (std::string, id), (std::string, name), (std::string, hero_id),
                       (int, hero_star), (int, weigth), (int, order), (double, dmg_factor), (double, dmg_factor_lev),
                       (int, cd), (double, before_time), (double, skill_time), (double, weapon_factor),
                       (std::string, skill_trigger), (std::string, skill_type), (std::string, release_effect),
                       (std::string, project_effect), (std::string, hit_prefab), (std::string, hit_effect),
                       (std::string, skill_icon), (std::string, effect_text), (std::string, detail),
                       (std::string, skill_calculate), (int, SelectStrategy), (int, target), (int, fashu),
                       (std::string, abilityid), (std::string, abilityid_lev), (double, buff_radio),
                       (std::string, buff_id), (std::string, buff_radio_gongshi))
};

/// Every skill of heroes, companions, monsters and equipment, grouped by the hero that owns it.
class DictHeroSkill final : public Table<DictHeroSkillModel> {
public:
    DictHeroSkill() : Table("DictHeroSkill") {}

    /// The skills whose `hero_id` is `indexID`, in file order, or the shared empty `defaultVal`.
    const RowList& GetModels(std::string_view indexID) const;
    void InitDictIndexCaches() const;

private:
    mutable GroupIndex<std::string, Model> dictIndexCaches;
    RowList defaultVal;
};

struct DictHeroSkillLevModel {
    CLOUDSTAIR_COLUMNS(DictHeroSkillLevModel, (int, id), (int, level), (int, cost_point), (int, cost_coin))
};
/// The cost of raising a skill from the level of the key to the next.
CLOUDSTAIR_PLAIN_TABLE(DictHeroSkillLev)

struct DictHeroSkillCalculateModel {
    CLOUDSTAIR_COLUMNS(DictHeroSkillCalculateModel, (std::string, id), (std::string, gongshi), (int, order),
                       (std::string, left_target), (std::string, left), (std::string, cal_operator),
                       (std::string, right_target), (std::string, right))
};

/// The skill formulas, one row per two-operand step.
class DictHeroSkillCalculate final : public Table<DictHeroSkillCalculateModel> {
public:
    DictHeroSkillCalculate() : Table("DictHeroSkillCalculate") {}

    /// The steps of formula `indexID` by ascending `order`, or the shared empty `defaultVal`.
    const RowList& GetModels(std::string_view indexID) const;
    void InitDictIndexCaches() const;

private:
    mutable GroupIndex<std::string, Model> dictIndexCaches;
    RowList defaultVal;
};

}  // namespace PELQ
