#include "battle/sim/BattleLogicExport.h"

#include "battle/sim/BattleLogic.h"
#include "battle/sim/BattleLogicBuff.h"
#include "battle/sim/BattleLogicHero.h"
#include "battle/sim/BattleLogicSkill.h"

namespace PELQ {

namespace {

// A record of a long fight takes a few hundred kilobytes; starting big keeps the number of blocks small.
constexpr std::size_t kFirstBlock = 64 * 1024;

}  // namespace

BattleLogicExport::BattleLogicExport(std::unique_ptr<BattleLogic> logic)
    : memory_(kFirstBlock), logic_(std::move(logic)) {}

BattleLogicExport::~BattleLogicExport() = default;

BattleLogicExportProp BattleLogicExport::CreateBattleLogicExportProp(BattleLogicSkill& skill,
                                                                     const BattleLogicHero& target) {
    BattleLogicExportProp prop(skill.source->logic().RecordMemory());
    prop.attackGUID = skill.source->guid;
    prop.defenceGUID = target.guid;
    prop.sourceSkill = &skill;
    return prop;
}

BattleLogicExportProp BattleLogicExport::CreateBattleLogicExportProp(BattleLogicBuff& buff,
                                                                     const BattleLogicHero& target) {
    BattleLogicExportProp prop(target.logic().RecordMemory());
    prop.attackGUID = buff.buffSource->guid;
    prop.defenceGUID = target.guid;
    prop.sourceBuff = &buff;
    return prop;
}

}  // namespace PELQ
