#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "battle/sim/NamedValues.h"

namespace PELQ {

class BattleTables;
class SkillFormula;

/// One operand of a formula step, with its name already resolved.
struct FormulaOperand {
    enum class Kind { Number, Attack, Defence, Skill, SkillRow, Order, Random, Group, Unknown };

    Kind kind = Kind::Unknown;
    double number = 0;
    /// For Order: the index of the step read, from 0.
    int step = 0;
    HeroValue heroValue;
    SkillValue skillValue;
    SkillRowValue rowValue;
    /// For Group, the formula's id; for Unknown, the kind as written.
    std::string text;
    /// For Group, the formula once it has been looked up.
    mutable const SkillFormula* group = nullptr;
};

enum class FormulaOperator { Add, Subtract, Multiply, Divide, Min, Max, None };

struct FormulaStep {
    FormulaOperand left;
    FormulaOperator op = FormulaOperator::None;
    FormulaOperand right;
};

/// A formula of the skill formula table, compiled: its steps in order, each operand resolved. A formula without
/// steps is kept as such, and evaluating it is the formula error.
class SkillFormula {
public:
    std::string id;
    std::vector<FormulaStep> steps;
};

/// The compiled formulas of one set of tables. A formula is compiled the first time it is asked for and then kept;
/// formulas that name another are linked to it at their first evaluation.
class FormulaBook {
public:
    explicit FormulaBook(const BattleTables& tables) : tables_(tables) {}

    /// Throws BattleError for a step that cannot be compiled: a number that is none, a step index outside the
    /// formula, a name of something that is no number.
    const SkillFormula& Get(std::string_view id);

private:
    std::unique_ptr<SkillFormula> Compile(std::string_view id) const;

    const BattleTables& tables_;
    std::unordered_map<std::string, std::unique_ptr<SkillFormula>> formulas_;
};

/// The results of the formulas met during one evaluation, so that each is computed once, and those still being
/// computed, so that a formula that leads back to itself is caught.
class GongshiResults {
public:
    void Clear();
    const double* Find(const SkillFormula& formula) const;
    /// The cached value of the formula with that id, if it was computed.
    const double* Find(std::string_view id) const;
    void Add(const SkillFormula& formula, double value);
    bool IsComputing(const SkillFormula& formula) const;
    void BeginComputing(const SkillFormula& formula);
    void EndComputing();
    bool empty() const { return results_.empty(); }

private:
    std::vector<std::pair<const SkillFormula*, double>> results_;
    std::vector<const SkillFormula*> computing_;
};

}  // namespace PELQ
