#pragma once

#include <vector>

namespace PELQ {

class BattleLogicHero;
class RandomUtil;

/// The side a skill takes its targets from: the skill row's `target`.
enum class SelectTargetType { ENMEY = 0, FRIEND = 1, SELF = 2 };

/// How a skill picks its targets: the skill row's `SelectStrategy`. Numbers without a member pick the first fighter.
enum class SelectTargetStrategy {
    NONE = 0,
    FIRST = 1,
    ALL = 2,
    FRONT_ROW = 3,
    MIDDLE_ROW = 4,
    BACK_ROW = 5,
    RANDOM2_FIRST = 6,
    RANDOM3_FIRST = 7,
    RANDOM1 = 8,
    RANDOM2 = 9,
    RANDOM3 = 10,
    LINE_COLLUM = 11,
    SAME_AS_LAST = 13,
    CENTER_FRONT_ROW = 15,
    NOT_FIRST_RANDOM = 17,
    MIN_HP = 20,
    MIN_ATTACK = 21,
    MIN_HP_PERCENT = 22,
};

/// The ways of choosing fighters of one side for a source fighter. A fighter can be chosen while it lives, unless it
/// is cloaked and its side is the source's enemy side. Lists keep the order of the side's fighters.
class SelectManager {
public:
    using Heroes = std::vector<BattleLogicHero*>;

    static bool IsSelectable(const BattleLogicHero& source, const BattleLogicHero& hero, bool side);
    static BattleLogicHero* GetFirstActor(const BattleLogicHero& source, bool side);
    static Heroes GetCampActors(const BattleLogicHero& source, bool side);
    static Heroes GetActorsByRow(const BattleLogicHero& source, int row, bool side);
    static Heroes GetActorsByCol(const BattleLogicHero& source, int col, bool side);
    static BattleLogicHero* GetRandomActor(const BattleLogicHero& source, bool side);
    static BattleLogicHero* GetRandomActorExclusive(const BattleLogicHero& source, bool side,
                                                    const BattleLogicHero* exclusive);
    /// Dead fighters are never chosen, whatever `ignoreDead` says.
    static Heroes GetRandomNumActors(const BattleLogicHero& source, bool side, int count, bool ignoreDead);
    /// `number` distinct indices below `max` in drawing order, or all of them, undrawn, when that is not fewer.
    static std::vector<int> MultiRandomFromRange(RandomUtil& randomUtil, int max, int number);
    static BattleLogicHero* GetMinHpActor(const BattleLogicHero& source, bool side);
    static BattleLogicHero* GetMinAttackActor(const BattleLogicHero& source, bool side);
    static BattleLogicHero* GetMinHPPercentActor(const BattleLogicHero& source, bool side);
};

}  // namespace PELQ
