#include "battle/sim/BattleInput.h"

#include <algorithm>

namespace PELQ {

void InputHero::SortSkills() {
    std::stable_sort(skillInfos.begin(), skillInfos.end(),
                     [](const InputSkill& a, const InputSkill& b) { return a.skillOrder < b.skillOrder; });
}

std::vector<std::string> BattleInput::attackHeroIds() const {
    std::vector<std::string> ids;
    ids.reserve(attacks.size());
    for (const InputHero& hero : attacks) ids.push_back(hero.heroId);
    return ids;
}

}  // namespace PELQ
