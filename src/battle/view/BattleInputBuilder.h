#pragma once

#include <cstdint>

#include "battle/sim/BattleInput.h"
#include "data/NormalAttributeData.h"

namespace PELQ {

class GrowFullPlayer;
class GrowHero;
class RequestCopy;

/// Freezes both sides of a requested fight from the player model and the tables: the own lineup with each hero's
/// attributes plus the companions', realm's, experience level's and titles' bonuses, against another player's lineup
/// or a copy's enemies, with the hit points carried from earlier fights and the request's seed or one from the clock.
class BattleInputBuilder {
public:
    /// Throws BattleError for a player fight whose opponent is not loaded, and base::MissingError before the own
    /// player is.
    static BattleInput Build(const RequestCopy& requestCopy);

    /// The sum of the derived attributes of every companion the player owns.
    static NormalAttributeData GetGirlAttributes(const GrowFullPlayer& player);
    /// A hero of a player at a formation slot: its attributes, and its unlocked skills in trial order.
    static InputHero FromHero(const GrowHero& hero, int pos);

private:
    static void SetPlayerEnmey(BattleInput& input, std::int64_t pid);
    static void SetCopyEnmey(BattleInput& input, const RequestCopy& requestCopy);
    /// Adds a player's formation to a side, each fighter with the player's bonuses; slots naming a hero the player
    /// does not own stay empty.
    static void AddLineup(std::vector<InputHero>& side, const GrowFullPlayer& player,
                          std::span<const std::string> slots);
};

}  // namespace PELQ
