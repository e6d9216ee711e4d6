/*
 * Freezes a table enemy into a fighter: its attributes are copied, its hero's skills are filtered
 * by star level, and the remaining ones are sorted into the order they are tried.
 */
#include "battle/sim/BattleInput.h"

#include <algorithm>

namespace PELQ {

void InputHero::SortSkills() {
    std::stable_sort(skillInfos.begin(), skillInfos.end(),
                     [](const InputSkill& a, const InputSkill& b) { return a.skillOrder < b.skillOrder; });
}

// Start fractions and exactMaxHp keep their defaults, so an enemy enters with full hit points and
// mana.
InputHero InputHero::FromEnemy(const DictChapterEnemy::Model& enmeyModel, int pos,
                               std::span<const DictHeroSkill::Model* const> heroSkills) {
    InputHero hero;
    hero.pos = pos;
    hero.heroId = enmeyModel.hero_id;
    hero.starLev = enmeyModel.star_lev;
    hero.Name = enmeyModel.name;
    hero.level = enmeyModel.level;
    NormalAttributeData& a = hero.inputAttribute;
    a.phy_attack = enmeyModel.attack;
    a.pyh_def = enmeyModel.defence;
    a.add_maxhp = enmeyModel.hp;
    a.add_maxmp = enmeyModel.mp;
    a.shenfa = enmeyModel.shenfa;
    a.jinggu = enmeyModel.jingu;
    a.neili = enmeyModel.neili;
    a.weaponFactor = enmeyModel.weapon_factor;
    a.attack_speed = enmeyModel.attack_speed;
    a.xixue_factor = enmeyModel.xixue_factor;
    a.hit_radio = enmeyModel.hit_radio;
    a.miss_radio = enmeyModel.miss_radio;
    a.pofang_radio = enmeyModel.pofang_radio;
    a.crit_radio = enmeyModel.crit_radio;
    a.crit_dmg_percent = enmeyModel.crit_dmg_percent;
    a.unxuanyun = enmeyModel.unxuanyun;
    a.unjinggu = enmeyModel.unjinggu;
    a.unhunshui = enmeyModel.unhunshui;
    a.unfengyin = enmeyModel.unfengyin;
    a.unjinfa = enmeyModel.unjinfa;
    a.unmeihuo = enmeyModel.unmeihuo;
    a.unxuruo = enmeyModel.unxuruo;
    for (const DictHeroSkill::Model* skill : heroSkills) {
        // Needs starLev and level to be set already. With star level 3, rows asking for 1 to 3 are
        // taken and a row asking for 4 is left out.
        if (skill->hero_star <= hero.starLev) hero.skillInfos.push_back({skill->id, hero.level, skill->weigth});
    }
    hero.SortSkills();
    return hero;
}

// The reference points into the defences vector, so use it before the next fighter is added:
// growth may move the elements.
InputHero& BattleInput::AddDefence(const DictChapterEnemy::Model& enmeyModel, int pos,
                                   std::span<const DictHeroSkill::Model* const> heroSkills) {
    return defences.emplace_back(InputHero::FromEnemy(enmeyModel, pos, heroSkills));
}

// Gives one id per fighter, so a hero present twice is listed twice.
std::vector<std::string> BattleInput::attackHeroIds() const {
    std::vector<std::string> ids;
    ids.reserve(attacks.size());
    for (const InputHero& hero : attacks) ids.push_back(hero.heroId);
    return ids;
}

}  // namespace PELQ
