/*
 * Plays a fight round by round and writes it into a record. Fight builds the logic, Init creates
 * the fighters and their acting order, and Process hands the logic to the record before Run loops.
 * Each pass opens a round entry, advances the timeline so that due buffs and the time limit fire,
 * and then gives the fighters their turns. The loop stops after the round in which a side is wiped
 * out or the limit is reached.
 */
#include "battle/sim/BattleLogic.h"

#include <algorithm>
#include <string>

#include "base/Numbers.h"
#include "battle/sim/BattleLogicBuff.h"
#include "battle/sim/BattleLogicHero.h"
#include "battle/sim/BattleLogicSkill.h"

namespace PELQ {
namespace {

// The acting order's sort, kept exactly as it is because equal speeds come out in the order it leaves them.
void QuickSort(std::vector<BattleLogicHero*>& list, int lo, int hi) {
    // Also covers an empty list, where hi is -1.
    if (lo >= hi) return;
    // The pivot is held as a fighter pointer, so swapping list entries does not change what the
    // rest is compared with.
    BattleLogicHero* const pivot = list[static_cast<std::size_t>(lo + (hi - lo) / 2)];
    int i = lo;
    int j = hi;
    const auto at = [&list](int k) -> BattleLogicHero& { return *list[static_cast<std::size_t>(k)]; };
    while (true) {
        while (i < hi && BattleLogic::OnAttackSpeed(at(i), *pivot) < 0) ++i;
        while (j > lo && BattleLogic::OnAttackSpeed(*pivot, at(j)) < 0) --j;
        if (i > j) break;
        // Equal speeds stop both scans and are swapped too. With one attacker A and one defender B
        // of equal speed, [A, B] becomes [B, A], so the defender acts first.
        std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
        ++i;
        --j;
    }
    if (lo < j) QuickSort(list, lo, j);
    if (i < hi) QuickSort(list, i, hi);
}

}  // namespace

std::atomic<std::int64_t> BattleLogic::request_guid{9527};

BattleLogic::BattleLogic(const BattleTables& tables) : tables_(tables), formulas_(tables) {}

BattleLogic::~BattleLogic() = default;

std::unique_ptr<BattleLogicExport> BattleLogic::Fight(const BattleTables& tables, BattleInput data) {
    auto logic = std::make_unique<BattleLogic>(tables);
    logic->Init(std::move(data));
    return Process(std::move(logic));
}

// Relaxed ordering is enough because only the uniqueness of the number matters, and the atomic add
// ensures that across threads.
std::int64_t BattleLogic::GET_GUID() {
    return request_guid.fetch_add(1, std::memory_order_relaxed);
}

// A missing or non-numeric setting throws instead of falling back to a default. Init reads the
// factors first, so this happens before any fighter is built.
float BattleLogic::Factor(const char* key) const {
    const DictSystemConfig::Model* row = tables_.Config(key).Get();
    if (!row) throw BattleError(std::string("系统配置表中没有 ") + key);
    const auto factor = base::TryParse<float>(row->val);
    if (!factor) throw BattleError(std::string("系统配置 ") + key + " 不是数值: " + row->val);
    return *factor;
}

// Factors and seed are set before the fighters, whose Init receives this fight and may depend on
// them.
void BattleLogic::Init(BattleInput data) {
    battleInput = std::move(data);
    battle_shuxin2attack = Factor("battle_shuxin2attack");
    battle_shuxin2hp = Factor("battle_shuxin2hp");
    battle_shuxin2fangyu = Factor("battle_shuxin2fangyu");
    battle_shuxin2mp = Factor("battle_shuxin2mp");
    randomUtil.SetSeed(battleInput.seed);
    for (const InputHero& input : battleInput.attacks) {
        attacks.push_back(std::make_unique<BattleLogicHero>());
        attacks.back()->Init(*this, true, input);
    }
    for (const InputHero& input : battleInput.defences) {
        defences.push_back(std::make_unique<BattleLogicHero>());
        defences.back()->Init(*this, false, input);
    }
    isOver = false;
    isWin = false;
    ReOrderAttackSpeed();
}

std::unique_ptr<BattleLogicExport> BattleLogic::Process(std::unique_ptr<BattleLogic> logic) {
    // Taken before the move, which empties the pointer but leaves the fight at the same address.
    BattleLogic& fight = *logic;
    auto record = std::make_unique<BattleLogicExport>(std::move(logic));
    fight.Run(*record);
    return record;
}

void BattleLogic::Run(BattleLogicExport& record) {
    // Must be set before the first AddRoundExport, which throws without it. It also switches
    // RecordMemory to the record's own memory.
    logicExport = &record;
    record.roundExports.reserve(static_cast<std::size_t>(MaxRound));
    roundEventManager.Start();
    timeDoneHandler = roundEventManager.CreateEvent([this] { TimeDone(); }, MaxRound);
    do {
        RoundNum += 1;
        // The round entry has to exist before the timeline moves, because buff ticks and ends
        // fired there add their actions to it and carry the new RoundNum.
        AddRoundExport();
        roundEventManager.Update(1);
        Tick(1);
    } while (!isOver);
    record.isWin = isWin;
    roundExport = nullptr;
}

// Expects IsDead to be set on the fallen fighter already, otherwise it would count as a survivor.
// The result is seen from the attackers' side: the last defender's death is a win.
void BattleLogic::OnHeroDead(BattleLogicHero& deadHero) {
    const Heroes& side = GetHeros(deadHero.isPlayer);
    if (std::any_of(side.begin(), side.end(), [](const auto& hero) { return !hero->IsDead; })) return;
    isOver = true;
    isWin = !deadHero.isPlayer;
}

// Leaves isWin alone, so a fight that runs out of rounds with both sides standing is not a win.
// The turns of that round are still played, since the loop tests isOver at its end.
void BattleLogic::TimeDone() {
    isOver = true;
}

void BattleLogic::AddRoundExport() {
    if (!logicExport) throw BattleError("战斗尚未开始, 没有战报");
    // A round holds about as many actions as the one before it, buff ticks and ends included. The ticks and ends
    // pile up over the first rounds, so the new round has room for one action a fighter more: growing the list moves
    // every action made so far.
    const std::size_t previous = roundExport ? roundExport->skillExports.size() : 0;
    // With 6 fighters the first round reserves max(12, 0 + 6) = 12. After a round of 10 actions
    // the next reserves max(12, 10 + 6) = 16.
    const std::size_t expected = std::max(orderHeros.size() * 2, previous + orderHeros.size());
    roundExport = &logicExport->roundExports.emplace_back(RoundNum, RecordMemory());
    roundExport->skillExports.reserve(expected);
}

void BattleLogic::AddSkillExport(BattleLogicOneSkillExport&& entry) {
    if (!roundExport) throw BattleError("战斗尚未开始, 没有回合");
    roundExport->skillExports.push_back(std::move(entry));
}

void BattleLogic::Tick(float deltaTime) {
    for (BattleLogicHero* hero : orderHeros) hero->Tick(deltaTime);
}

void BattleLogic::ReOrderAttackSpeed() {
    orderHeros.clear();
    for (const auto& hero : attacks) orderHeros.push_back(hero.get());
    for (const auto& hero : defences) orderHeros.push_back(hero.get());
    QuickSort(orderHeros, 0, static_cast<int>(orderHeros.size()) - 1);
}

// Negated so that the faster fighter sorts first: speeds 120 and 100 give -1, placing x ahead of
// y.
int BattleLogic::OnAttackSpeed(const BattleLogicHero& x, const BattleLogicHero& y) {
    const double a = x.attackSpeedVal();
    const double b = y.attackSpeedVal();
    const int comparison = a < b ? -1 : (a > b ? 1 : 0);
    return -comparison;
}

BattleLogicHero* BattleLogic::GetActorByFpid(int i, bool isPlayer) const {
    for (const auto& hero : GetHeros(isPlayer)) {
        if (hero->pos == i) return hero.get();
    }
    return nullptr;
}

BattleLogicHero* BattleLogic::GetHeroByGUID(std::int64_t guid) const {
    for (const Heroes* side : {&attacks, &defences}) {
        for (const auto& hero : *side) {
            if (hero->guid == guid) return hero.get();
        }
    }
    return nullptr;
}

BattleLogicHero* BattleLogic::GetTargetHero(bool isPlayer) const {
    for (const auto& hero : GetHeros(isPlayer)) {
        if (!hero->IsDead) return hero.get();
    }
    return nullptr;
}

// The returned reference stays valid as more rules are added, since an unordered_map does not move
// its elements. If RuleOf throws, nothing is cached.
const BuffRule& BattleLogic::BuffRuleOf(const std::string& buffId) {
    if (const auto found = buffRules_.find(buffId); found != buffRules_.end()) return found->second;
    return buffRules_.emplace(buffId, BattleLogicBuff::RuleOf(tables_, buffId)).first->second;
}

// Timeline events capture the buff's address, so it must stay put. The store keeps each buff until
// the fight itself is destroyed.
BattleLogicBuff& BattleLogic::CreateBuff(std::string buffId) {
    BattleLogicBuff& buff = buffs_.emplace_back(RecordMemory());
    buff.Init(std::move(buffId));
    return buff;
}

}  // namespace PELQ
