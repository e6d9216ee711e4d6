#pragma once

#include "battle/sim/BattleTables.h"

namespace PELQ {

/// The fight's look-ups served by the loaded tables of the current registry, found again at every look-up, so that
/// one object serves across the reload of the tables at each login.
class RegistryBattleTables final : public BattleTables {
public:
    base::Checked<const DictHeroHero::Model> Hero(std::string_view id) const override;
    base::Checked<const DictHeroSkill::Model> Skill(std::string_view id) const override;
    base::Checked<const DictHeroBuff::Model> Buff(std::string_view id) const override;
    base::Checked<const DictHeroBuffProp::Model> BuffProp(std::string_view id) const override;
    std::span<const DictHeroSkillCalculate::Model* const> Formula(std::string_view gongshi) const override;
    base::Checked<const DictSystemConfig::Model> Config(std::string_view key) const override;
};

}  // namespace PELQ
