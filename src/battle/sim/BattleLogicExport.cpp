#include "battle/sim/BattleLogicExport.h"

#include "battle/sim/BattleLogic.h"
#include "battle/sim/BattleLogicBuff.h"
#include "battle/sim/BattleLogicHero.h"
#include "battle/sim/BattleLogicSkill.h"

namespace PELQ {

namespace {

// A long six-against-six fight needs about two hundred kilobytes, which fit in the first block. The heap hands a block
// this big out of fresh pages, and gives back its top once the blocks freed together pass twice the largest: with three
// blocks or more that happens at every record, and each fight then pays for its pages again. One or two blocks stay
// clear of it.
constexpr std::size_t kFirstBlock = 512 * 1024;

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
