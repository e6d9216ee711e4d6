#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/OrderedMap.h"
#include "battle/sim/BattleInput.h"
#include "battle/sim/BattleLogicExport.h"
#include "battle/sim/DataAttribute.h"
#include "battle/sim/SelectManager.h"
#include "data/HeroTables.h"

namespace PELQ {

class BattleLogic;
class BattleLogicSkill;

/// One fighter of a fight: its side and place, its attributes and status counters, its hit points and skills, and
/// its turn. The record keeps it readable after the fight.
class BattleLogicHero {
public:
    BattleLogicHero();
    ~BattleLogicHero();
    BattleLogicHero(const BattleLogicHero&) = delete;
    BattleLogicHero& operator=(const BattleLogicHero&) = delete;

    void Init(BattleLogic& logic, bool isPlayer, const InputHero& inputHero);
    void InitSkill(const std::vector<InputSkill>& skillInfos);
    /// Recomputes what the fighter gains from its qualities; called after every change a buff makes.
    void FreshAttribute();

    BattleLogic& logic() const { return *logic_; }
    /// The fighter's row in the hero table, looked up again at each call.
    const DictHeroHero::Model& modelData() const;

    double attackVal() const { return attack.value() + shuxingAttackVal; }
    double defenceVal() const { return defence.value() + shuxingDefenceVal; }
    double maxHpVal() const { return maxHP.value() + shuxingHpVal; }
    double maxMpVal() const { return maxMp.value() + shuxingMpVal; }
    double jinguVal() const { return jingu.value(); }
    double shenfaVal() const { return shenfa.value(); }
    double neiliVal() const { return neili.value(); }
    double attackSpeedVal() const { return attack_speed.value(); }
    double hpPercent() const { return hp / maxHpVal(); }
    int row() const { return pos / ConstData::RowHeroCount; }
    int col() const { return pos % ConstData::RowHeroCount; }
    bool IsCloak() const { return cloaking > 0; }
    bool IsBeHeiyiBiaoji() const { return renshubiaoji > 0; }

    /// The hit points to carry into the next fight of a chain, as a fraction of the maximum: 0 for the dead, and
    /// never outside 0 to 1.
    double CarriedHpPercent() const;

    /// The fighter's turn; the argument has no effect.
    void Tick(float deltaTime);
    BattleLogicSkill* GetReadySkill() const;

    /// Damage before the critical factor, recorded into `exProp`.
    void OnDMG(BattleLogicHero& source, double value, BattleLogicExportProp& exProp);
    void OnTreat(BattleLogicHero& source, double value, BattleLogicExportProp& exProp);
    void OnAttackXixue(double value);
    void AddMeihuo();
    void DesMeihuo();

    std::vector<BattleLogicHero*> GetTargets(SelectTargetStrategy selectTargetStrategy, bool targetIsEnemy);

    std::int64_t guid = 0;
    std::string heroId;
    bool isPlayer = false;
    /// The side this fighter treats as its enemies: the other one, except while charmed.
    bool enemyIsPlayer = false;
    DataAttribute attack;
    DataAttribute defence;
    DataAttribute jingu;
    DataAttribute shenfa;
    DataAttribute neili;
    DataAttribute maxHP;
    DataAttribute maxMp;
    DataAttribute attack_speed;
    double critRadio = 0;
    double critDamagePercentAdd = 0;
    double xixue_factor = 0;
    double hit_radio = 0;
    double miss_radio = 0;
    double pofang_radio = 0;
    double unjingu = 0;
    double unXuanyun = 0;
    double unHunshui = 0;
    double unXuruo = 0;
    double unMeihuo = 0;
    double unJinfa = 0;
    double unFengyin = 0;
    double initHp = 0;
    double weaponFactor = 0;
    double hp = 0;
    double mp = 0;
    std::string Name;
    int level = 0;
    int statLev = 0;
    int pos = 0;
    int jingzhi = 0;
    int xuanyun = 0;
    int hunshui = 0;
    int xuruo = 0;
    int jinfa = 0;
    int meihuo = 0;
    int fengyin = 0;
    int cloaking = 0;
    int renshubiaoji = 0;
    /// Set when hit points fall to 0 or below, and never cleared.
    bool IsDead = false;
    std::vector<std::unique_ptr<BattleLogicSkill>> skills;
    base::OrderedMap<std::string, BattleLogicSkill*> dictSkills;

private:
    BattleLogic* logic_ = nullptr;
    int heroType_ = 0;
    double shuxingAttackVal = 0;
    double shuxingDefenceVal = 0;
    double shuxingHpVal = 0;
    /// The maximum hit points take nothing from jingu (InputHero::exactMaxHp).
    bool exactMaxHp = false;
    double shuxingMpVal = 0;
};

}  // namespace PELQ
