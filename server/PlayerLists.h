#pragma once

#include "server/GameStore.h"

namespace PELQ {

/// What of a player's records an answer carries: all of them for the player's own begin-game, and for another
/// player's profile only what it shows and fights with, its heroes, pieces, skills and props.
enum class PlayerLists { Own, Profile };

/// Copies a player's records into an answer that carries the lists of the begin-game answer.
template <class Answer>
void FillPlayerLists(GameStore& store, std::int64_t player, Answer& answer, PlayerLists lists) {
    for (auto& r : store.All<pb::PBInstHero>(player)) *answer.add_instheros() = std::move(r);
    for (auto& r : store.All<pb::PBInstEquip>(player)) *answer.add_instequips() = std::move(r);
    for (auto& r : store.All<pb::PBInstSkill>(player)) *answer.add_instskills() = std::move(r);
    for (auto& r : store.All<pb::PBInstPlayerProp>(player)) *answer.add_instplayerprops() = std::move(r);
    if (lists == PlayerLists::Profile) return;
    for (auto& r : store.All<pb::PBInstGood>(player)) *answer.add_instgoods() = std::move(r);
    for (auto& r : store.All<pb::PBInstTask>(player)) *answer.add_insttasks() = std::move(r);
    for (auto& r : store.All<pb::PBInstMail>(player)) *answer.add_instmails() = std::move(r);
    for (auto& r : store.All<pb::PBInstChapter>(player)) *answer.add_instchapters() = std::move(r);
    for (auto& r : store.All<pb::PBInstPlayerShop>(player)) *answer.add_instplayershops() = std::move(r);
}

}  // namespace PELQ
