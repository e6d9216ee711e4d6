#pragma once

#include <string>

#include "battle/sim/BattleLogicExport.h"

namespace PELQ {

class BattleLogicHero;
class ViewOne;

/// The battle log's sentence for one value change: who did what to whom, how much and of which kind, with fighter
/// names in their quality colour, skill and buff names in green and the amount in red.
class BattleLogText {
public:
    static std::string ExportPropEntry(ViewOne& viewOne, int round, const BattleLogicExportProp& d);
    /// A fighter's name in its quality colour.
    static std::string HeroName(const BattleLogicHero& hero);
    /// The display name of a kind of value change; its number when the table has no row.
    static std::string KindName(DictHeroExportPropEnum kind);
};

}  // namespace PELQ
