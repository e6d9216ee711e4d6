#include "tools/lint/Fighters.h"

#include <stdexcept>

#include "data/ChapterTables.h"
#include "data/HeroTables.h"
#include "data/SkillTables.h"

namespace PELQ {
namespace {

void AddSkills(const DictDataManager& registry, const std::string& heroId, int star, int level, bool byWeight,
               InputHero& hero) {
    for (const auto* skill : registry.dictHeroHero->GerHeroSKillModels(heroId)) {
        if (skill->hero_star > star || skill->skill_trigger == "passtive_attr") continue;
        hero.skillInfos.push_back({skill->id, level, byWeight ? skill->weigth : skill->order});
    }
    hero.SortSkills();
}

}  // namespace

std::vector<InputHero> Fighters::OfCopy(const DictDataManager& registry, const std::string& copyId) {
    const auto copy = registry.dictChapterCopy->GetModel(copyId);
    if (!copy) throw std::runtime_error("no copy " + copyId);
    std::vector<InputHero> side;
    for (std::size_t pos = 0; pos < copy->enemy_id.size(); ++pos) {
        if (copy->enemy_id[pos] == "null") continue;
        side.push_back(Enemy(registry, copy->enemy_id[pos], static_cast<int>(pos)));
    }
    return side;
}

InputHero Fighters::Enemy(const DictDataManager& registry, const std::string& enemyId, int pos) {
    const auto e = registry.dictChapterEnemy->GetModel(enemyId);
    if (!e) throw std::runtime_error("no enemy " + enemyId);
    InputHero hero;
    hero.heroId = e->hero_id;
    hero.Name = e->name;
    hero.level = e->level;
    hero.starLev = e->star_lev;
    hero.pos = pos;
    NormalAttributeData& a = hero.inputAttribute;
    a.phy_attack = e->attack;
    a.pyh_def = e->defence;
    a.add_maxhp = e->hp;
    a.add_maxmp = e->mp;
    a.shenfa = e->shenfa;
    a.jinggu = e->jingu;
    a.neili = e->neili;
    a.weaponFactor = e->weapon_factor;
    a.attack_speed = e->attack_speed;
    a.xixue_factor = e->xixue_factor;
    a.hit_radio = e->hit_radio;
    a.miss_radio = e->miss_radio;
    a.pofang_radio = e->pofang_radio;
    a.crit_radio = e->crit_radio;
    a.crit_dmg_percent = e->crit_dmg_percent;
    a.unxuanyun = e->unxuanyun;
    a.unjinggu = e->unjinggu;
    a.unhunshui = e->unhunshui;
    a.unfengyin = e->unfengyin;
    a.unjinfa = e->unjinfa;
    a.unmeihuo = e->unmeihuo;
    a.unxuruo = e->unxuruo;
    AddSkills(registry, e->hero_id, e->star_lev, e->level, true, hero);
    return hero;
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
    a.crit_radio = 0.05;
    a.crit_dmg_percent = 0.5;
    AddSkills(registry, heroId, star, level, false, hero);
    return hero;
}

}  // namespace PELQ
