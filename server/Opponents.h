#pragma once

#include <cstdint>

#include "server/GameStore.h"
#include "server/ServerRules.h"

namespace PELQ {

/// The opponents that the server seeds, so that the PvP ladder and the leaderboards are worth opening on a fresh
/// server: robot players of rising strength, each with a formation of real heroes and their skills. They belong to no
/// account, so nobody can log in as one of them.
class Opponents {
public:
    static constexpr int count = 20;

    /// Files the opponents that a zone lacks, strongest first, and puts them on the ladder in that order. Runs in the
    /// caller's transaction; a second run finds them all and files nothing.
    static void Seed(GameStore& store, const ServerRules& rules, int zone, std::int64_t now);
};

}  // namespace PELQ
