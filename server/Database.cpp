/*
 * Wraps one SQLite connection with its cached statements, transactions and savepoints, and reports
 * failures as StoreError. SQL text goes through Prepare, which hands out one shared statement for
 * each text, and Bind then resets it for a new run. Transaction and Savepoint guards undo their
 * work unless told to keep it. In write-ahead mode a commit only reaches the log: SyncCommits
 * makes it durable, and FoldLog later moves it into the main file.
 */
#include "server/Database.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

#include "base/Log.h"

namespace PELQ {

// When preparing fails, SQLite leaves the statement null, so nothing leaks although a throwing
// constructor runs no destructor.
Statement::Statement(sqlite3* db, std::string_view sql) : db_(db) {
    if (sqlite3_prepare_v3(db_, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &statement_,
                           nullptr) != SQLITE_OK) {
        Fail(sql);
    }
}

Statement::~Statement() {
    sqlite3_finalize(statement_);
}

// The result of the reset is ignored because it only repeats an error that Step has already
// thrown. Bindings stay in place, whereas Reset clears them too, so that a position left unbound
// reads as NULL and not as the value of an earlier run.
void Statement::Finish() {
    sqlite3_reset(statement_);
}

void Statement::Reset() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
}

void Statement::BindOne(int position, std::int64_t value) {
    if (sqlite3_bind_int64(statement_, position, value) != SQLITE_OK) Fail("binding a number");
}

void Statement::BindOne(int position, std::string_view value) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the caller's text need not outlive the
    // call. A view with a null data pointer binds NULL, not an empty text.
    if (sqlite3_bind_text64(statement_, position, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8) !=
        SQLITE_OK) {
        Fail("binding a text");
    }
}

void Statement::BindOne(int position, Blob value) {
    if (sqlite3_bind_blob64(statement_, position, value.bytes.data(), value.bytes.size(), SQLITE_TRANSIENT) !=
        SQLITE_OK) {
        Fail("binding bytes");
    }
}

void Statement::BindOne(int position, std::nullopt_t) {
    if (sqlite3_bind_null(statement_, position) != SQLITE_OK) Fail("binding null");
}

bool Statement::Step() {
    const int result = sqlite3_step(statement_);
    if (result == SQLITE_ROW) return true;
    if (result == SQLITE_DONE) return false;
    // A busy store ends here too, once the busy timeout has run out.
    Fail(sqlite3_sql(statement_));
}

void Statement::Run() {
    while (Step()) {
    }
}

std::int64_t Statement::Int(int column) const {
    return sqlite3_column_int64(statement_, column);
}

std::string Statement::Text(int column) const {
    // The pointer is fetched before the size, the order SQLite asks for. The size keeps zero bytes
    // inside an encoded record. NULL and an empty value both come back as an empty string; IsNull
    // tells them apart.
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement_, column));
    const int size = sqlite3_column_bytes(statement_, column);
    return bytes ? std::string(bytes, static_cast<std::size_t>(size)) : std::string();
}

bool Statement::IsNull(int column) const {
    return sqlite3_column_type(statement_, column) == SQLITE_NULL;
}

// The id belongs to the connection, not to this statement, so it must be read before another
// insert runs.
std::int64_t Statement::LastInsertId() const {
    return sqlite3_last_insert_rowid(db_);
}

int Statement::Changes() const {
    return sqlite3_changes(db_);
}

void Statement::Fail(std::string_view what) const {
    throw StoreError(fmt::format("store: {} ({})", sqlite3_errmsg(db_), what));
}

// NOMUTEX leaves out SQLite's own locking, so two threads must not use the connection at once.
// SyncCommits can run beside it because it touches only the log's descriptor, which has its own
// mutex.
Database::Database(const std::filesystem::path& file) : logFile_(file.string() + "-wal") {
    if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        // SQLite usually gives a handle even when opening fails. Its message is copied before the
        // close that frees it.
        const std::string why = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        throw StoreError(fmt::format("cannot open the store {}: {}", file.string(), why));
    }
    try {
        Configure();
    } catch (const StoreError& error) {
        // The statements made so far are finalised by their own destructors after this; the handle waits for them.
        sqlite3_close_v2(db_);
        db_ = nullptr;
        throw StoreError(fmt::format("cannot open the store {}: {}", file.string(), error.what()));
    }
}

void Database::Configure() {
    // Set first, so that the statements below also wait up to five seconds for another
    // connection's lock.
    sqlite3_busy_timeout(db_, 5000);
    // A transaction changes a few rows in many places; small pages keep the log that it writes small.
    Execute("PRAGMA page_size=1024; PRAGMA foreign_keys=ON;");
    auto& mode = Prepare("PRAGMA journal_mode=WAL").Bind();
    writeAhead_ = mode.Step() && mode.Text(0) == "wal";
    mode.Finish();
    // Normal syncing in write-ahead mode leaves the commits' syncs to SyncCommits and keeps those of the folds. A
    // file system that cannot hold the log keeps the rollback journal, whose every commit is synced.
    Execute(writeAhead_ ? "PRAGMA synchronous=NORMAL;" : "PRAGMA synchronous=FULL;");
    // Counting the log's pages takes the place of the fold that would otherwise run inside the commit.
    sqlite3_wal_hook(
        db_,
        [](void* self, sqlite3*, const char*, int pages) {
            static_cast<Database*>(self)->logPages_.store(pages, std::memory_order_relaxed);
            return SQLITE_OK;
        },
        this);
}

// A passive fold waits for no reader or writer and moves what it can. If a reader's old snapshot
// holds it at 80 of 120 pages, the result is false and a later call can go on.
bool Database::FoldLog() {
    if (!writeAhead_) return true;
    int logged = 0;
    int folded = 0;
    const int result = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, &logged, &folded);
    if (result == SQLITE_BUSY) return false;
    if (result != SQLITE_OK) throw StoreError(fmt::format("store: cannot fold the log: {}", sqlite3_errmsg(db_)));
    return logged == folded;
}

Database::~Database() {
    // Statements go first, because sqlite3_close refuses to close a connection that still has any.
    statements_.clear();
    sqlite3_close(db_);
    if (logDescriptor_ >= 0) close(logDescriptor_);
}

void Database::SyncCommits() {
    // Without the write-ahead log, each commit has been synced already.
    if (!writeAhead_) return;
    int descriptor = -1;
    {
        // The lock covers only the opening, so that one descriptor is made and a slow sync holds
        // up no other thread. A failed open leaves -1, and the next call tries again.
        const std::lock_guard lock(logMutex_);
        if (logDescriptor_ < 0) logDescriptor_ = open(logFile_.c_str(), O_RDONLY | O_CLOEXEC);
        descriptor = logDescriptor_;
    }
    // Syncing any descriptor of the log syncs all that the connection has written to it. The log lives as long as
    // the connection, which folds it back into the file but neither moves nor deletes it.
    if (descriptor < 0 || fdatasync(descriptor) != 0) {
        throw StoreError(fmt::format("store: cannot sync {}: {}", logFile_.string(), std::strerror(errno)));
    }
}

// The reference stays good as the map grows, since the map holds pointers. Binding the same text
// again while its rows are still being read restarts that read, so nested loops need different
// texts.
Statement& Database::Prepare(std::string_view sql) {
    auto found = statements_.find(std::string(sql));
    if (found != statements_.end()) return *found->second;
    auto statement = std::make_unique<Statement>(db_, sql);
    auto& kept = *statement;
    statements_.emplace(std::string(sql), std::move(statement));
    return kept;
}

void Database::Execute(std::string_view sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, std::string(sql).c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string why = error ? error : sqlite3_errmsg(db_);
        sqlite3_free(error);
        throw StoreError("store: " + why);
    }
}

void Database::Begin() {
    // IMMEDIATE takes the write lock at the start, so a rival writer is met here and not halfway
    // through the work.
    Prepare("BEGIN IMMEDIATE").Bind().Run();
}

void Database::Commit() {
    FinishReads();
    Prepare("COMMIT").Bind().Run();
}

void Database::Rollback() {
    FinishReads();
    // Autocommit is back on when SQLite has already rolled back by itself; a ROLLBACK would then
    // fail.
    if (!sqlite3_get_autocommit(db_)) Prepare("ROLLBACK").Bind().Run();
}

void Database::FinishReads() {
    for (auto& [sql, statement] : statements_) statement->Finish();
}

bool Database::InTransaction() const {
    return sqlite3_get_autocommit(db_) == 0;
}

void Database::Mark() {
    // Nested marks share this name and SQLite picks the newest, so pieces must end in the reverse
    // of the order they began.
    Prepare("SAVEPOINT piece").Bind().Run();
}

void Database::Keep() {
    Prepare("RELEASE piece").Bind().Run();
}

void Database::Undo() {
    Prepare("ROLLBACK TO piece").Bind().Run();
    // ROLLBACK TO undoes the writes but leaves the savepoint open; releasing it removes it.
    Keep();
}

Savepoint::~Savepoint() {
    if (done_) return;
    // A destructor must not throw, least of all while another exception unwinds, so the failure is
    // logged.
    try {
        db_.Undo();
    } catch (const StoreError& error) {
        base::LogError(error.what());
    }
}

void Savepoint::Keep() {
    db_.Keep();
    done_ = true;
}

Transaction::~Transaction() {
    if (done_) return;
    try {
        db_.Rollback();
    } catch (const StoreError& error) {
        base::LogError(error.what());
    }
}

void Transaction::Commit() {
    db_.Commit();
    // Set only after the commit succeeds, so a failed one is still rolled back by the destructor.
    done_ = true;
}

}  // namespace PELQ
