#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "server/EntryPoint.h"

/// The driver's grants: they write a player's records into the local server's store in this process, never over the
/// wire, making the records that the server makes for the same grant in a state sync, skills of heroes and pieces
/// included. Each grant is checked against the tables before anything is written and runs as one request of its own,
/// so that a bad one changes nothing. The tables are those that the server has loaded.
///
/// - `prop ID COUNT`: sets the total of a player prop ("coin", "ruby", "menpai_id", "menpai_weiwang"...);
/// - `level N`: the player level, with no experience towards the next;
/// - `good ID COUNT`: sets the count of a stack of goods;
/// - `equip ID [COUNT]`: new pieces of equipment, one unless COUNT says more;
/// - `hero ID [LEVEL [STAR]]`: a new hero, or the hero already held, raised to LEVEL and STAR when given;
/// - `vip N`: the donation total that reaches VIP level N;
/// - `mail TITLE REWARDS`: a mail whose reward text is "class,prop,object,count" joined by "#", as the tick pull
///   hands mails out.
class ServerGrants {
public:
    explicit ServerGrants(PELQ::EntryPoint& entry) : entry_(entry) {}

    /// The player of that name, or nothing.
    std::optional<std::int64_t> FindPlayer(std::string_view name);
    /// Runs one grant, "WHAT ARGUMENTS..."; throws std::runtime_error, having changed nothing, when it does not parse
    /// or names what the tables lack. Gives whether a logged-in client sees the grant only after a new login: all
    /// but mails, which the tick pull brings.
    bool Grant(std::int64_t player, std::string_view grant);
    /// The total of a player prop as the server keeps it; 0 for a prop that the player has never held.
    std::int64_t PropTotal(std::int64_t player, const std::string& id);

private:
    PELQ::EntryPoint& entry_;
};
