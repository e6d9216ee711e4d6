#pragma once

#include <span>
#include <string_view>

#include "battle/sim/SkillFormula.h"

namespace PELQ {

class BattleLogicHero;
class BattleLogicSkill;

/// Evaluates the skill formulas: the damage of a skill use and the chance of its buff are data, formulas of the skill
/// formula table, evaluated for one use of a skill against one target.
class BattleUtil {
public:
    /// The value of a formula: the result of its last step. Throws BattleError for a formula without steps and for
    /// one that, through others, leads back to itself.
    static double Calculate(std::string_view cal_group_id, BattleLogicSkill& skill, BattleLogicHero& defence,
                            GongshiResults& gongshi_results);
    static double Calculate(const SkillFormula& formula, BattleLogicSkill& skill, BattleLogicHero& defence,
                            GongshiResults& gongshi_results);
    /// One operand; `results` are the step results so far of the formula being evaluated.
    static double GetVal(BattleLogicSkill& skill, BattleLogicHero& defence, std::span<const double> results,
                         const FormulaOperand& operand, GongshiResults& gongshi_results);

    /// A named value of a fighter, a skill or a skill row, as a formula reads it.
    static double GetRefVal(const BattleLogicHero& o, std::string_view val);
    static double GetRefVal(const BattleLogicSkill& o, std::string_view val);
    static double GetRefVal(const DictHeroSkill::Model& o, std::string_view val);
};

}  // namespace PELQ
