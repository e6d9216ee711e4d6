#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <memory_resource>
#include <unordered_map>
#include <vector>

#include "base/RandomUtil.h"
#include "battle/sim/BattleInput.h"
#include "battle/sim/BattleLogicBuff.h"
#include "battle/sim/BattleLogicExport.h"
#include "battle/sim/BattleTables.h"
#include "battle/sim/RoundEventManager.h"
#include "battle/sim/SkillFormula.h"
#include "battle/sim/StableStore.h"

namespace PELQ {

class BattleLogicHero;

/// Computes one whole fight, in one call, from a battle input to a battle record. Fighters act in an order fixed at
/// the start by their attack speed, each living and free fighter uses at most one skill a round, and cooldowns, buff
/// ticks, buff ends and the time limit wait on the fight's round timeline. The same input and tables give the same
/// record, draw for draw: the fight's one generator is seeded from the input.
class BattleLogic {
public:
    using Heroes = std::vector<std::unique_ptr<BattleLogicHero>>;

    explicit BattleLogic(const BattleTables& tables);
    ~BattleLogic();
    BattleLogic(const BattleLogic&) = delete;
    BattleLogic& operator=(const BattleLogic&) = delete;

    /// Builds, initialises and runs a fight. Throws BattleError for a broken table, formula or input.
    static std::unique_ptr<BattleLogicExport> Fight(const BattleTables& tables, BattleInput data);

    /// Builds the fighters and the acting order.
    void Init(BattleInput data);
    /// Runs the fight to its end. The record takes the fight over, since its entries point into it.
    static std::unique_ptr<BattleLogicExport> Process(std::unique_ptr<BattleLogic> logic);

    /// The next identifier of a fighter or buff: one counter for the whole process, from 9527, never reset.
    static std::int64_t GET_GUID();

    void OnHeroDead(BattleLogicHero& deadHero);
    /// The time limit.
    void TimeDone();
    void AddRoundExport();
    void AddSkillExport(BattleLogicOneSkillExport&& entry);
    /// One round of turns; the argument has no effect.
    void Tick(float deltaTime);
    void ReOrderAttackSpeed();
    static int OnAttackSpeed(const BattleLogicHero& x, const BattleLogicHero& y);

    /// The first fighter of a side, in list order, standing at position `i`, dead or alive.
    BattleLogicHero* GetActorByFpid(int i, bool isPlayer) const;
    BattleLogicHero* GetHeroByGUID(std::int64_t guid) const;
    /// The first living fighter of a side.
    BattleLogicHero* GetTargetHero(bool isPlayer) const;
    const Heroes& GetHeros(bool isPlayer) const { return isPlayer ? attacks : defences; }

    /// A new buff instance, kept by the fight.
    BattleLogicBuff& CreateBuff(std::string buffId);
    /// The buff's rows, resolved at the first use in this fight.
    const BuffRule& BuffRuleOf(const std::string& buffId);
    const BattleTables& tables() const { return tables_; }
    /// Where the lists of the record being built go: the record's memory while the fight runs, else the heap.
    std::pmr::memory_resource* RecordMemory() const {
        return logicExport ? &logicExport->memory() : std::pmr::get_default_resource();
    }
    FormulaBook& formulas() { return formulas_; }

    Heroes attacks;
    Heroes defences;
    bool isOver = false;
    bool isWin = false;
    /// The record being built; set while the fight runs.
    BattleLogicExport* logicExport = nullptr;
    BattleLogicOneRoundExport* roundExport = nullptr;
    RoundEventManager roundEventManager;
    int RoundNum = 0;
    int MaxRound = 20;
    RandomUtil randomUtil;
    BattleInput battleInput;
    float battle_shuxin2attack = 0;
    float battle_shuxin2hp = 0;
    float battle_shuxin2fangyu = 0;
    float battle_shuxin2mp = 0;
    std::vector<BattleLogicHero*> orderHeros;
    RoundEnentHandler* timeDoneHandler = nullptr;

private:
    float Factor(const char* key) const;
    void Run(BattleLogicExport& record);

    static std::atomic<std::int64_t> request_guid;

    const BattleTables& tables_;
    FormulaBook formulas_;
    StableStore<BattleLogicBuff> buffs_;
    std::unordered_map<std::string, BuffRule> buffRules_;
};

}  // namespace PELQ
