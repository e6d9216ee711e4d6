#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace PELQ {

/// A fault of the store: a file that cannot be opened, a full disk, a broken constraint. The request that met it is
/// rolled back and answered as a failure.
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Bytes stored as they are, such as an encoded record.
struct Blob {
    std::string_view bytes;
};

/// One prepared statement. Values are bound by position and never spliced into the text, so what a player sends can
/// never change what the statement does. A statement is reset when it is bound again.
class Statement {
public:
    Statement(sqlite3* db, std::string_view sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    /// Resets the statement and binds the values from position 1 on.
    template <class... Values>
    Statement& Bind(const Values&... values) {
        Reset();
        int position = 1;
        (BindOne(position++, values), ...);
        return *this;
    }

    /// Steps once: true while a row is there.
    bool Step();
    /// Runs a statement that gives no rows.
    void Run();

    std::int64_t Int(int column) const;
    std::string Text(int column) const;
    bool IsNull(int column) const;

    /// The row id of the last insert on this connection.
    std::int64_t LastInsertId() const;
    /// Rows changed by the last run.
    int Changes() const;

    /// Ends a read that stopped before its last row. A statement left in the middle of its rows keeps its snapshot
    /// of the store open, and while one is open the write-ahead log can never be folded back into the file.
    void Finish();

private:
    void Reset();
    void BindOne(int position, std::int64_t value);
    void BindOne(int position, int value) { BindOne(position, static_cast<std::int64_t>(value)); }
    void BindOne(int position, std::string_view value);
    void BindOne(int position, const std::string& value) { BindOne(position, std::string_view(value)); }
    void BindOne(int position, const char* value) { BindOne(position, std::string_view(value)); }
    void BindOne(int position, std::nullopt_t);
    template <class T>
    void BindOne(int position, const std::optional<T>& value) {
        if (value) {
            BindOne(position, *value);
        } else {
            BindOne(position, std::nullopt);
        }
    }
    void BindOne(int position, Blob value);
    [[noreturn]] void Fail(std::string_view what) const;

    sqlite3* db_;
    sqlite3_stmt* statement_ = nullptr;
};

/// One SQLite connection in write-ahead mode. A commit writes its transaction to the log without waiting for the disk,
/// so that the next transaction can run while the disk catches up; SyncCommits then puts every commit made so far on
/// disk. A commit is whole or absent after any crash, and lasting through a power cut once synced. Statements are
/// prepared once and kept by their text.
class Database {
public:
    explicit Database(const std::filesystem::path& file);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    /// The prepared statement of this text.
    Statement& Prepare(std::string_view sql);
    /// Runs statements of fixed text, such as the schema.
    void Execute(std::string_view sql);

    void Begin();
    void Commit();
    void Rollback();
    /// False once SQLite has itself rolled the open transaction back, as it does after some faults of the disk.
    bool InTransaction() const;
    /// A savepoint inside the open transaction, what it has written kept or undone.
    void Mark();
    void Keep();
    void Undo();

    /// Waits until every transaction committed so far is on disk. Safe on any thread, also while another transaction
    /// runs; throws StoreError when the disk fails.
    void SyncCommits();

    /// Pages in the write-ahead log after the last commit. The connection never folds the log inside a commit;
    /// FoldLog does, between transactions, and the next transaction then starts the log again from its beginning.
    /// Read by the thread that folds while it waits, so it may lag a commit made on another thread.
    int LogPages() const { return logPages_.load(std::memory_order_relaxed); }
    /// Folds what the log holds back into the file and syncs it; false when another connection is folding.
    bool FoldLog();

    /// Ends every read left open, so that a transaction ends with nothing of it held, and a reading connection
    /// keeps no snapshot that would stop the log from being folded.
    void FinishReads();

private:
    /// Sets the connection up once it is open.
    void Configure();

    sqlite3* db_ = nullptr;
    std::unordered_map<std::string, std::unique_ptr<Statement>> statements_;
    bool writeAhead_ = false;
    std::atomic<int> logPages_ = 0;
    /// The write-ahead log, opened for syncing at the first sync, when commits have made it.
    const std::filesystem::path logFile_;
    std::mutex logMutex_;
    int logDescriptor_ = -1;
};

/// Commits at Commit, and rolls back when it goes without having committed.
class Transaction {
public:
    explicit Transaction(Database& db) : db_(db) { db_.Begin(); }
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void Commit();

private:
    Database& db_;
    bool done_ = false;
};

/// One piece of a transaction that stands or falls on its own: undone when it goes without having been kept.
class Savepoint {
public:
    explicit Savepoint(Database& db) : db_(db) { db_.Mark(); }
    ~Savepoint();
    Savepoint(const Savepoint&) = delete;
    Savepoint& operator=(const Savepoint&) = delete;
    void Keep();

private:
    Database& db_;
    bool done_ = false;
};

}  // namespace PELQ
