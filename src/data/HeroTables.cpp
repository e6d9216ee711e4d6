/*
 * Derives lookup structures from the loaded hero rows on first use and keeps them for later calls.
 * Obtainable figures are sorted into lists, level and star costs are indexed by a text key made of
 * two numbers, and speech lines and star bonuses are grouped by hero. Skill lists are worked out
 * per hero and also draw on the skill table, which has to be wired first. The results point into
 * the tables' own rows, so they are valid only while those rows exist.
 */
#include "data/HeroTables.h"

#include <fmt/format.h>

#include "base/Log.h"
#include "data/SkillTables.h"

namespace PELQ {
namespace {

// Two rows of one pair keep the first, as two rows of one key do.
template <class Row>
void IndexByPair(const std::vector<const Row*>& rows, std::unordered_map<std::string, const Row*>& index,
                 std::string_view className, std::string (*keyOf)(const Row&)) {
    for (const Row* row : rows) {
        // `emplace` leaves an existing entry alone and reports false, which is how a duplicate
        // shows. The later row stays in the table but cannot be reached through its pair.
        if (!index.emplace(keyOf(*row), row).second) {
            base::LogError(fmt::format("{} Same Key = {}", className, keyOf(*row)));
        }
    }
}

// The letters keep the two numbers apart: quality 1 with level 12 gives "q:1l:12", quality 11 with
// level 2 gives "q:11l:2", where bare digits would both read 112.
std::string LevelKey(int qulity, int level) {
    return fmt::format("q:{}l:{}", qulity, level);
}

std::string StarKey(int qulity, int star) {
    return fmt::format("q:{}s:{}", qulity, star);
}

}  // namespace

// `playerHeros` stands for all three lists, since they are created together. A row must have
// `can_has` 1 to enter any of them. The first choice test ignores the class, so one row can be
// both in a class list and among the first choices, and an obtainable monster can appear only in
// the latter.
void DictHeroHero::InitCache() const {
    if (playerHeros) return;
    RowList& heroes = playerHeros.emplace();
    RowList& girls = playerGirls.emplace();
    RowList& firstChoices = initSelectHeros.emplace();
    for (const Model* row : Rows()) {
        if (row->can_has != 1) continue;
        if (row->hero_class == static_cast<int>(DictHeroHeroClassEnum::hero)) heroes.push_back(row);
        if (row->hero_class == static_cast<int>(DictHeroHeroClassEnum::girl)) girls.push_back(row);
        if (row->init_select > 0) firstChoices.push_back(row);
    }
}

const DictHeroHero::SkillList& DictHeroHero::GerHeroSKillModels(std::string_view heroID) const {
    const std::string id(heroID);
    if (const auto found = heroSkills.find(id); found != heroSkills.end()) return found->second;
    // The entry is created before its content is known, so an empty outcome is remembered too. A
    // call made before UseSkillTable would fix that hero's list as empty for good. The returned
    // reference survives later insertions, because unordered_map does not move its elements when
    // it grows.
    SkillList& skills = heroSkills[id];
    if (!skills_) return skills;
    // Owned rows replace the defaults entirely; the two sources are never merged.
    if (const auto& owned = skills_->GetModels(heroID); !owned.empty()) {
        skills = owned;
    } else if (const base::Checked<const Model> hero = GetModel(heroID)) {
        for (const std::string& skillId : hero->default_skill) {
            // An id without a skill row is skipped, so the list can be shorter than
            // `default_skill`, and positions in the two need not match.
            if (const base::Checked<const DictHeroSkillModel> skill = skills_->GetModel(skillId)) {
                skills.push_back(skill.Get());
            }
        }
    }
    return skills;
}

const DictHeroHero::RowList& DictHeroHero::GetInistSelectHeros() const {
    InitCache();
    // InitCache has to run first, as dereferencing an optional without a value is undefined.
    return *initSelectHeros;
}

const DictHeroHero::RowList& DictHeroHero::PlayerHeros() const {
    InitCache();
    return *playerHeros;
}

const DictHeroHero::RowList& DictHeroHero::PlayerGirls() const {
    InitCache();
    return *playerGirls;
}

void DictHeroHeroSay::InitDictIndexCaches() const {
    if (dictIndexCaches.IsBuilt()) return;
    dictIndexCaches.Build(Rows(), [](const Model& row) -> std::string_view { return row.hero_id; });
}

const DictHeroHeroSay::RowList& DictHeroHeroSay::GetModels(std::string_view heroId) const {
    InitDictIndexCaches();
    return dictIndexCaches.FindOr(heroId, defaultVal);
}

void DictHeroHeroLev::InitCache() const {
    if (qulityLevs) return;
    IndexByPair<Model>(Rows(), qulityLevs.emplace(), ClassName(),
                       [](const Model& row) { return LevelKey(row.quality, row.level); });
}

base::Checked<const DictHeroHeroLev::Model> DictHeroHeroLev::GetModelByHeroQulityAndLevel(int qulity, int level) const {
    InitCache();
    const auto found = qulityLevs->find(LevelKey(qulity, level));
    return found == qulityLevs->end() ? nullptr : found->second;
}

void DictHeroHeroStar::InitCache() const {
    if (qulityLevs) return;
    IndexByPair<Model>(Rows(), qulityLevs.emplace(), ClassName(),
                       [](const Model& row) { return StarKey(row.quality, row.star); });
}

base::Checked<const DictHeroHeroStar::Model> DictHeroHeroStar::GetModelByHeroQulityAndStar(int qulity, int star) const {
    InitCache();
    // The key is kept in a variable because the log line for a missing row quotes it, as in
    // "q:3s:6 not exist".
    const std::string key = StarKey(qulity, star);
    const auto found = qulityLevs->find(key);
    if (found != qulityLevs->end()) return found->second;
    base::LogError(key + " not exist");
    return nullptr;
}

// Files each bonus once under the hero who unlocks it and once per receiver. A row with `hero_id`
// "a" and `advance_heros` "b" and "c" is given by GetModelByHero for "a" and by
// GetModelByAdvanceHeroId for "b" and "c". Hero "a" counts as a receiver only if the list names
// it.
void DictHeroStarAbility::InitCache() const {
    if (heroStarAbilities.IsBuilt()) return;
    heroStarAbilities.Start();
    heroStarAdvanceAbilities.Start();
    for (const Model* row : Rows()) {
        heroStarAbilities.Add(row->hero_id, row);
        for (const std::string& receiver : row->advance_heros) heroStarAdvanceAbilities.Add(receiver, row);
    }
}

const DictHeroStarAbility::RowList& DictHeroStarAbility::GetModelByHero(std::string_view heroId) const {
    InitCache();
    return heroStarAbilities.FindOr(heroId, d);
}

const DictHeroStarAbility::RowList& DictHeroStarAbility::GetModelByAdvanceHeroId(std::string_view heroId) const {
    InitCache();
    return heroStarAdvanceAbilities.FindOr(heroId, d);
}

}  // namespace PELQ
