#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/schema/Records.pb.h"
#include "server/Database.h"
#include "server/LogFolder.h"
#include "server/RecordKinds.h"

namespace PELQ {

/// An account and its last login.
struct AccountRow {
    std::int64_t id = 0;
    std::string name;
    /// The account login key of the last login, and the zone and time of that login.
    std::string loginKey;
    int loginZone = 0;
    std::int64_t loginTime = 0;
    /// The last login has not yet been followed by a begin-game request.
    bool beginPending = false;
    std::int64_t createTime = 0;
};

/// A player of one account in one zone, with the player key of its current session.
struct PlayerRow {
    std::int64_t id = 0;
    std::int64_t account = 0;
    int zone = 0;
    std::string playerKey;
    pb::PBInstPlayer record;
};

/// The server's lasting state in one SQLite file: accounts, players and their records, and the bookkeeping that lets
/// a resent request be told from a new one. Every record is stored whole, as encoded; the columns beside it only file
/// it for look-ups. Record ids come from one sequence that never gives an id twice, so an id always names one record of
/// one player. All calls run inside the caller's transaction.
class GameStore {
public:
    /// A store that reads only, on a connection of its own, answers beside the one writer without waiting for it.
    enum class Access { Write, Read };
    explicit GameStore(const std::filesystem::path& file, Access access = Access::Write);

    Database& Db() { return db_; }

    std::optional<std::string> Meta(std::string_view key);
    void SetMeta(std::string_view key, std::string_view value);

    std::optional<AccountRow> FindAccount(std::int64_t id);
    std::optional<AccountRow> FindAccountByName(std::string_view name);
    std::int64_t CreateAccount(std::string_view name, std::int64_t now);
    /// Notes a login, from the peer address that sent it, as the one whose begin-game is pending.
    void SaveLogin(std::int64_t account, std::string_view loginKey, int zone, std::int64_t now, std::string_view peer);
    void EndBeginPending(std::int64_t account);
    /// The peer address of the account's last login.
    std::string LoginPeer(std::int64_t account);

    std::optional<PlayerRow> FindPlayer(std::int64_t id);
    std::optional<PlayerRow> FindPlayerOf(std::int64_t account, int zone);
    /// Files a new player and gives its record its id.
    std::int64_t CreatePlayer(std::int64_t account, int zone, std::string_view playerKey, pb::PBInstPlayer& record);
    void SavePlayer(const pb::PBInstPlayer& record);
    void SetPlayerKey(std::int64_t player, std::string_view playerKey);
    /// Ids of every player, robots included, in the order they were made.
    std::vector<std::int64_t> PlayerIds();

    /// A new change number. Every record written by one request carries its request's number as its version.
    std::int64_t NewChange(std::int64_t player, std::int64_t now);

    /// The records that a player holds.
    std::int64_t RecordCount(std::int64_t player);
    /// The player that owns a record, or nothing when no record has that id.
    std::optional<std::int64_t> OwnerOfRecord(std::int64_t recordId);

    template <class Record>
    std::optional<Record> Find(std::int64_t player, std::int64_t id) {
        return Decode<Record>(FindBody(player, RecordTraits<Record>::kind, id));
    }
    template <class Record>
    std::optional<Record> FindByKey(std::int64_t player, std::string_view key) {
        return Decode<Record>(FindBodyByKey(player, RecordTraits<Record>::kind, key));
    }
    template <class Record>
    std::vector<Record> All(std::int64_t player) {
        return DecodeAll<Record>(Bodies(player, RecordTraits<Record>::kind, std::nullopt));
    }
    template <class Record>
    std::vector<Record> ByOwner(std::int64_t player, std::int64_t owner) {
        return DecodeAll<Record>(Bodies(player, RecordTraits<Record>::kind, owner));
    }
    /// Files a new record: it gets its id, owner and version here.
    template <class Record>
    void Insert(std::int64_t player, Record& record, std::int64_t change) {
        record.set_playeruid(player);
        record.set_version(std::to_string(change));
        record.set_id(NewRecordId());
        InsertRow(record.id(), player, RecordTraits<Record>::kind, RecordTraits<Record>::Key(record),
                  RecordTraits<Record>::Owner(record), record.SerializeAsString());
    }
    /// Replaces a record of this player, noting which change replaced the version it held. The record carries the
    /// version it was read at, as every record read from the store or merged with a stored one does.
    template <class Record>
    void Update(std::int64_t player, Record& record, std::int64_t change) {
        record.set_playeruid(player);
        NoteReplaced(player, record.id(), record.version(), change);
        record.set_version(std::to_string(change));
        UpdateRow(record.id(), RecordTraits<Record>::Key(record), RecordTraits<Record>::Owner(record),
                  record.SerializeAsString());
    }
    void Delete(std::int64_t recordId);

    /// Mails not yet handed to the client since they were made, and marking them handed.
    std::vector<pb::PBInstMail> UndeliveredMails(std::int64_t player);
    void MarkMailsDelivered(std::int64_t player);

    /// Payment orders; ids are never given twice.
    struct OrderRow {
        std::int64_t id = 0;
        std::int64_t player = 0;
        std::string item;
    };
    std::int64_t CreateOrder(std::int64_t player, std::string_view item, std::int64_t now);
    std::optional<OrderRow> FindOrder(std::int64_t id);

    /// Chat lines, newest last. A line is filed under its sender, its addressee (private lines) and its sect (sect
    /// lines); the pair of sender and send time is unique, so a sender's second line in one millisecond moves on.
    struct ChatLine {
        int type = 0;
        std::int64_t sender = 0;
        std::int64_t target = 0;
        std::int64_t sect = 0;
        std::int64_t sendTime = 0;
        std::string body;
    };
    /// Files the line and gives the send time it was filed under.
    std::int64_t AddChatLine(ChatLine line, int keep);
    void SetChatBody(std::int64_t sender, std::int64_t sendTime, std::string_view body);
    /// The last `count` lines of a type that `reader` may see: all world lines, its own private lines, its sect's.
    std::vector<std::string> ChatLines(int type, std::int64_t reader, std::int64_t sect, int count);

    /// The PvP ladder: one rank a player, from 1 at the top.
    std::optional<int> LadderRank(std::int64_t player);
    /// Puts the player at the bottom and gives its rank.
    int JoinLadder(std::int64_t player);
    void SwapLadder(std::int64_t a, std::int64_t b);
    /// The ranks from `first` to `last` with their players.
    std::vector<std::pair<int, std::int64_t>> LadderBetween(int first, int last);

    /// Notes a player's use of a gift code; false when the player has used it before.
    bool UseGiftCode(std::int64_t player, std::string_view code, std::int64_t now);
    /// How many of the configured push texts the player has been handed.
    std::int64_t PushTextsSeen(std::int64_t player);
    void SetPushTextsSeen(std::int64_t player, std::int64_t count);

    /// The changes that wrote a record after the client last saw it at `version`, in order: none when the version is
    /// current or unknown.
    std::vector<std::int64_t> ChangesSince(std::int64_t recordId, std::int64_t version);
    /// Pieces of equipment that a change handed out, and handing one over to a later change.
    struct DeliveredPiece {
        std::int64_t equip = 0;
        std::string equipId;
        std::int64_t change = 0;
    };
    std::vector<DeliveredPiece> DeliveredBy(std::int64_t player, const std::vector<std::int64_t>& changes);
    void NoteDelivered(std::int64_t player, std::int64_t change, std::int64_t equip, std::string_view equipId);
    /// Forgets the bookkeeping of all but the player's latest changes.
    void ForgetOldChanges(std::int64_t player);
    /// The answer to the player's last applied sync, when that sync's body had this digest; and noting a sync as
    /// the last applied one.
    std::optional<std::string> LastSyncAnswer(std::int64_t player, std::string_view digest);
    void SaveLastSync(std::int64_t player, std::string_view digest, std::string_view answer);

private:
    void CreateSchema();
    std::optional<std::string> FindBody(std::int64_t player, RecordKind kind, std::int64_t id);
    std::optional<std::string> FindBodyByKey(std::int64_t player, RecordKind kind, std::string_view key);
    std::vector<std::string> Bodies(std::int64_t player, RecordKind kind, std::optional<std::int64_t> owner);
    /// The id of the next new record. Ids run on from the highest that the store has ever given, also past ids of
    /// requests that were rolled back, so that none is given twice.
    std::int64_t NewRecordId();
    void InsertRow(std::int64_t id, std::int64_t player, RecordKind kind, std::string_view key, std::int64_t owner,
                   std::string_view body);
    void UpdateRow(std::int64_t id, std::string_view key, std::int64_t owner, std::string_view body);
    void NoteReplaced(std::int64_t player, std::int64_t recordId, std::string_view version, std::int64_t change);
    std::optional<PlayerRow> ReadPlayer(Statement& statement);

    template <class Record>
    static std::optional<Record> Decode(const std::optional<std::string>& body) {
        if (!body) return std::nullopt;
        Record record;
        if (!record.ParseFromString(*body)) throw StoreError("a stored " + record.GetTypeName() + " does not decode");
        return record;
    }
    template <class Record>
    static std::vector<Record> DecodeAll(const std::vector<std::string>& bodies) {
        std::vector<Record> records;
        records.reserve(bodies.size());
        for (const auto& body : bodies) records.push_back(*Decode<Record>(body));
        return records;
    }

    Database db_;
    std::optional<LogFolder> folder_;
    /// The highest record id given so far, read from the store at the first new record.
    std::optional<std::int64_t> lastRecordId_;
};

}  // namespace PELQ
