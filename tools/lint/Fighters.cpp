/*
 * Builds fighters for the battle simulation directly from the tables, without a player's saved
 * state. Enemies are made by the battle input's own AddDefence, while heroes are filled in field
 * by field here. An unknown id throws std::runtime_error, so callers that check many rows must
 * catch it.
 */
#include "tools/lint/Fighters.h"

#include <stdexcept>

#include "data/ChapterTables.h"
#include "data/HeroTables.h"
#include "data/SkillTables.h"

namespace PELQ {
namespace {

// Adds the skills that a hero of this star may cast, all at the same level. A skill with hero_star
// 6 is included at star 6 and left out at star 5.
void AddSkills(const DictDataManager& registry, const std::string& heroId, int star, int level, bool byWeight,
               InputHero& hero) {
    for (const auto* skill : registry.dictHeroHero->GerHeroSKillModels(heroId)) {
        if (skill->hero_star > star || skill->skill_trigger == "passtive_attr") continue;
        hero.skillInfos.push_back({skill->id, level, byWeight ? skill->weigth : skill->order});
    }
    // Sorting comes after the loop, once the list is complete.
    hero.SortSkills();
}

}  // namespace

std::vector<InputHero> Fighters::OfCopy(const DictDataManager& registry, const std::string& copyId) {
    const auto copy = registry.dictChapterCopy->GetModel(copyId);
    if (!copy) throw std::runtime_error("no copy " + copyId);
    std::vector<InputHero> side;
    // The index in enemy_id is the battle position, so gaps are kept: an enemy, "null" and another
    // enemy give positions 0 and 2.
    for (std::size_t pos = 0; pos < copy->enemy_id.size(); ++pos) {
        if (copy->enemy_id[pos] == "null") continue;
        side.push_back(Enemy(registry, copy->enemy_id[pos], static_cast<int>(pos)));
    }
    return side;
}

InputHero Fighters::Enemy(const DictDataManager& registry, const std::string& enemyId, int pos) {
    const auto e = registry.dictChapterEnemy->GetModel(enemyId);
    if (!e) throw std::runtime_error("no enemy " + enemyId);
    // Serves only to call AddDefence; the fighter is returned by value and outlives it.
    BattleInput input;
    return input.AddDefence(*e, pos, registry.dictHeroHero->GerHeroSKillModels(e->hero_id));
}

InputHero Fighters::Hero(const DictDataManager& registry, const std::string& heroId, int level, int star, int pos) {
    const auto h = registry.dictHeroHero->GetModel(heroId);
    if (!h) throw std::runtime_error("no hero " + heroId);
    InputHero hero;
    hero.heroId = heroId;
    hero.Name = h->name;
    hero.level = level;
    hero.starLev = star;
    hero.pos = pos;
    // Level 1 has the base values: at level 40, an attack of 100 with attack_lev 5 becomes 100 + 5
    // * 39 = 295.
    const double grown = level - 1;
    NormalAttributeData& a = hero.inputAttribute;
    a.phy_attack = h->attack + h->attack_lev * grown;
    a.pyh_def = h->defence + h->defence_lev * grown;
    a.add_maxhp = h->hp + h->hp_lev * grown;
    a.add_maxmp = h->mp + h->mp_lev * grown;
    a.jinggu = h->jingu;
    a.shenfa = h->shenfa;
    a.neili = h->neili;
    a.attack_speed = h->attack_speed;
    // These two values are fixed here and the same for every hero, not read from the table.
    a.crit_radio = 0.05;
    a.crit_dmg_percent = 0.5;
    AddSkills(registry, heroId, star, level, false, hero);
    return hero;
}

}  // namespace PELQ
