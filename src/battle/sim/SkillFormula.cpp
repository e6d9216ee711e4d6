/*
 * Compiles rows of the formula table into steps with resolved operands, and tracks the results of
 * an evaluation. FormulaBook::Get returns a kept formula or has Compile build it, passing each row
 * through OperandOf and OperatorOf; an operand that cannot be resolved ends the compilation with a
 * BattleError. GongshiResults recognises formulas by address, which works because the book holds
 * each one behind its own pointer and never replaces it.
 */
#include "battle/sim/SkillFormula.h"

#include <algorithm>

#include "base/Numbers.h"
#include "battle/sim/BattleTables.h"

namespace PELQ {
namespace {

using Kind = FormulaOperand::Kind;

// An unrecognised operator is not refused here: the step keeps None and the formula still
// compiles.
FormulaOperator OperatorOf(std::string_view text) {
    if (text == "+") return FormulaOperator::Add;
    if (text == "-") return FormulaOperator::Subtract;
    if (text == "*") return FormulaOperator::Multiply;
    if (text == "/") return FormulaOperator::Divide;
    if (text == "min") return FormulaOperator::Min;
    if (text == "max") return FormulaOperator::Max;
    return FormulaOperator::None;
}

// `step` counts from 0 while the message counts from 1, so step 0 is reported as 1.
[[noreturn]] void Fail(std::string_view formula, std::size_t step, const std::string& why) {
    throw BattleError("公式出错:" + std::string(formula) + " 第" + std::to_string(step + 1) + "步 " + why);
}

// Resolves a name, telling in the error which formula and step asked for it.
template <class Resolve>
auto Named(std::string_view formula, std::size_t step, Resolve resolve) {
    try {
        return resolve();
    } catch (const BattleError& error) {
        Fail(formula, step, error.what());
    }
}

FormulaOperand OperandOf(std::string_view formula, std::size_t step, std::size_t stepCount, const std::string& target,
                         const std::string& text) {
    FormulaOperand operand;
    // An unknown kind keeps this text as written, while a group replaces it with the formula's id
    // below.
    operand.text = target;
    if (target == "val") {
        operand.kind = Kind::Number;
        const auto number = base::TryParse<double>(text);
        if (!number) Fail(formula, step, "\"" + text + "\" 不是数值");
        operand.number = *number;
    } else if (target == "attack" || target == "defence") {
        operand.kind = target == "attack" ? Kind::Attack : Kind::Defence;
        operand.heroValue = Named(formula, step, [&] { return ResolveHeroValue(text); });
    } else if (target == "skill") {
        operand.kind = Kind::Skill;
        operand.skillValue = Named(formula, step, [&] { return ResolveSkillValue(text); });
    } else if (target == "skill_model_data") {
        operand.kind = Kind::SkillRow;
        operand.rowValue = Named(formula, step, [&] { return ResolveSkillRowValue(text); });
    } else if (target == "gongshi_order") {
        operand.kind = Kind::Order;
        const auto index = base::TryParse<int>(text);
        // Steps are written from 1 and stored from 0: in a formula of four steps, "3" becomes 2,
        // while "0" and "5" fail. The null test comes first because the others read the number.
        if (!index || *index < 1 || static_cast<std::size_t>(*index) > stepCount) {
            Fail(formula, step, "没有第 " + text + " 步");
        }
        operand.step = *index - 1;
    } else if (target == "random_val") {
        operand.kind = Kind::Random;
    } else if (target == "gongshi") {
        operand.kind = Kind::Group;
        // Only the id is stored. Compiling the named formula here would recurse without end when
        // two formulas name each other.
        operand.text = text;
    } else {
        operand.kind = Kind::Unknown;
    }
    return operand;
}

}  // namespace

const SkillFormula& FormulaBook::Get(std::string_view id) {
    const auto found = formulas_.find(std::string(id));
    if (found != formulas_.end()) return *found->second;
    // Compiled before anything is inserted, so a formula that throws leaves no entry and the next
    // request tries again.
    std::unique_ptr<SkillFormula> formula = Compile(id);
    // Refers to the formula itself, not to the pointer, so it stays valid after the move below and
    // when the map grows.
    const SkillFormula& kept = *formula;
    formulas_.emplace(std::string(id), std::move(formula));
    return kept;
}

std::unique_ptr<SkillFormula> FormulaBook::Compile(std::string_view id) const {
    auto formula = std::make_unique<SkillFormula>();
    formula->id = std::string(id);
    const auto rows = tables_.Formula(id);
    formula->steps.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const DictHeroSkillCalculate::Model& row = *rows[i];
        FormulaStep& step = formula->steps.emplace_back();
        step.left = OperandOf(id, i, rows.size(), row.left_target, row.left);
        step.op = OperatorOf(row.cal_operator);
        step.right = OperandOf(id, i, rows.size(), row.right_target, row.right);
    }
    return formula;
}

void GongshiResults::Clear() {
    results_.clear();
    computing_.clear();
}

// The pointer leads into the result list, so a later Add or Clear can invalidate it; copy the
// value before computing further formulas.
const double* GongshiResults::Find(const SkillFormula& formula) const {
    for (const auto& [computed, value] : results_) {
        if (computed == &formula) return &value;
    }
    return nullptr;
}

const double* GongshiResults::Find(std::string_view id) const {
    for (const auto& [computed, value] : results_) {
        if (computed->id == id) return &value;
    }
    return nullptr;
}

void GongshiResults::Add(const SkillFormula& formula, double value) {
    results_.emplace_back(&formula, value);
}

bool GongshiResults::IsComputing(const SkillFormula& formula) const {
    return std::find(computing_.begin(), computing_.end(), &formula) != computing_.end();
}

void GongshiResults::BeginComputing(const SkillFormula& formula) {
    computing_.push_back(&formula);
}

// Takes off the latest formula begun, so calls must nest, each paired with an earlier
// BeginComputing.
void GongshiResults::EndComputing() {
    computing_.pop_back();
}

}  // namespace PELQ
