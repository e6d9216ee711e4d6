/*
 * Stores accounts, players, game records, chat, orders and the ladder in SQLite, with one short
 * method for each query. A record reaches its row through the header's templates: Insert takes an
 * id from NewRecordId and calls InsertRow, while Update calls NoteReplaced before UpdateRow, so
 * that the version being overwritten is still known. Those notes form chains that ChangesSince
 * walks, and DeliveredBy turns the resulting change numbers into pieces of equipment. NewChange
 * supplies the numbers, and ForgetOldChanges trims everything filed under old ones. The record id
 * counter lives in memory, so its promise of fresh ids holds for a single writing store.
 */
#include "server/GameStore.h"

#include "base/Numbers.h"
#include "server/SectBossStore.h"

namespace PELQ {
namespace {

// Each statement says IF NOT EXISTS, so the script can run at every writable open; it adds missing
// tables but does not alter a table that is already there. AUTOINCREMENT keeps ids from being
// reused after deletes, which matters for records, changes and orders. The two triggers keep
// record_counts in step with every insert and delete on records, so code that files or removes
// rows must not adjust the count itself.
constexpr std::string_view schema = R"(
CREATE TABLE IF NOT EXISTS meta(key TEXT PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS accounts(
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT NOT NULL UNIQUE,
    login_key TEXT NOT NULL DEFAULT '',
    login_zone INTEGER NOT NULL DEFAULT 0,
    login_time INTEGER NOT NULL DEFAULT 0,
    begin_pending INTEGER NOT NULL DEFAULT 0,
    create_time INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS players(
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    account INTEGER NOT NULL,
    zone INTEGER NOT NULL,
    player_key TEXT NOT NULL,
    body BLOB NOT NULL,
    UNIQUE(account, zone));
CREATE TABLE IF NOT EXISTS records(
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    player INTEGER NOT NULL,
    kind INTEGER NOT NULL,
    key TEXT NOT NULL,
    owner INTEGER NOT NULL,
    flag INTEGER NOT NULL DEFAULT 0,
    body BLOB NOT NULL DEFAULT x'');
CREATE INDEX IF NOT EXISTS records_by_key ON records(player, kind, key);
CREATE INDEX IF NOT EXISTS records_by_owner ON records(player, kind, owner);
CREATE TABLE IF NOT EXISTS changes(id INTEGER PRIMARY KEY AUTOINCREMENT, player INTEGER NOT NULL, time INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS changes_by_player ON changes(player, id);
CREATE TABLE IF NOT EXISTS gift_uses(
    player INTEGER NOT NULL,
    code TEXT NOT NULL,
    time INTEGER NOT NULL,
    PRIMARY KEY(player, code)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS orders(
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    player INTEGER NOT NULL,
    item TEXT NOT NULL,
    create_time INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS chat(
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    type INTEGER NOT NULL,
    sender INTEGER NOT NULL,
    target INTEGER NOT NULL,
    sect INTEGER NOT NULL,
    send_time INTEGER NOT NULL,
    body BLOB NOT NULL,
    UNIQUE(sender, send_time));
CREATE INDEX IF NOT EXISTS chat_by_type ON chat(type, id);
CREATE TABLE IF NOT EXISTS ladder(rank INTEGER PRIMARY KEY, player INTEGER NOT NULL UNIQUE);
CREATE TABLE IF NOT EXISTS push_seen(player INTEGER PRIMARY KEY, count INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS replaced(
    record INTEGER NOT NULL,
    version INTEGER NOT NULL,
    change INTEGER NOT NULL,
    player INTEGER NOT NULL,
    PRIMARY KEY(record, version)) WITHOUT ROWID;
CREATE INDEX IF NOT EXISTS replaced_by_player ON replaced(player, change);
CREATE TABLE IF NOT EXISTS delivered(
    equip INTEGER PRIMARY KEY,
    player INTEGER NOT NULL,
    change INTEGER NOT NULL,
    equip_id TEXT NOT NULL);
CREATE INDEX IF NOT EXISTS delivered_by_change ON delivered(player, change);
CREATE TABLE IF NOT EXISTS record_counts(player INTEGER PRIMARY KEY, count INTEGER NOT NULL);
CREATE TRIGGER IF NOT EXISTS records_counted_in AFTER INSERT ON records BEGIN
    INSERT INTO record_counts(player, count) VALUES(new.player, 1)
        ON CONFLICT(player) DO UPDATE SET count = count + 1;
END;
CREATE TRIGGER IF NOT EXISTS records_counted_out AFTER DELETE ON records BEGIN
    UPDATE record_counts SET count = count - 1 WHERE player = old.player;
END;
CREATE TABLE IF NOT EXISTS last_syncs(player INTEGER PRIMARY KEY, digest BLOB NOT NULL, answer BLOB NOT NULL);
CREATE TABLE IF NOT EXISTS login_peers(account INTEGER PRIMARY KEY, peer TEXT NOT NULL);
)";

}  // namespace

// A Read store returns before the log folder and the schema step, so it expects a file whose
// tables a Write store has already made. With query_only set, SQLite refuses any write on that
// connection. The negative cache_size is in KiB, which makes 64 MiB.
GameStore::GameStore(const std::filesystem::path& file, Access access) : db_(file) {
    db_.Execute("PRAGMA cache_size=-65536;");
    if (access == Access::Read) {
        db_.Execute("PRAGMA query_only=1;");
        return;
    }
    // The folder folds the log every tenth of a second; the entry point folds what is left between requests.
    folder_.emplace(file);
    CreateSchema();
}

// The script runs first because the Meta look-up below needs the meta table.
void GameStore::CreateSchema() {
    db_.Execute(schema);
    SectBossStore::CreateSchema(db_);
    // A store from before the counts were kept is counted once.
    if (!Meta("records_counted")) {
        // The counts and their mark are committed together: were the mark stored alone, old
        // records would stay uncounted for good. Replacing whole rows makes the count right even
        // for a player whose row the triggers have already begun.
        Transaction transaction(db_);
        db_.Execute(
            "INSERT OR REPLACE INTO record_counts(player, count) SELECT player, COUNT(*) FROM records GROUP BY "
            "player;");
        SetMeta("records_counted", "1");
        transaction.Commit();
    }
}

// Reads the number kept by the triggers instead of counting rows. A player who has never had a
// record has no row and gives 0.
std::int64_t GameStore::RecordCount(std::int64_t player) {
    auto& s = db_.Prepare("SELECT count FROM record_counts WHERE player = ?").Bind(player);
    return s.Step() ? s.Int(0) : 0;
}

std::optional<std::string> GameStore::Meta(std::string_view key) {
    auto& s = db_.Prepare("SELECT value FROM meta WHERE key = ?").Bind(key);
    if (!s.Step()) return std::nullopt;
    return s.Text(0);
}

void GameStore::SetMeta(std::string_view key, std::string_view value) {
    db_.Prepare("INSERT INTO meta(key, value) VALUES(?, ?) ON CONFLICT(key) DO UPDATE SET value = excluded.value")
        .Bind(key, value)
        .Run();
}

namespace {

// Reads by position from a statement already stepped onto a row. The order of accountColumns, the
// indexes here and the fields of AccountRow must change together.
AccountRow ReadAccount(Statement& s) {
    return {s.Int(0), s.Text(1), s.Text(2), static_cast<int>(s.Int(3)), s.Int(4), s.Int(5) != 0, s.Int(6)};
}

// The trailing space is needed, since the callers append their WHERE clause directly.
constexpr std::string_view accountColumns =
    "SELECT id, name, login_key, login_zone, login_time, begin_pending, create_time FROM accounts ";

}  // namespace

std::optional<AccountRow> GameStore::FindAccount(std::int64_t id) {
    auto& s = db_.Prepare(std::string(accountColumns) + "WHERE id = ?").Bind(id);
    if (!s.Step()) return std::nullopt;
    return ReadAccount(s);
}

std::optional<AccountRow> GameStore::FindAccountByName(std::string_view name) {
    auto& s = db_.Prepare(std::string(accountColumns) + "WHERE name = ?").Bind(name);
    if (!s.Step()) return std::nullopt;
    return ReadAccount(s);
}

// Only the name and creation time are given; the login columns start from their defaults until
// SaveLogin fills them. The name is UNIQUE, so a second account under the same name cannot be
// filed.
std::int64_t GameStore::CreateAccount(std::string_view name, std::int64_t now) {
    auto& s = db_.Prepare("INSERT INTO accounts(name, create_time) VALUES(?, ?)").Bind(name, now);
    s.Run();
    return s.LastInsertId();
}

// Overwrites the previous login, so an account has one valid login key at a time. The pending mark
// set here stays until EndBeginPending clears it.
void GameStore::SaveLogin(std::int64_t account, std::string_view loginKey, int zone, std::int64_t now,
                          std::string_view peer) {
    db_.Prepare("UPDATE accounts SET login_key = ?, login_zone = ?, login_time = ?, begin_pending = 1 WHERE id = ?")
        .Bind(loginKey, zone, now, account)
        .Run();
    db_.Prepare(
           "INSERT INTO login_peers(account, peer) VALUES(?, ?) ON CONFLICT(account) DO UPDATE SET peer = "
           "excluded.peer")
        .Bind(account, peer)
        .Run();
}

// Gives an empty string for an account without a noted login.
std::string GameStore::LoginPeer(std::int64_t account) {
    auto& s = db_.Prepare("SELECT peer FROM login_peers WHERE account = ?").Bind(account);
    return s.Step() ? s.Text(0) : std::string();
}

void GameStore::EndBeginPending(std::int64_t account) {
    db_.Prepare("UPDATE accounts SET begin_pending = 0 WHERE id = ?").Bind(account).Run();
}

// Takes the step itself, unlike ReadAccount, so callers pass a freshly bound statement. Both
// queries must select id, account, zone, player_key and body in that order. A body that does not
// parse throws rather than returning nothing, so it cannot be taken for a missing player.
std::optional<PlayerRow> GameStore::ReadPlayer(Statement& s) {
    if (!s.Step()) return std::nullopt;
    PlayerRow row{s.Int(0), s.Int(1), static_cast<int>(s.Int(2)), s.Text(3), {}};
    if (!row.record.ParseFromString(s.Text(4))) throw StoreError("a stored player record does not decode");
    return row;
}

std::optional<PlayerRow> GameStore::FindPlayer(std::int64_t id) {
    return ReadPlayer(db_.Prepare("SELECT id, account, zone, player_key, body FROM players WHERE id = ?").Bind(id));
}

std::optional<PlayerRow> GameStore::FindPlayerOf(std::int64_t account, int zone) {
    return ReadPlayer(
        db_.Prepare("SELECT id, account, zone, player_key, body FROM players WHERE account = ? AND zone = ?")
            .Bind(account, zone));
}

// The id exists only after the insert, yet the encoded record must contain it. The row is
// therefore filed with an empty body, the id is put into the caller's record, and SavePlayer
// writes the real body. An account can have one player in a zone.
std::int64_t GameStore::CreatePlayer(std::int64_t account, int zone, std::string_view playerKey,
                                     pb::PBInstPlayer& record) {
    auto& s = db_.Prepare("INSERT INTO players(account, zone, player_key, body) VALUES(?, ?, ?, x'')")
                  .Bind(account, zone, playerKey);
    s.Run();
    record.set_id(s.LastInsertId());
    SavePlayer(record);
    return record.id();
}

// Finds the row by the id inside the record, so the record must come from CreatePlayer or a
// look-up. Account, zone and player key are columns of their own and stay as they are.
void GameStore::SavePlayer(const pb::PBInstPlayer& record) {
    db_.Prepare("UPDATE players SET body = ? WHERE id = ?").Bind(Blob{record.SerializeAsString()}, record.id()).Run();
}

void GameStore::SetPlayerKey(std::int64_t player, std::string_view playerKey) {
    db_.Prepare("UPDATE players SET player_key = ? WHERE id = ?").Bind(playerKey, player).Run();
}

std::vector<std::int64_t> GameStore::PlayerIds() {
    std::vector<std::int64_t> ids;
    auto& s = db_.Prepare("SELECT id FROM players ORDER BY id").Bind();
    while (s.Step()) ids.push_back(s.Int(0));
    return ids;
}

// All players draw from one sequence, so one player's numbers rise but have gaps. Later changes
// compare higher, which ForgetOldChanges relies on.
std::int64_t GameStore::NewChange(std::int64_t player, std::int64_t now) {
    auto& s = db_.Prepare("INSERT INTO changes(player, time) VALUES(?, ?)").Bind(player, now);
    s.Run();
    return s.LastInsertId();
}

// Reads the player column, not the owner column, which files a record under an owner within one
// player's records.
std::optional<std::int64_t> GameStore::OwnerOfRecord(std::int64_t recordId) {
    auto& s = db_.Prepare("SELECT player FROM records WHERE id = ?").Bind(recordId);
    if (!s.Step()) return std::nullopt;
    return s.Int(0);
}

// The id alone would find the row; the player and kind make another player's record, or one of a
// different type, count as not found. Without the kind, the bytes could be decoded as the wrong
// message.
std::optional<std::string> GameStore::FindBody(std::int64_t player, RecordKind kind, std::int64_t id) {
    auto& s = db_.Prepare("SELECT body FROM records WHERE id = ? AND player = ? AND kind = ?")
                  .Bind(id, player, static_cast<int>(kind));
    if (!s.Step()) return std::nullopt;
    return s.Text(0);
}

// The index on the key is not unique, so several records may share one; the lowest id, the one
// filed first, wins.
std::optional<std::string> GameStore::FindBodyByKey(std::int64_t player, RecordKind kind, std::string_view key) {
    auto& s = db_.Prepare("SELECT body FROM records WHERE player = ? AND kind = ? AND key = ? ORDER BY id LIMIT 1")
                  .Bind(player, static_cast<int>(kind), key);
    if (!s.Step()) return std::nullopt;
    return s.Text(0);
}

// No owner means all records of the kind, while an owner of 0 is a real filter that matches only
// rows filed under 0. Results come in the order of filing.
std::vector<std::string> GameStore::Bodies(std::int64_t player, RecordKind kind, std::optional<std::int64_t> owner) {
    auto& s = owner ? db_.Prepare("SELECT body FROM records WHERE player = ? AND kind = ? AND owner = ? ORDER BY id")
                          .Bind(player, static_cast<int>(kind), *owner)
                    : db_.Prepare("SELECT body FROM records WHERE player = ? AND kind = ? ORDER BY id")
                          .Bind(player, static_cast<int>(kind));
    std::vector<std::string> bodies;
    while (s.Step()) bodies.push_back(s.Text(0));
    return bodies;
}

// The store is asked once, and later ids are counted in memory, so a rollback does not wind the
// counter back. With a sequence at 40 and a highest row of 38, the first call gives 41 and the
// next 42. An empty store has neither value, so both fall back to 0 and the first id is 1.
std::int64_t GameStore::NewRecordId() {
    if (!lastRecordId_) {
        // The sequence of the table holds the highest id ever filed, also of records deleted since.
        auto& s = db_.Prepare(
                         "SELECT MAX(COALESCE((SELECT seq FROM sqlite_sequence WHERE name = 'records'), 0), "
                         "COALESCE((SELECT MAX(id) FROM records), 0))")
                      .Bind();
        s.Step();
        lastRecordId_ = s.Int(0);
        s.Finish();
    }
    return ++*lastRecordId_;
}

// The flag is left at its default of 0, which is what makes a new mail show up in
// UndeliveredMails.
void GameStore::InsertRow(std::int64_t id, std::int64_t player, RecordKind kind, std::string_view key,
                          std::int64_t owner, std::string_view body) {
    // A row filed with its id moves the table's sequence on to it, so the id is never given again.
    db_.Prepare("INSERT INTO records(id, player, kind, key, owner, body) VALUES(?, ?, ?, ?, ?, ?)")
        .Bind(id, player, static_cast<int>(kind), key, owner, Blob{body})
        .Run();
}

// The flag is not written, so changing a mail that was already handed over does not deliver it
// again.
void GameStore::UpdateRow(std::int64_t id, std::string_view key, std::int64_t owner, std::string_view body) {
    // Most updates keep the key and the owner; writing the body alone leaves the indexes of those two untouched.
    auto& bodyOnly = db_.Prepare("UPDATE records SET body = ? WHERE id = ? AND key = ? AND owner = ?");
    // No row matches when the key or owner has changed, and the full update below then takes over.
    // For an unknown id both statements change nothing.
    bodyOnly.Bind(Blob{body}, id, key, owner).Run();
    if (bodyOnly.Changes() > 0) return;
    db_.Prepare("UPDATE records SET key = ?, owner = ?, body = ? WHERE id = ?").Bind(key, owner, Blob{body}, id).Run();
}

// Must run while the record still carries its old version; Update sets the new one right
// afterwards.
void GameStore::NoteReplaced(std::int64_t player, std::int64_t recordId, std::string_view version,
                             std::int64_t change) {
    const auto replaced = base::TryParse<std::int64_t>(version);
    // A version that is not a number leaves no note. A second update within one request finds its
    // own change as the version; noting that would link the change to itself and send ChangesSince
    // round in a circle.
    if (!replaced || *replaced == change) return;
    db_.Prepare("INSERT OR REPLACE INTO replaced(record, version, change, player) VALUES(?, ?, ?, ?)")
        .Bind(recordId, *replaced, change, player)
        .Run();
}

// The delivered note goes too, so DeliveredBy does not list a piece that no longer exists. Notes
// in replaced stay until ForgetOldChanges reaches them.
void GameStore::Delete(std::int64_t recordId) {
    db_.Prepare("DELETE FROM records WHERE id = ?").Bind(recordId).Run();
    db_.Prepare("DELETE FROM delivered WHERE equip = ?").Bind(recordId).Run();
}

// Reading does not mark anything: the same mails come back until MarkMailsDelivered is called.
std::vector<pb::PBInstMail> GameStore::UndeliveredMails(std::int64_t player) {
    std::vector<std::string> bodies;
    auto& s = db_.Prepare("SELECT body FROM records WHERE player = ? AND kind = ? AND flag = 0 ORDER BY id")
                  .Bind(player, static_cast<int>(RecordKind::Mail));
    while (s.Step()) bodies.push_back(s.Text(0));
    return DecodeAll<pb::PBInstMail>(bodies);
}

// Marks whatever is unmarked at this moment, not a list of mails. A mail filed between the read
// and this call would be marked without having been handed over, so the two belong together in one
// transaction.
void GameStore::MarkMailsDelivered(std::int64_t player) {
    db_.Prepare("UPDATE records SET flag = 1 WHERE player = ? AND kind = ? AND flag = 0")
        .Bind(player, static_cast<int>(RecordKind::Mail))
        .Run();
}

// If version 5 was replaced by change 8 and that by change 12, asking from 5 gives 8 and 12, and
// asking from 12 gives nothing. The cap on the size ends the walk even if the notes formed a loop.
std::vector<std::int64_t> GameStore::ChangesSince(std::int64_t recordId, std::int64_t version) {
    std::vector<std::int64_t> changes;
    auto& s = db_.Prepare("SELECT change FROM replaced WHERE record = ? AND version = ?");
    // Each change replaced the version that the one before it wrote; the chain is short and ends at the current one.
    for (std::int64_t at = version; changes.size() < 1000;) {
        s.Bind(recordId, at);
        if (!s.Step()) break;
        at = s.Int(0);
        changes.push_back(at);
    }
    return changes;
}

// Pieces follow the order of the given changes, and within a change the order of their ids. An
// empty list of changes gives no pieces.
std::vector<GameStore::DeliveredPiece> GameStore::DeliveredBy(std::int64_t player,
                                                              const std::vector<std::int64_t>& changes) {
    std::vector<DeliveredPiece> pieces;
    auto& s =
        db_.Prepare("SELECT equip, equip_id, change FROM delivered WHERE player = ? AND change = ? ORDER BY equip");
    for (const auto change : changes) {
        s.Bind(player, change);
        while (s.Step()) pieces.push_back({s.Int(0), s.Text(1), s.Int(2)});
    }
    return pieces;
}

// The piece is the primary key, so noting it again moves it to the later change, and the earlier
// one no longer lists it.
void GameStore::NoteDelivered(std::int64_t player, std::int64_t change, std::int64_t equip, std::string_view equipId) {
    db_.Prepare("INSERT OR REPLACE INTO delivered(equip, player, change, equip_id) VALUES(?, ?, ?, ?)")
        .Bind(equip, player, change, equipId)
        .Run();
}

void GameStore::ForgetOldChanges(std::int64_t player) {
    // A lost answer is resent within seconds; a few hundred changes back is far beyond any resend.
    auto& oldest =
        db_.Prepare("SELECT id FROM changes WHERE player = ? ORDER BY id DESC LIMIT 1 OFFSET 500").Bind(player);
    // The offset skips the 500 newest changes, so a player with 500 or fewer has nothing to
    // forget. With changes 1 to 600, the row found is 100: everything below it goes and 501
    // changes remain.
    if (!oldest.Step()) return;
    const std::int64_t keepFrom = oldest.Int(0);
    db_.Prepare("DELETE FROM replaced WHERE player = ? AND change < ?").Bind(player, keepFrom).Run();
    db_.Prepare("DELETE FROM delivered WHERE player = ? AND change < ?").Bind(player, keepFrom).Run();
    db_.Prepare("DELETE FROM changes WHERE player = ? AND id < ?").Bind(player, keepFrom).Run();
}

// One row is kept for each player, so only the latest sync can match; an older digest gives
// nothing. SQLite never treats text and a blob as equal, so the digest must be bound here in the
// same form as in SaveLastSync.
std::optional<std::string> GameStore::LastSyncAnswer(std::int64_t player, std::string_view digest) {
    auto& s = db_.Prepare("SELECT answer FROM last_syncs WHERE player = ? AND digest = ?").Bind(player, digest);
    if (!s.Step()) return std::nullopt;
    return s.Text(0);
}

void GameStore::SaveLastSync(std::int64_t player, std::string_view digest, std::string_view answer) {
    db_.Prepare(
           "INSERT INTO last_syncs(player, digest, answer) VALUES(?, ?, ?) "
           "ON CONFLICT(player) DO UPDATE SET digest = excluded.digest, answer = excluded.answer")
        .Bind(player, digest, answer)
        .Run();
}

std::int64_t GameStore::CreateOrder(std::int64_t player, std::string_view item, std::int64_t now) {
    auto& s = db_.Prepare("INSERT INTO orders(player, item, create_time) VALUES(?, ?, ?)").Bind(player, item, now);
    s.Run();
    return s.LastInsertId();
}

// Looks up by id alone; the player in the row tells the caller whose order it is.
std::optional<GameStore::OrderRow> GameStore::FindOrder(std::int64_t id) {
    auto& s = db_.Prepare("SELECT id, player, item FROM orders WHERE id = ?").Bind(id);
    if (!s.Step()) return std::nullopt;
    return OrderRow{s.Int(0), s.Int(1), s.Text(2)};
}

// The returned time may be later than the one passed in, and SetChatBody needs the returned one to
// find the line.
std::int64_t GameStore::AddChatLine(ChatLine line, int keep) {
    // Looks for the first free millisecond of this sender: with 1000 and 1001 taken, a line sent
    // at 1000 is filed at 1002. Without this the UNIQUE pair would reject the insert.
    auto& taken = db_.Prepare("SELECT 1 FROM chat WHERE sender = ? AND send_time = ?");
    while (taken.Bind(line.sender, line.sendTime).Step()) ++line.sendTime;
    db_.Prepare("INSERT INTO chat(type, sender, target, sect, send_time, body) VALUES(?, ?, ?, ?, ?, ?)")
        .Bind(line.type, line.sender, line.target, line.sect, line.sendTime, Blob{line.body})
        .Run();
    // Each type keeps a bounded history, far more than anybody is shown.
    auto& cut =
        db_.Prepare("SELECT id FROM chat WHERE type = ? ORDER BY id DESC LIMIT 1 OFFSET ?").Bind(line.type, keep);
    if (cut.Step()) {
        const auto below = cut.Int(0);
        db_.Prepare("DELETE FROM chat WHERE type = ? AND id <= ?").Bind(line.type, below).Run();
    }
    return line.sendTime;
}

void GameStore::SetChatBody(std::int64_t sender, std::int64_t sendTime, std::string_view body) {
    db_.Prepare("UPDATE chat SET body = ? WHERE sender = ? AND send_time = ?").Bind(Blob{body}, sender, sendTime).Run();
}

// The visibility rule is part of the query, so the limit counts only lines the reader may see.
// Type 0 is open to everybody, 1 and 3 need the same sect, and 2 needs the reader as sender or
// target; any other type gives nothing.
std::vector<std::string> GameStore::ChatLines(int type, std::int64_t reader, std::int64_t sect, int count) {
    auto& s = db_.Prepare(
                     "SELECT body FROM chat WHERE type = ? AND "
                     "(type = 0 OR ((type = 1 OR type = 3) AND sect = ?) OR (type = 2 AND (sender = ? OR target = ?))) "
                     "ORDER BY id DESC LIMIT ?")
                  .Bind(type, sect, reader, reader, count);
    std::vector<std::string> bodies;
    while (s.Step()) bodies.push_back(s.Text(0));
    // The query runs newest first so that the limit keeps the latest lines; reversing puts them
    // back in reading order.
    return {bodies.rbegin(), bodies.rend()};
}

std::optional<int> GameStore::LadderRank(std::int64_t player) {
    auto& s = db_.Prepare("SELECT rank FROM ladder WHERE player = ?").Bind(player);
    if (!s.Step()) return std::nullopt;
    return static_cast<int>(s.Int(0));
}

// The player must not be on the ladder yet, as the unique column allows one rank each; LadderRank
// tells.
int GameStore::JoinLadder(std::int64_t player) {
    auto& last = db_.Prepare("SELECT COALESCE(MAX(rank), 0) FROM ladder").Bind();
    last.Step();
    // An empty ladder gives 0 from the query, so the first player gets rank 1.
    const int rank = static_cast<int>(last.Int(0)) + 1;
    db_.Prepare("INSERT INTO ladder(rank, player) VALUES(?, ?)").Bind(rank, player).Run();
    return rank;
}

// Does nothing unless both players have a rank. With a at 3 and b at 7, rank 3 is first given to
// -1, which no player id uses, then rank 7 goes to a and rank 3 to b. The caller's transaction
// keeps the placeholder from outlasting a failure half-way.
void GameStore::SwapLadder(std::int64_t a, std::int64_t b) {
    const auto rankA = LadderRank(a);
    const auto rankB = LadderRank(b);
    if (!rankA || !rankB) return;
    // The unique player column would clash half-way, so one row steps aside first.
    db_.Prepare("UPDATE ladder SET player = -1 WHERE rank = ?").Bind(*rankA).Run();
    db_.Prepare("UPDATE ladder SET player = ? WHERE rank = ?").Bind(a, *rankB).Run();
    db_.Prepare("UPDATE ladder SET player = ? WHERE rank = ?").Bind(b, *rankA).Run();
}

// Both ends are included. Ranks that nobody holds are left out, so the result can be shorter than
// the range.
std::vector<std::pair<int, std::int64_t>> GameStore::LadderBetween(int first, int last) {
    std::vector<std::pair<int, std::int64_t>> ranks;
    auto& s = db_.Prepare("SELECT rank, player FROM ladder WHERE rank BETWEEN ? AND ? ORDER BY rank").Bind(first, last);
    while (s.Step()) ranks.emplace_back(static_cast<int>(s.Int(0)), s.Int(1));
    return ranks;
}

// The insert is itself the test: the primary key of player and code makes a repeat be ignored,
// leaving 0 changed rows. Other players can still use the same code.
bool GameStore::UseGiftCode(std::int64_t player, std::string_view code, std::int64_t now) {
    auto& s =
        db_.Prepare("INSERT OR IGNORE INTO gift_uses(player, code, time) VALUES(?, ?, ?)").Bind(player, code, now);
    s.Run();
    return s.Changes() == 1;
}

// A player without a row has been handed none, hence 0.
std::int64_t GameStore::PushTextsSeen(std::int64_t player) {
    auto& s = db_.Prepare("SELECT count FROM push_seen WHERE player = ?").Bind(player);
    return s.Step() ? s.Int(0) : 0;
}

// Stores the total as given and does not add to the old one.
void GameStore::SetPushTextsSeen(std::int64_t player, std::int64_t count) {
    db_.Prepare(
           "INSERT INTO push_seen(player, count) VALUES(?, ?) ON CONFLICT(player) DO UPDATE SET count = excluded.count")
        .Bind(player, count)
        .Run();
}

}  // namespace PELQ
