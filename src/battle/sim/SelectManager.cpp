/*
 * Picks the fighters of one side that a source fighter may act on, reading the fight's current
 * state through the source on each call. Each picker passes its candidates through IsSelectable,
 * so a change there reaches all of them. The list pickers build on GetCampActors, and the minimum
 * pickers share Least with a different measure. Only the random pickers draw from the fight's
 * shared generator, so adding, dropping or reordering a draw shifts the results of later ones.
 */
#include "battle/sim/SelectManager.h"

#include <algorithm>
#include <limits>

#include "battle/sim/BattleLogic.h"
#include "battle/sim/BattleLogicHero.h"

namespace PELQ {
namespace {

// Returns null when nobody can be chosen. The strict comparison lets the earlier fighter win a
// tie: measures 50, 30, 30 give the second fighter.
template <class Measure>
BattleLogicHero* Least(const BattleLogicHero& source, bool side, Measure measure) {
    BattleLogicHero* best = nullptr;
    // Starting from the largest number keeps a fighter whose measure is not a number from ever being chosen.
    double bestValue = std::numeric_limits<double>::max();
    for (const auto& hero : source.logic().GetHeros(side)) {
        if (!SelectManager::IsSelectable(source, *hero, side)) continue;
        const double value = measure(*hero);
        if (value < bestValue) {
            best = hero.get();
            bestValue = value;
        }
    }
    return best;
}

}  // namespace

// `side` must be the side that `hero` was taken from, since the fighter's own side is not looked
// at here. A `cloaking` of 0 or below counts as visible.
bool SelectManager::IsSelectable(const BattleLogicHero& source, const BattleLogicHero& hero, bool side) {
    return !hero.IsDead && (hero.cloaking <= 0 || side != source.enemyIsPlayer);
}

BattleLogicHero* SelectManager::GetFirstActor(const BattleLogicHero& source, bool side) {
    // Walks position numbers instead of the side's list, so the lowest position wins whatever the
    // list order; positions without a fighter are passed over.
    for (int pos = 0; pos < ConstData::MaxHeroCount; ++pos) {
        BattleLogicHero* hero = source.logic().GetActorByFpid(pos, side);
        if (hero && IsSelectable(source, *hero, side)) return hero;
    }
    return nullptr;
}

SelectManager::Heroes SelectManager::GetCampActors(const BattleLogicHero& source, bool side) {
    Heroes heroes;
    heroes.reserve(source.logic().GetHeros(side).size());
    for (const auto& hero : source.logic().GetHeros(side)) {
        if (IsSelectable(source, *hero, side)) heroes.push_back(hero.get());
    }
    return heroes;
}

SelectManager::Heroes SelectManager::GetActorsByRow(const BattleLogicHero& source, int row, bool side) {
    Heroes heroes = GetCampActors(source, side);
    std::erase_if(heroes, [row](const BattleLogicHero* hero) { return hero->row() != row; });
    return heroes;
}

SelectManager::Heroes SelectManager::GetActorsByCol(const BattleLogicHero& source, int col, bool side) {
    Heroes heroes = GetCampActors(source, side);
    std::erase_if(heroes, [col](const BattleLogicHero* hero) { return hero->col() != col; });
    return heroes;
}

BattleLogicHero* SelectManager::GetRandomActor(const BattleLogicHero& source, bool side) {
    return GetRandomActorExclusive(source, side, nullptr);
}

BattleLogicHero* SelectManager::GetRandomActorExclusive(const BattleLogicHero& source, bool side,
                                                        const BattleLogicHero* exclusive) {
    // Counted and walked rather than listed: a fight picks a random fighter hundreds of times.
    const auto& heroes = source.logic().GetHeros(side);
    const auto isCandidate = [&](const BattleLogicHero& hero) {
        return &hero != exclusive && IsSelectable(source, hero, side);
    };
    const auto count =
        std::count_if(heroes.begin(), heroes.end(), [&](const auto& hero) { return isCandidate(*hero); });
    // Returning before the draw keeps the generator untouched and avoids asking it for an empty
    // range.
    if (count == 0) return nullptr;
    int index = source.logic().randomUtil.Range(0, static_cast<int>(count));
    for (const auto& hero : heroes) {
        // The order of the two tests matters: the index only counts down on candidates. With index
        // 1, the first candidate lowers it to 0 and the second is returned.
        if (isCandidate(*hero) && index-- == 0) return hero.get();
    }
    return nullptr;
}

SelectManager::Heroes SelectManager::GetRandomNumActors(const BattleLogicHero& source, bool side, int count,
                                                        bool /*ignoreDead*/) {
    const Heroes candidates = GetCampActors(source, side);
    Heroes heroes;
    for (const int index :
         MultiRandomFromRange(source.logic().randomUtil, static_cast<int>(candidates.size()), count)) {
        heroes.push_back(candidates[static_cast<std::size_t>(index)]);
    }
    return heroes;
}

std::vector<int> SelectManager::MultiRandomFromRange(RandomUtil& randomUtil, int max, int number) {
    std::vector<int> indices;
    // Repeated indices are drawn again, so the number of draws varies: 2, 2, 0 for two indices
    // gives 2, 0 after three draws. A negative `number` gives an empty list.
    if (number < max) {
        while (static_cast<int>(indices.size()) < number) {
            const int index = randomUtil.Range(0, max);
            if (std::find(indices.begin(), indices.end(), index) == indices.end()) indices.push_back(index);
        }
    } else {
        for (int i = 0; i < max; ++i) indices.push_back(i);
    }
    return indices;
}

BattleLogicHero* SelectManager::GetMinHpActor(const BattleLogicHero& source, bool side) {
    return Least(source, side, [](const BattleLogicHero& hero) { return hero.hp; });
}

BattleLogicHero* SelectManager::GetMinAttackActor(const BattleLogicHero& source, bool side) {
    return Least(source, side, [](const BattleLogicHero& hero) { return hero.attackVal(); });
}

BattleLogicHero* SelectManager::GetMinHPPercentActor(const BattleLogicHero& source, bool side) {
    // Compares shares, not amounts: 50 of 200 (0.25) is chosen before 30 of 60 (0.5). Positive hit
    // points over a maximum of 0 give infinity, which Least never picks.
    return Least(source, side, [](const BattleLogicHero& hero) { return hero.hp / hero.maxHpVal(); });
}

}  // namespace PELQ
