#include "battle/sim/BattleLogicExport.h"

#include "battle/sim/BattleLogic.h"
#include "battle/sim/BattleLogicBuff.h"
#include "battle/sim/BattleLogicHero.h"
#include "battle/sim/BattleLogicSkill.h"

namespace PELQ {

BattleLogicExport::BattleLogicExport(std::unique_ptr<BattleLogic> logic) : logic_(std::move(logic)) {}

BattleLogicExport::~BattleLogicExport() = default;

BattleLogicExportProp BattleLogicExport::CreateBattleLogicExportProp(BattleLogicSkill& skill,
                                                                     const BattleLogicHero& target) {
    BattleLogicExportProp prop;
    prop.attackGUID = skill.source->guid;
    prop.defenceGUID = target.guid;
    prop.sourceSkill = &skill;
    return prop;
}

BattleLogicExportProp BattleLogicExport::CreateBattleLogicExportProp(BattleLogicBuff& buff,
                                                                     const BattleLogicHero& target) {
    BattleLogicExportProp prop;
    prop.attackGUID = buff.buffSource->guid;
    prop.defenceGUID = target.guid;
    prop.sourceBuff = &buff;
    return prop;
}

}  // namespace PELQ
