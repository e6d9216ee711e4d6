#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "data/Table.h"
#include "data/TableEnum.h"

// Heroes, companions and monster figures: their rows, types, speech lines, level and star costs and star bonuses.

namespace PELQ {

struct DictHeroSkillModel;
class DictHeroSkill;

/// The numbers of the hero table's `hero_class` column.
CLOUDSTAIR_TABLE_ENUM(DictHeroHeroClassEnum, (monster), (girl), (hero))
/// The numbers of the hero table's `hero_type` column.
CLOUDSTAIR_TABLE_ENUM(DictHeroHeroTypeEnum, (jingu, 1), (shenfa), (neili), (daddy))

struct DictHeroHeroModel {
    CLOUDSTAIR_COLUMNS(DictHeroHeroModel, (std::string, id), (std::string, name), (std::string, hero_icon),
                       (std::string, resoure_name), (StringList, default_skill), (std::string, star_up_good_id),
                       (double, attack), (double, attack_lev), (double, defence), (double, defence_lev), (double, hp),
                       (double, hp_lev), (double, mp), (double, mp_lev), (double, jingu), (double, jingu_lev),
                       (double, shenfa), (double, shenfa_lev), (double, neili), (double, neili_lev),
                       (StringList, weapon_type), (int, qulity), (int, can_has), (int, hero_type), (int, menpai),
                       (std::string, hero_jueju), (std::string, hero_story), (int, init_select), (int, hero_class),
                       (std::string, hero_dingwei), (StringList, audio_clip), (std::string, name_abc),
                       (int, summon_cost_good_num), (int, resolve_hero_val), (double, attack_speed),
                       (StringList, fromIds))
};

/// One row per hero, companion or monster figure.
class DictHeroHero final : public Table<DictHeroHeroModel> {
public:
    using SkillList = std::vector<const DictHeroSkillModel*>;

    DictHeroHero() : Table("DictHeroHero") {}
    /// The skill table that GerHeroSKillModels reads; the registry wires it.
    void UseSkillTable(const DictHeroSkill& skills) { skills_ = &skills; }

    /// Builds the lists of obtainable heroes, obtainable companions and first choices, once.
    void InitCache() const;
    /// The hero's skill rows: those that name it as owner, else its `default_skill`; the same list on every call.
    const SkillList& GerHeroSKillModels(std::string_view heroID) const;
    /// The rows offered as a new player's first choice, in file order.
    const RowList& GetInistSelectHeros() const;
    /// The obtainable heroes and companions, in file order.
    const RowList& PlayerHeros() const;
    const RowList& PlayerGirls() const;

    /// The one writable access to a row, for the player model, which writes the main hero's chosen portrait and name
    /// into the shared row so that every reader sees them. Logs as GetModel does.
    base::Checked<Model> GetMainHeroModelToWrite(std::string_view heroId) { return Find(heroId); }

private:
    const DictHeroSkill* skills_ = nullptr;
    mutable std::unordered_map<std::string, SkillList> heroSkills;
    mutable std::optional<RowList> playerHeros;
    mutable std::optional<RowList> playerGirls;
    mutable std::optional<RowList> initSelectHeros;
};

struct DictHeroHeroTypeModel {
    CLOUDSTAIR_COLUMNS(DictHeroHeroTypeModel, (int, classId), (std::string, name))
};
/// The display names of the hero types.
CLOUDSTAIR_PLAIN_TABLE(DictHeroHeroType)

struct DictHeroHeroSayModel {
    CLOUDSTAIR_COLUMNS(DictHeroHeroSayModel, (std::string, id), (std::string, hero_id), (std::string, say_some),
                       (std::string, say_audio))
};

/// The speech lines that screens show beside a hero.
class DictHeroHeroSay final : public Table<DictHeroHeroSayModel> {
public:
    DictHeroHeroSay() : Table("DictHeroHeroSay") {}

    /// The hero's lines in file order, or the shared empty `defaultVal`.
    const RowList& GetModels(std::string_view heroId) const;
    void InitDictIndexCaches() const;

private:
    mutable GroupIndex<std::string, Model> dictIndexCaches;
    RowList defaultVal;
};

struct DictHeroHeroLevModel {
    CLOUDSTAIR_COLUMNS(DictHeroHeroLevModel, (int, id), (int, level), (int, quality), (int, exp))
};

/// The experience a hero of each quality needs to leave each level.
class DictHeroHeroLev final : public Table<DictHeroHeroLevModel> {
public:
    DictHeroHeroLev() : Table("DictHeroHeroLev") {}

    /// The row of that quality and level, or nothing, silently.
    base::Checked<const Model> GetModelByHeroQulityAndLevel(int qulity, int level) const;
    /// Builds the index by "q:" quality "l:" level, once.
    void InitCache() const;

private:
    mutable std::optional<std::unordered_map<std::string, const Model*>> qulityLevs;
};

struct DictHeroHeroStarModel {
    CLOUDSTAIR_COLUMNS(DictHeroHeroStarModel, (int, id), (int, star), (int, quality), (int, suipian), (int, cost_coin))
};

/// The cost of raising a hero of each quality from each star to the next.
class DictHeroHeroStar final : public Table<DictHeroHeroStarModel> {
public:
    DictHeroHeroStar() : Table("DictHeroHeroStar") {}

    /// The row of that quality and star, or nothing after logging the key and " not exist".
    base::Checked<const Model> GetModelByHeroQulityAndStar(int qulity, int star) const;
    /// Builds the index by "q:" quality "s:" star, once.
    void InitCache() const;

private:
    mutable std::optional<std::unordered_map<std::string, const Model*>> qulityLevs;
};

struct DictHeroStarAbilityModel {
    CLOUDSTAIR_COLUMNS(DictHeroStarAbilityModel, (std::string, id), (std::string, name), (std::string, hero_id),
                       (int, hero_star), (StringList, advance_heros), (std::string, abilityId), (int, order),
                       (std::string, desc))
};

/// The attribute bonuses that a hero's star level unlocks for other heroes.
class DictHeroStarAbility final : public Table<DictHeroStarAbilityModel> {
public:
    DictHeroStarAbility() : Table("DictHeroStarAbility") {}

    /// The bonuses that `heroId`'s star level unlocks, in file order, or the shared empty `d`.
    const RowList& GetModelByHero(std::string_view heroId) const;
    /// The bonuses that `heroId` receives, in file order, or the shared empty `d`.
    const RowList& GetModelByAdvanceHeroId(std::string_view heroId) const;
    /// Builds both indexes, once.
    void InitCache() const;

private:
    mutable GroupIndex<std::string, Model> heroStarAbilities;
    mutable GroupIndex<std::string, Model> heroStarAdvanceAbilities;
    RowList d;
};

}  // namespace PELQ
