/*
 * Passes each look-up of a fight on to the matching table of the DictDataManager instance, keeping
 * no table, row or instance in between.
 */
#include "battle/sim/RegistryBattleTables.h"

#include "data/DictDataManager.h"

namespace PELQ {

base::Checked<const DictHeroHero::Model> RegistryBattleTables::Hero(std::string_view id) const {
    return DictDataManager::Instance().dictHeroHero->GetModel(id);
}

base::Checked<const DictHeroSkill::Model> RegistryBattleTables::Skill(std::string_view id) const {
    return DictDataManager::Instance().dictHeroSkill->GetModel(id);
}

base::Checked<const DictHeroBuff::Model> RegistryBattleTables::Buff(std::string_view id) const {
    return DictDataManager::Instance().dictHeroBuff->GetModel(id);
}

base::Checked<const DictHeroBuffProp::Model> RegistryBattleTables::BuffProp(std::string_view id) const {
    return DictDataManager::Instance().dictHeroBuffProp->GetModel(id);
}

// The span owns nothing: it views an array of row pointers held elsewhere, so a caller must not
// keep it past a reload that frees that array.
std::span<const DictHeroSkillCalculate::Model* const> RegistryBattleTables::Formula(std::string_view gongshi) const {
    return DictDataManager::Instance().dictHeroSkillCalculate->GetModels(gongshi);
}

base::Checked<const DictSystemConfig::Model> RegistryBattleTables::Config(std::string_view key) const {
    return DictDataManager::Instance().dictSystemConfig->GetModel(key);
}

}  // namespace PELQ
