#pragma once

#include <cstdint>
#include <memory_resource>
#include <string>
#include <string_view>
#include <vector>

#include "battle/sim/BattleLogicExport.h"
#include "battle/sim/BattleTables.h"

namespace PELQ {

class BattleLogicHero;
class BattleTables;
class RoundEnentHandler;

/// The value of the fighter that a buff property changes: the property row's `buff_prop`.
enum class BuffKey {
    hp,
    def,
    atk,
    atk_speed,
    shenfa,
    neili,
    shanbi,
    jingzhi,
    xuanyun,
    hunshui,
    fengyin,
    meihuo,
    jinfa,
    xuruo,
    cloaking,
    renshubiaoji,
    crit_radio,
    crit_damage_percent,
    hp_max,
    hp_max_percent,
    unjingu,
    unXuanyun,
    unHunshui,
    unXuruo,
    unMeihuo,
    unJinfa,
    unFengyin,
    xixue_factor,
    Unsupported,
};

/// A buff row with its property rows, looked up and resolved once for a fight.
struct BuffRule {
    struct Prop {
        std::string propId;
        BuffKey key = BuffKey::Unsupported;
        double base_val = 0;
        double lev_add_val = 0;
    };

    int space_round = 0;
    int round = 0;
    std::vector<Prop> props;
};

/// One property of a buff instance.
struct BattleLogicBuffProp {
    /// `base_val` + `lev_add_val` × the buff's level.
    double val = 0;
    /// The sum of all amounts the property has added so far.
    double totalVal = 0;
    std::string propId;
    BuffKey key = BuffKey::Unsupported;
    /// How often the property was applied, so that a status is lowered as often as it was raised.
    int applications = 0;
};

/// One buff on one fighter: a timed set of changes that a skill puts on, applies again at each tick and takes off at
/// its end. Each successful roll makes a new instance; instances neither stack nor merge.
class BattleLogicBuff {
public:
    /// The properties go into `memory`: the record's, for a buff of a running fight.
    explicit BattleLogicBuff(std::pmr::memory_resource* memory = std::pmr::get_default_resource()) : props(memory) {}

    void Init(std::string buff_id);
    /// Throws BattleError when the buff table or the buff property table lacks a row.
    void LoadBuff(BattleLogicHero& source, BattleLogicHero& target, BattleLogicOneSkillExport& data);
    void BeginEffect(BattleLogicOneSkillExport& data);
    void EffectOnce(BattleLogicOneSkillExport& data);
    /// The tick; records an action of its own.
    void OnRound();
    /// The end; records an action of its own.
    void OnRoundDone();
    void UnLoadBuff(BattleLogicOneSkillExport& data);
    void EndEffect(BattleLogicOneSkillExport& data);

    static BuffKey KeyOf(std::string_view propId);
    /// Throws BattleError when the buff table or the buff property table lacks a row.
    static BuffRule RuleOf(const BattleTables& tables, const std::string& buffId);

    /// The buff's row, looked up again at each call.
    const DictHeroBuff::Model& modelData() const;
    /// Whether the buff is still on its target.
    bool IsOn() const { return loaded_ && !unloaded_; }

    BattleLogicHero* buffSource = nullptr;
    BattleLogicHero* buffTarget = nullptr;
    RecordList<BattleLogicBuffProp> props;
    std::string buffId;
    int buffLev = 0;
    std::int64_t guid = 0;

private:
    BattleLogicOneSkillExport NewAction();
    void Apply(BattleLogicBuffProp& prop, BattleLogicOneSkillExport& data);
    void Revert(BattleLogicBuffProp& prop, BattleLogicOneSkillExport& data);

    int spaceRound_ = 0;
    bool loaded_ = false;
    bool unloaded_ = false;
    RoundEnentHandler* tickHandler_ = nullptr;
};

}  // namespace PELQ
