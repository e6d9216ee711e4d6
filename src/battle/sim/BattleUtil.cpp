/*
 * Works out a skill formula step by step, turning operands into numbers with GetVal and combining
 * them with Apply. An operand that names another formula leads from GetVal back into Calculate, so
 * the two call each other. Both share the caller's GongshiResults, which holds finished values and
 * marks the formulas still in progress. The skill must have its source and row set before a
 * formula reads through them.
 */
#include "battle/sim/BattleUtil.h"

#include <cmath>
#include <string>

#include "base/PELQDebug.h"
#include "battle/sim/BattleLogic.h"
#include "battle/sim/BattleLogicHero.h"
#include "battle/sim/BattleLogicSkill.h"

namespace PELQ {
namespace {

using Kind = FormulaOperand::Kind;

// Not-a-number wins, as it does for the rest of floating point.
double Least(double a, double b) {
    // A comparison with not-a-number is false, so without the test Least(NaN, 3) would give 3 and
    // hide a broken value.
    return std::isnan(a) || std::isnan(b) ? std::nan("") : (a < b ? a : b);
}

double Greatest(double a, double b) {
    return std::isnan(a) || std::isnan(b) ? std::nan("") : (a > b ? a : b);
}

double Apply(FormulaOperator op, double a, double b) {
    switch (op) {
        case FormulaOperator::Add: return a + b;
        case FormulaOperator::Subtract: return a - b;
        case FormulaOperator::Multiply: return a * b;
        case FormulaOperator::Divide: return a / b;
        case FormulaOperator::Min: return Least(a, b);
        case FormulaOperator::Max: return Greatest(a, b);
        case FormulaOperator::None: return 0;
    }
    return 0;
}

[[noreturn]] void FormulaError(const SkillFormula& formula, const BattleLogicSkill& skill) {
    throw BattleError("公式出错:" + formula.id + " skill" + skill.row().name);
}

}  // namespace

double BattleUtil::Calculate(std::string_view cal_group_id, BattleLogicSkill& skill, BattleLogicHero& defence,
                             GongshiResults& gongshi_results) {
    return Calculate(skill.source->logic().formulas().Get(cal_group_id), skill, defence, gongshi_results);
}

double BattleUtil::Calculate(const SkillFormula& formula, BattleLogicSkill& skill, BattleLogicHero& defence,
                             GongshiResults& gongshi_results) {
    // Refusing an empty formula keeps results.back() valid below, and refusing one in progress
    // stops A reading B reading A from recursing without end.
    if (formula.steps.empty() || gongshi_results.IsComputing(formula)) FormulaError(formula, skill);
    gongshi_results.BeginComputing(formula);
    // Formulas are a handful of steps; the buffer only grows for an unusual one.
    double inPlace[16];
    std::vector<double> onHeap;
    std::span<double> results(inPlace, std::size(inPlace));
    if (formula.steps.size() > results.size()) {
        onHeap.resize(formula.steps.size());
        results = onHeap;
    }
    results = results.first(formula.steps.size());
    // The in-place buffer starts uninitialised; with zeros, a step that refers to itself or to a
    // later step reads 0.
    std::fill(results.begin(), results.end(), 0.0);
    for (std::size_t i = 0; i < formula.steps.size(); ++i) {
        const FormulaStep& step = formula.steps[i];
        const double a = GetVal(skill, defence, results, step.left, gongshi_results);
        const double b = GetVal(skill, defence, results, step.right, gongshi_results);
        // With the steps 10 - 4 and then step 0 times 3, results become 6 and 18, and 18 is the
        // value.
        results[i] = Apply(step.op, a, b);
    }
    // The call names no formula, so beginnings and endings must nest: a group read by a step has
    // ended before this one does.
    gongshi_results.EndComputing();
    const double value = results.back();
    gongshi_results.Add(formula, value);
    return value;
}

double BattleUtil::GetVal(BattleLogicSkill& skill, BattleLogicHero& defence, std::span<const double> results,
                          const FormulaOperand& operand, GongshiResults& gongshi_results) {
    switch (operand.kind) {
        case Kind::Number: return operand.number;
        case Kind::Attack: return operand.heroValue(*skill.source);
        case Kind::Defence: return operand.heroValue(defence);
        case Kind::Skill: return operand.skillValue(skill);
        case Kind::SkillRow: return operand.rowValue(skill.row());
        case Kind::Order: return results[static_cast<std::size_t>(operand.step)];
        case Kind::Random: return skill.source->logic().randomUtil.value();
        case Kind::Group: {
            // The pointer is kept in the operand after the first use, so the store must leave its
            // formulas at a fixed address.
            if (!operand.group) operand.group = &skill.source->logic().formulas().Get(operand.text);
            // Within one results object, a group that contains a Random operand therefore keeps
            // its first value.
            if (const double* cached = gongshi_results.Find(*operand.group)) return *cached;
            return Calculate(*operand.group, skill, defence, gongshi_results);
        }
        case Kind::Unknown: PELQDebug::Error("对象错误:" + operand.text); return 0;
    }
    return 0;
}

double BattleUtil::GetRefVal(const BattleLogicHero& o, std::string_view val) {
    return ResolveHeroValue(val)(o);
}

double BattleUtil::GetRefVal(const BattleLogicSkill& o, std::string_view val) {
    return ResolveSkillValue(val)(o);
}

double BattleUtil::GetRefVal(const DictHeroSkill::Model& o, std::string_view val) {
    return ResolveSkillRowValue(val)(o);
}

}  // namespace PELQ
