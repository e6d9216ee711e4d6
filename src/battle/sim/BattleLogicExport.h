#pragma once

#include <cstdint>
#include <memory>
#include <memory_resource>
#include <string>
#include <vector>

#include "data/BuffTables.h"

namespace PELQ {

class BattleLogic;
class BattleLogicBuff;
class BattleLogicHero;
class BattleLogicSkill;

/// A list of the record. A fight's record makes thousands of them, so the fight puts them in the record's own memory
/// (`BattleLogicExport::memory`) and drops them all at once with it; lists made without that memory use the heap.
template <class T>
using RecordList = std::pmr::vector<T>;

/// One value change of a fight: damage, a heal, a dodge, lifesteal, or one buff property put on or taken off.
struct BattleLogicExportProp {
    BattleLogicExportProp() = default;
    explicit BattleLogicExportProp(std::pmr::memory_resource* memory) : totalDefenceGUIDs(memory) {}

    /// The skill's user or the buff's source.
    std::int64_t attackGUID = 0;
    /// The fighter whose value changed; for lifesteal, the first fighter whose damage fed it.
    std::int64_t defenceGUID = 0;
    /// For lifesteal, every fighter whose damage fed it, in order.
    RecordList<std::int64_t> totalDefenceGUIDs;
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
    BattleLogicOneSkillExport() = default;
    explicit BattleLogicOneSkillExport(std::pmr::memory_resource* memory)
        : skillHitTargets(memory), props(memory), loadBuffs(memory), unloadBuffs(memory) {}

    int roundNum = 0;
    std::int64_t attackGUID = 0;
    BattleLogicSkill* skill = nullptr;
    BattleLogicBuff* buff = nullptr;
    /// The fighters a damaging skill was aimed at, dodgers included.
    RecordList<std::int64_t> skillHitTargets;
    RecordList<BattleLogicExportProp> props;
    RecordList<BattleLogicExportBuff> loadBuffs;
    RecordList<std::int64_t> unloadBuffs;
};

/// One round: the buff ticks and ends that fired at its start, then the fighters' actions in acting order.
struct BattleLogicOneRoundExport {
    explicit BattleLogicOneRoundExport(int num, std::pmr::memory_resource* memory = std::pmr::get_default_resource())
        : roundNum(num), skillExports(memory) {}

    int roundNum;
    RecordList<BattleLogicOneSkillExport> skillExports;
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
    /// Where the fight puts the record's lists. Nothing of it is given back before the record goes, so a list that
    /// grows leaves its old space behind until then.
    std::pmr::memory_resource& memory() { return memory_; }

private:
    // Declared first, so that it outlives every list made in it.
    std::pmr::monotonic_buffer_resource memory_;

public:
    std::vector<BattleLogicOneRoundExport> roundExports;
    bool isWin = false;

private:
    std::unique_ptr<BattleLogic> logic_;
};

}  // namespace PELQ
