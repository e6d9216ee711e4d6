#pragma once

#include <string>
#include <vector>

#include "battle/sim/BattleLogicExport.h"
#include "battle/sim/BattleTables.h"
#include "battle/sim/SelectManager.h"
#include "battle/sim/SkillFormula.h"

namespace PELQ {

class BattleLogicHero;
class RoundEnentHandler;

/// One skill of one fighter in a fight: when it can be used, whom it picks, the buff it puts on and the damage it
/// deals, recorded as one action of the record.
class BattleLogicSkill {
public:
    /// Throws BattleError when the skill table has no row for the id.
    void Init(BattleLogicHero& source, std::string skillID, int skillLev);

    bool IsReady() const;
    /// The end of the cooldown.
    void SetReady();
    BattleLogicOneSkillExport StartSkill();
    std::vector<BattleLogicHero*> GetTargets(SelectTargetStrategy selectTargetStrategy,
                                             SelectTargetType selectTargetType);
    void ExportHitBuff(BattleLogicOneSkillExport& data);
    void ExportHitDamage(BattleLogicOneSkillExport& data);

    /// The skill's row, looked up again at each call.
    const DictHeroSkill::Model& modelData() const;
    /// The row the fight runs on, looked up once when the fight starts.
    const DictHeroSkill::Model& row() const { return *row_; }

    std::string heroSkillID;
    int skillLev = 0;
    /// Zero for a skill that deals no damage.
    double dmgFactor = 0;
    bool isReady = false;
    BattleLogicHero* source = nullptr;
    RoundEnentHandler* cdHandler = nullptr;
    /// The targets of the latest use.
    std::vector<BattleLogicHero*> targets;
    GongshiResults results_gongshi;

private:
    enum class Trigger { Always, HalfHp, Passive };

    double Evaluate(const SkillFormula*& formula, const std::string& id, BattleLogicHero& target);

    const DictHeroSkill::Model* row_ = nullptr;
    Trigger trigger_ = Trigger::Always;
    const SkillFormula* damageFormula_ = nullptr;
    const SkillFormula* buffChanceFormula_ = nullptr;
};

}  // namespace PELQ
