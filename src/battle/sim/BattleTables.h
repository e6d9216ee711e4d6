#pragma once

#include <span>
#include <stdexcept>
#include <string_view>

#include "base/Checked.h"
#include "data/BuffTables.h"
#include "data/HeroTables.h"
#include "data/NormalAttributeData.h"
#include "data/SkillTables.h"
#include "data/SystemTables.h"

namespace PELQ {

/// A fight that cannot go on: a broken table, a broken formula or a broken input. No record is produced.
class BattleError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What a fight looks up in the tables: the loaded tables in the game (RegistryBattleTables), a few hand-made rows in
/// a test. A look-up that misses gives an empty pointer, and the fight decides what that means. The object must
/// outlive every record made with it, because a record's readers look rows up again through it.
class BattleTables {
public:
    virtual ~BattleTables() = default;

    virtual base::Checked<const DictHeroHero::Model> Hero(std::string_view id) const = 0;
    virtual base::Checked<const DictHeroSkill::Model> Skill(std::string_view id) const = 0;
    virtual base::Checked<const DictHeroBuff::Model> Buff(std::string_view id) const = 0;
    virtual base::Checked<const DictHeroBuffProp::Model> BuffProp(std::string_view id) const = 0;
    /// The steps of one formula in ascending `order`; empty when the formula has none.
    virtual std::span<const DictHeroSkillCalculate::Model* const> Formula(std::string_view gongshi) const = 0;
    virtual base::Checked<const DictSystemConfig::Model> Config(std::string_view key) const = 0;
};

}  // namespace PELQ
