#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/schema/SectBoss.pb.h"
#include "server/Database.h"

namespace PELQ {

/// The lasting state of the sect boss: one event for each sect and appearance of a boss, holding the boss's record,
/// and each player's standing in an event. Records are stored whole, as encoded, beside the columns that file them.
/// All calls run inside the caller's transaction.
class SectBossStore {
public:
    explicit SectBossStore(Database& db) : db_(db) {}

    static void CreateSchema(Database& db);

    struct Event {
        std::int64_t sect = 0;
        /// When the appearance ends, in milliseconds since 1970.
        std::int64_t endTime = 0;
        pb::PBInstMenpaiBossRecord record;
    };

    std::optional<Event> FindEvent(std::int64_t sect, std::string_view day, int boss);
    /// Files the event of a sect for a boss's appearance, with the boss at full health, and gives it its id.
    Event CreateEvent(std::int64_t sect, std::string_view day, int boss, std::int64_t totalHp, std::int64_t endTime);
    void SaveEvent(const Event& event);
    /// The events whose rewards are due: the appearance is over by `now`, or the boss has fallen.
    std::vector<Event> Unsettled(std::int64_t now);
    void MarkSettled(std::int64_t event);
    /// A sect's last event of a day.
    std::optional<Event> LatestEvent(std::int64_t sect, std::string_view day);

    /// A player's fights, bought fights and last attack of one local day, which the day's appearances share.
    struct DayCounts {
        std::int32_t fights = 0;
        std::int32_t bought = 0;
        std::int64_t lastAttack = 0;
    };
    DayCounts FindDay(std::int64_t player, std::string_view day);
    void SaveDay(std::int64_t player, std::string_view day, const DayCounts& counts);

    std::optional<pb::PBInstMenpaiBossDateRank> FindStanding(std::int64_t event, std::int64_t player);
    /// Files a standing without an id, or replaces the one of its id. `reached` is when its damage last grew, which
    /// breaks ties in the ranking; nothing keeps the time filed before.
    void SaveStanding(pb::PBInstMenpaiBossDateRank& standing, std::optional<std::int64_t> reached);
    /// The standings that have done damage, best first: the most damage, then the one that reached it first.
    std::vector<pb::PBInstMenpaiBossDateRank> Ranking(std::int64_t event);

private:
    std::vector<Event> ReadEvents(Statement& statement);

    Database& db_;
};

}  // namespace PELQ
