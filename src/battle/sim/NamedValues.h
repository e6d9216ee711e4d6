#pragma once

#include <functional>
#include <string_view>

#include "battle/sim/BattleTables.h"

namespace PELQ {

class BattleLogicHero;
class BattleLogicSkill;

// A skill formula names the values it reads. A name is resolved once into one of these readers, which the formula
// then calls at every evaluation. A name that the object does not have reads 0; a name of something that is no number
// (a list, another object) is a BattleError when it is resolved, and a text that holds no number is one when it is
// read.

using HeroValue = double (*)(const BattleLogicHero&);
using SkillValue = double (*)(const BattleLogicSkill&);
using SkillRowValue = std::function<double(const DictHeroSkill::Model&)>;

HeroValue ResolveHeroValue(std::string_view name);
SkillValue ResolveSkillValue(std::string_view name);
SkillRowValue ResolveSkillRowValue(std::string_view name);

/// A text as the number written in it; an empty text is 0.
double TextAsNumber(std::string_view text);

}  // namespace PELQ
