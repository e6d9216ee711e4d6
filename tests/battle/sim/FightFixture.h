#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/sim/BattleLogic.h"
#include "battle/sim/BattleTables.h"

namespace test {

/// Hand-made tables for fights: each test adds the few rows it needs. The four quality factors are 0 unless set.
class FightTables : public PELQ::BattleTables {
public:
    FightTables();

    base::Checked<const PELQ::DictHeroHero::Model> Hero(std::string_view id) const override;
    base::Checked<const PELQ::DictHeroSkill::Model> Skill(std::string_view id) const override;
    base::Checked<const PELQ::DictHeroBuff::Model> Buff(std::string_view id) const override;
    base::Checked<const PELQ::DictHeroBuffProp::Model> BuffProp(std::string_view id) const override;
    std::span<const PELQ::DictHeroSkillCalculate::Model* const> Formula(std::string_view gongshi) const override;
    base::Checked<const PELQ::DictSystemConfig::Model> Config(std::string_view key) const override;

    PELQ::DictHeroHero::Model& AddHero(const std::string& id, int heroType = 0);
    /// A skill aimed at the first enemy, dealing `formula` with factor 1 unless changed.
    PELQ::DictHeroSkill::Model& AddSkill(const std::string& id, const std::string& formula = "");
    /// One step of a formula; the steps of a formula are numbered in the order they are added.
    void AddStep(const std::string& formula, const std::string& leftTarget, const std::string& left,
                 const std::string& op, const std::string& rightTarget, const std::string& right);
    /// A formula of one step that gives the number.
    void AddConstant(const std::string& formula, double value);
    /// A buff of one property per key, each with the value `value` (plus `perLevel` for each level of the caster).
    PELQ::DictHeroBuff::Model& AddBuff(const std::string& id, int round, int spaceRound,
                                       const std::vector<std::string>& keys, double value, double perLevel = 0);
    void SetConfig(const std::string& key, const std::string& value);

private:
    std::map<std::string, PELQ::DictHeroHero::Model, std::less<>> heroes_;
    std::map<std::string, PELQ::DictHeroSkill::Model, std::less<>> skills_;
    std::map<std::string, PELQ::DictHeroBuff::Model, std::less<>> buffs_;
    std::map<std::string, PELQ::DictHeroBuffProp::Model, std::less<>> buffProps_;
    std::deque<PELQ::DictHeroSkillCalculate::Model> steps_;
    std::map<std::string, std::vector<const PELQ::DictHeroSkillCalculate::Model*>, std::less<>> formulas_;
    std::map<std::string, PELQ::DictSystemConfig::Model, std::less<>> config_;
};

/// A fighter with the given hit points, attack and skills (tried in the order given), everything else 0.
PELQ::InputHero Fighter(const std::string& name, int pos, double hp, double attack,
                        const std::vector<std::string>& skills, const std::string& heroId = "hero");
/// The same fighter with an attack speed, which decides the acting order.
PELQ::InputHero Fighter(const std::string& name, int pos, double hp, double attack,
                        const std::vector<std::string>& skills, double speed);

/// The record as text, one line a round and one an action, fighters by name and buffs by id and number:
///   round 2
///     A:slash [B,C] +stun#1@B B.Xuanyun 1 B.DMG 120! C.MISS 0 A.XIXUE 12(B) -stun#1
/// `~poison#1` is a tick of that buff and `-poison#1` its end, `!` marks a critical hit.
/// A skill's buffs taken off at once follow its entries.
std::string RecordText(const PELQ::BattleLogicExport& record);

/// The fighter of the record with that name.
PELQ::BattleLogicHero& HeroNamed(const PELQ::BattleLogicExport& record, const std::string& name);

}  // namespace test
