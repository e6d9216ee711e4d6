/*
 * Persists sect boss events, player standings and daily fight counts in three SQLite tables.
 * Queries filter and sort on plain columns, while the records handed back are decoded from the
 * stored body, so saving an event or a standing writes both in one statement. New events and
 * standings take an insert and then an update, because the record carries its own row id, which
 * exists only after the insert. An event stays in Unsettled's answer, once due, until MarkSettled
 * flags its row.
 */
#include "server/SectBossStore.h"

namespace PELQ {
namespace {

// Running this again leaves existing tables as they are, columns included. The two UNIQUE rules
// hold an appearance to one event and a player to one standing in it. The default body lets a row
// exist before its id is known, and boss_standings_rank has the order that Ranking asks for.
constexpr std::string_view schema = R"(
CREATE TABLE IF NOT EXISTS boss_events(
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    sect INTEGER NOT NULL,
    day TEXT NOT NULL,
    boss INTEGER NOT NULL,
    end_time INTEGER NOT NULL,
    remaining INTEGER NOT NULL,
    settled INTEGER NOT NULL DEFAULT 0,
    body BLOB NOT NULL DEFAULT x'',
    UNIQUE(sect, day, boss));
CREATE INDEX IF NOT EXISTS boss_events_due ON boss_events(settled, end_time);
CREATE TABLE IF NOT EXISTS boss_standings(
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    event INTEGER NOT NULL,
    player INTEGER NOT NULL,
    damage INTEGER NOT NULL,
    reached INTEGER NOT NULL,
    body BLOB NOT NULL DEFAULT x'',
    UNIQUE(event, player));
CREATE TABLE IF NOT EXISTS boss_days(
    player INTEGER NOT NULL,
    day TEXT NOT NULL,
    fights INTEGER NOT NULL,
    bought INTEGER NOT NULL,
    last_attack INTEGER NOT NULL,
    PRIMARY KEY(player, day));
CREATE INDEX IF NOT EXISTS boss_standings_rank ON boss_standings(event, damage DESC, reached, id);
)";

// One body that does not decode ends the whole read with an error; the row is not skipped.
template <class Record>
Record Decoded(const std::string& body) {
    Record record;
    if (!record.ParseFromString(body)) throw StoreError("a stored " + record.GetTypeName() + " does not decode");
    return record;
}

}  // namespace

void SectBossStore::CreateSchema(Database& db) {
    db.Execute(schema);
}

// The SELECT must yield sect, end_time and body in this order, because the columns are read by
// position.
std::vector<SectBossStore::Event> SectBossStore::ReadEvents(Statement& statement) {
    std::vector<Event> events;
    while (statement.Step()) {
        events.push_back({statement.Int(0), statement.Int(1), Decoded<pb::PBInstMenpaiBossRecord>(statement.Text(2))});
    }
    return events;
}

std::optional<SectBossStore::Event> SectBossStore::FindEvent(std::int64_t sect, std::string_view day, int boss) {
    auto events =
        ReadEvents(db_.Prepare("SELECT sect, end_time, body FROM boss_events WHERE sect = ? AND day = ? AND boss = ?")
                       .Bind(sect, day, boss));
    if (events.empty()) return std::nullopt;
    return std::move(events.front());
}

// A second event for the same sect, day and boss breaks the UNIQUE rule and fails the insert, so
// look with FindEvent first.
SectBossStore::Event SectBossStore::CreateEvent(std::int64_t sect, std::string_view day, int boss, std::int64_t totalHp,
                                                std::int64_t endTime) {
    auto& s = db_.Prepare("INSERT INTO boss_events(sect, day, boss, end_time, remaining) VALUES(?, ?, ?, ?, ?)")
                  .Bind(sect, day, boss, endTime, totalHp);
    s.Run();
    Event event{sect, endTime, {}};
    event.record.set_id(s.LastInsertId());
    event.record.set_date(std::string(day));
    event.record.set_bossdictid(boss);
    event.record.set_totalhp(totalHp);
    event.record.set_remaindhp(totalHp);
    // The insert left the body at its default; this writes it, now that the record holds the id
    // that the UPDATE looks for.
    SaveEvent(event);
    return event;
}

// Writes the health and the body only: a changed sect or endTime in the Event is not stored. The
// remaining column has to follow the record, since Unsettled goes by the column.
void SectBossStore::SaveEvent(const Event& event) {
    db_.Prepare("UPDATE boss_events SET remaining = ?, body = ? WHERE id = ?")
        .Bind(event.record.remaindhp(), Blob{event.record.SerializeAsString()}, event.record.id())
        .Run();
}

// The end is inclusive: an event with end_time 5000 is due at now = 5000, or earlier once
// remaining is 0 or less.
std::vector<SectBossStore::Event> SectBossStore::Unsettled(std::int64_t now) {
    return ReadEvents(
        db_.Prepare(
               "SELECT sect, end_time, body FROM boss_events WHERE settled = 0 AND (end_time <= ? OR remaining <= 0) "
               "ORDER BY id")
            .Bind(now));
}

void SectBossStore::MarkSettled(std::int64_t event) {
    db_.Prepare("UPDATE boss_events SET settled = 1 WHERE id = ?").Bind(event).Run();
}

// The last event is the one created last, by its growing id; end_time plays no part.
std::optional<SectBossStore::Event> SectBossStore::LatestEvent(std::int64_t sect, std::string_view day) {
    auto events = ReadEvents(
        db_.Prepare("SELECT sect, end_time, body FROM boss_events WHERE sect = ? AND day = ? ORDER BY id DESC LIMIT 1")
            .Bind(sect, day));
    if (events.empty()) return std::nullopt;
    return std::move(events.front());
}

// A day without a row reads as all zeros, so no row has to be made before the first fight.
SectBossStore::DayCounts SectBossStore::FindDay(std::int64_t player, std::string_view day) {
    auto& s =
        db_.Prepare("SELECT fights, bought, last_attack FROM boss_days WHERE player = ? AND day = ?").Bind(player, day);
    if (!s.Step()) return {};
    return {static_cast<std::int32_t>(s.Int(0)), static_cast<std::int32_t>(s.Int(1)), s.Int(2)};
}

// The counts are totals that replace the row, not amounts to add: saving 3 fights over a stored 2
// leaves 3.
void SectBossStore::SaveDay(std::int64_t player, std::string_view day, const DayCounts& counts) {
    db_.Prepare(
           "INSERT INTO boss_days(player, day, fights, bought, last_attack) VALUES(?, ?, ?, ?, ?) "
           "ON CONFLICT(player, day) DO UPDATE SET fights = excluded.fights, bought = excluded.bought, "
           "last_attack = excluded.last_attack")
        .Bind(player, day, counts.fights, counts.bought, counts.lastAttack)
        .Run();
}

std::optional<pb::PBInstMenpaiBossDateRank> SectBossStore::FindStanding(std::int64_t event, std::int64_t player) {
    auto& s = db_.Prepare("SELECT body FROM boss_standings WHERE event = ? AND player = ?").Bind(event, player);
    if (!s.Step()) return std::nullopt;
    return Decoded<pb::PBInstMenpaiBossDateRank>(s.Text(0));
}

void SectBossStore::SaveStanding(pb::PBInstMenpaiBossDateRank& standing, std::optional<std::int64_t> reached) {
    if (standing.id() == 0) {
        // The reached column is NOT NULL, so a first filing without a time stores 0.
        auto& s = db_.Prepare("INSERT INTO boss_standings(event, player, damage, reached) VALUES(?, ?, ?, ?)")
                      .Bind(standing.bossrecordid(), standing.pid(), standing.damage(), reached.value_or(0));
        s.Run();
        standing.set_id(s.LastInsertId());
    }
    // This runs after an insert too, because only here is the body written, with the new id
    // inside. An empty `reached` leaves the stored time alone through COALESCE.
    db_.Prepare("UPDATE boss_standings SET damage = ?, reached = COALESCE(?, reached), body = ? WHERE id = ?")
        .Bind(standing.damage(), reached, Blob{standing.SerializeAsString()}, standing.id())
        .Run();
}

// Damage 500 reached at 20, 500 at 10 and 400 at 5 rank as the second, the first, then the third.
// Equal times fall back to the lower id.
std::vector<pb::PBInstMenpaiBossDateRank> SectBossStore::Ranking(std::int64_t event) {
    auto& s = db_.Prepare(
                     "SELECT body FROM boss_standings WHERE event = ? AND damage > 0 "
                     "ORDER BY damage DESC, reached, id")
                  .Bind(event);
    std::vector<pb::PBInstMenpaiBossDateRank> standings;
    while (s.Step()) standings.push_back(Decoded<pb::PBInstMenpaiBossDateRank>(s.Text(0)));
    return standings;
}

}  // namespace PELQ
