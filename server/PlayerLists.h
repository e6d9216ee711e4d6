/*
 * Reads nine kinds of a player's records from the store and moves them into the matching lists of
 * an answer message. The message type is a template parameter, and one that lacks any of these
 * lists does not compile.
 */
#pragma once

#include "server/GameStore.h"

namespace PELQ {

/// Copies all of a player's records into an answer that carries the lists of the begin-game answer.
template <class Answer>
void FillPlayerLists(GameStore& store, std::int64_t player, Answer& answer) {
    // Records are appended and nothing is cleared first, so a second call on the same answer
    // doubles every list. What PlayerSetup::TopUp files is included only when it ran before.
    for (auto& r : store.All<pb::PBInstHero>(player)) *answer.add_instheros() = std::move(r);
    for (auto& r : store.All<pb::PBInstEquip>(player)) *answer.add_instequips() = std::move(r);
    for (auto& r : store.All<pb::PBInstGood>(player)) *answer.add_instgoods() = std::move(r);
    for (auto& r : store.All<pb::PBInstSkill>(player)) *answer.add_instskills() = std::move(r);
    for (auto& r : store.All<pb::PBInstTask>(player)) *answer.add_insttasks() = std::move(r);
    for (auto& r : store.All<pb::PBInstPlayerProp>(player)) *answer.add_instplayerprops() = std::move(r);
    for (auto& r : store.All<pb::PBInstMail>(player)) *answer.add_instmails() = std::move(r);
    for (auto& r : store.All<pb::PBInstChapter>(player)) *answer.add_instchapters() = std::move(r);
    for (auto& r : store.All<pb::PBInstPlayerShop>(player)) *answer.add_instplayershops() = std::move(r);
}

}  // namespace PELQ
