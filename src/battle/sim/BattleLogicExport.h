#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/BuffTables.h"

namespace PELQ {

class BattleLogic;
class BattleLogicBuff;
class BattleLogicHero;
class BattleLogicSkill;

/// One value change of a fight: damage, a heal, a dodge, lifesteal, or one buff property put on or taken off.
struct BattleLogicExportProp {
    /// The skill's user or the buff's source.
    std::int64_t attackGUID = 0;
    /// The fighter whose value changed; for lifesteal, the first fighter whose damage fed it.
    std::int64_t defenceGUID = 0;
    /// For lifesteal, every fighter whose damage fed it, in order.
    std::vector<std::int64_t> totalDefenceGUIDs;
    BattleLogicSkill* sourceSkill = nullptr;
    BattleLogicBuff* sourceBuff = nullptr;
    double value = 0;
    /// Unset (0) until the change is made.
    DictHeroExportPropEnum propID{};
    bool isCrit = false;
};

/// One buff put on.
struct BattleLogicExportBuff {
    std::int64_t sourceGUID = 0;
    std::int64_t targetGUID = 0;
    std::string buffId;
    /// The matching `unloadBuffs` entry carries the same number.
    std::int64_t buffGUID = 0;
};

/// One action: a skill use, or a buff's tick or end. Exactly one of `skill` and `buff` is set.
struct BattleLogicOneSkillExport {
    int roundNum = 0;
    std::int64_t attackGUID = 0;
    BattleLogicSkill* skill = nullptr;
    BattleLogicBuff* buff = nullptr;
    /// The fighters a damaging skill was aimed at, dodgers included.
    std::vector<std::int64_t> skillHitTargets;
    std::vector<BattleLogicExportProp> props;
    std::vector<BattleLogicExportBuff> loadBuffs;
    std::vector<std::int64_t> unloadBuffs;
};

/// One round: the buff ticks and ends that fired at its start, then the fighters' actions in acting order.
struct BattleLogicOneRoundExport {
    explicit BattleLogicOneRoundExport(int num) : roundNum(num) {}

    int roundNum;
    std::vector<BattleLogicOneSkillExport> skillExports;
};

/// What a fight leaves behind, and all that the view replays. It owns the fight, whose fighters, skills and buffs
/// its entries point to, so it is neither copied nor moved: its one owner holds it by pointer.
class BattleLogicExport {
public:
    explicit BattleLogicExport(std::unique_ptr<BattleLogic> logic);
    ~BattleLogicExport();
    BattleLogicExport(const BattleLogicExport&) = delete;
    BattleLogicExport& operator=(const BattleLogicExport&) = delete;

    static BattleLogicExportProp CreateBattleLogicExportProp(BattleLogicSkill& skill, const BattleLogicHero& target);
    static BattleLogicExportProp CreateBattleLogicExportProp(BattleLogicBuff& buff, const BattleLogicHero& target);

    /// The fight that made the record.
    BattleLogic& logic() const { return *logic_; }

    std::vector<BattleLogicOneRoundExport> roundExports;
    bool isWin = false;

private:
    std::unique_ptr<BattleLogic> logic_;
};

}  // namespace PELQ
