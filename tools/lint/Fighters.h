#pragma once

#include <string>

#include "battle/sim/BattleInput.h"
#include "data/DictDataManager.h"

namespace PELQ {

/// Fighters made straight from the tables, for the checks: an enemy as the battle input makes it, and a hero of the
/// player's at a level and star without equipment or other bonuses.
struct Fighters {
    /// The enemies of a copy by position; "null" leaves a position empty.
    static std::vector<InputHero> OfCopy(const DictDataManager& registry, const std::string& copyId);
    static InputHero Enemy(const DictDataManager& registry, const std::string& enemyId, int pos);
    static InputHero Hero(const DictDataManager& registry, const std::string& heroId, int level, int star, int pos);
};

}  // namespace PELQ
