#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "data/ChapterTables.h"
#include "data/NormalAttributeData.h"
#include "data/SkillTables.h"

namespace PELQ {

/// One skill a fighter brings into a fight.
struct InputSkill {
    std::string skillId;
    int skillLev = 0;
    /// Lower is tried first.
    int skillOrder = 0;
};

/// One fighter, frozen as it enters a fight.
struct InputHero {
    /// The fighter's row in the hero table; the fight looks it up when it starts.
    std::string heroId;
    int starLev = 0;
    NormalAttributeData inputAttribute;
    /// Hit points and mana at the start, as fractions of the maximum.
    double hpPercent = 1.0;
    double mpPercent = 1.0;
    std::string Name;
    int level = 0;
    /// In the order the fighter tries them; see SortSkills.
    std::vector<InputSkill> skillInfos;
    /// 0 to 5: the formation slot, or the place in a copy's enemy list.
    int pos = 0;
    /// The maximum hit points are `inputAttribute.add_maxhp` alone, without what the fighter's jingu adds: a fighter
    /// whose hit points are kept from fight to fight starts with exactly what was kept.
    bool exactMaxHp = false;

    /// Puts the skills in ascending `skillOrder`; skills of equal order keep the order they were added in.
    void SortSkills();

    /// An enemy of a copy at `pos`, with the look and the skills of its hero: those of `heroSkills` (the hero's
    /// skill rows) that its star level reaches, each at the enemy's level, tried by their `weigth`.
    static InputHero FromEnemy(const DictChapterEnemy::Model& enmeyModel, int pos,
                               std::span<const DictHeroSkill::Model* const> heroSkills);
};

/// Both sides of one fight and its seed.
struct BattleInput {
    std::vector<InputHero> attacks;
    std::vector<InputHero> defences;
    std::int64_t seed = 0;

    /// Builds an enemy fighter (InputHero::FromEnemy), appends it to `defences` and returns it.
    InputHero& AddDefence(const DictChapterEnemy::Model& enmeyModel, int pos,
                          std::span<const DictHeroSkill::Model* const> heroSkills);

    /// The hero ids of `attacks`, in order.
    std::vector<std::string> attackHeroIds() const;

    /// Adds the fighters of a formation to `side`, slot by slot: slot i is position i. An empty slot, or one whose
    /// hero `makeHero(heroId, pos)` cannot give (a hero the player no longer owns), stays empty.
    template <class MakeHero>
    static void AddSlots(std::vector<InputHero>& side, std::span<const std::string> slots, MakeHero&& makeHero) {
        for (std::size_t i = 0; i < slots.size(); ++i) {
            if (slots[i].empty()) continue;
            std::optional<InputHero> hero = makeHero(slots[i], static_cast<int>(i));
            if (hero) side.push_back(std::move(*hero));
        }
    }
};

}  // namespace PELQ
