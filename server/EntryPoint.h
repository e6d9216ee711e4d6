#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "base/Clock.h"
#include "protocol/Bytes.h"
#include "server/GameStore.h"
#include "server/HandlerTable.h"
#include "server/ServerRules.h"
#include "server/ServerSettings.h"

namespace PELQ {

/// What the HTTP front sends back for one post.
struct EntryReply {
    int status = 200;
    Bytes body;
};

/// The game's entry address: checks the clearance header and the frame, the session of a full header, runs the
/// opcode's handler, and turns every refusal into the error reply. Requests run one at a time, as the store takes one
/// writer. Each stands or falls on its own, and is on disk before it is answered; requests that arrive while others
/// run wait and are then run together, each in a savepoint of one transaction, so that one write to disk answers them
/// all. While a batch waits for the disk, the next one already runs.
class EntryPoint {
public:
    /// Reading handlers are answered from `reader` when there is one, and like the others when not.
    EntryPoint(GameStore& store, const ServerSettings& settings, const ServerRules& rules, base::Clock& clock,
               GameStore* reader = nullptr);
    ~EntryPoint();
    EntryPoint(const EntryPoint&) = delete;
    EntryPoint& operator=(const EntryPoint&) = delete;

    /// This server's base address, announced in the zone list.
    void SetBaseAddress(std::string address) { baseAddress_ = std::move(address); }

    /// Answers one post from `peer`, the sender's address as the front saw it (empty for a post made in process).
    /// `announced` replaces the base address in what this request is told, for a post that came through a proxy.
    EntryReply Post(std::string_view clearance, ByteView body, std::string_view peer = {},
                    std::string_view announced = {});

    /// Requests of this process for one player, made as though the player had sent them in its session, but never
    /// on the wire: the test driver's way to write a player's records as the server makes them.
    class PlayerRequests {
    public:
        PlayerRequests(EntryPoint& entry, std::int64_t player) : entry_(entry), player_(player) {}
        /// Runs the opcode's handler for the player on `body`, a message of the opcode's request class.
        Answer Send(int opcode, std::shared_ptr<google::protobuf::MessageLite> body);
        GameStore& Store() { return entry_.store_; }
        std::int64_t NowMillis() const { return entry_.clock_.UnixMillis(); }

    private:
        EntryPoint& entry_;
        std::int64_t player_;
    };
    /// Runs `work` in the writer's turn, among the posted requests, in a savepoint of its own, and waits until it is
    /// on disk. A refusal or fault in it keeps nothing of it and is thrown here.
    void RunFor(std::int64_t player, const std::function<void(PlayerRequests&)>& work);

    /// The most requests that one commit answers.
    static constexpr std::size_t batchSize = 64;
    /// The store's log is folded back into its file when nothing waits and the log holds this many pages, so that
    /// the next commit starts it again from its beginning. A log that reaches the most is folded before the next
    /// batch even while requests wait.
    static constexpr int quietFoldPages = 1000;
    static constexpr int mostLogPages = 64000;

private:
    struct Job {
        const RequestFrame* frame = nullptr;
        std::string_view peer;
        std::string_view announced;
        EntryReply reply;
        /// In a batch that runs or waits for the disk.
        bool taken = false;
        bool done = false;
        /// Woken when the request is answered, or when it is the first to wait as the writer's turn comes free.
        std::condition_variable wake;
        /// Set for work of this process, which runs in place of a handler, and what it threw.
        const std::function<void(PlayerRequests&)>* work = nullptr;
        std::exception_ptr failure;
    };

    /// Waits for the writer's turn, runs the waiting requests and this one, and returns once it is answered.
    void Queue(Job& job);

    /// Runs the batch in one transaction and commits it; false when nothing of it could be kept.
    bool RunBatch(const std::vector<Job*>& batch);
    /// Waits until the batch's commit is on disk.
    void SyncBatch(const std::vector<Job*>& batch);
    void RefuseAll(const std::vector<Job*>& batch);
    /// Hands the writer's turn on to the first waiting request, or to the quiet folder when none waits.
    void HandOver();
    /// Folds the store's log while the caller holds the writer's turn.
    void FoldLog(std::unique_lock<std::mutex>& lock);
    /// The quiet folder's thread: folds the log whenever requests leave the writer idle with a long log.
    void FoldWhenQuiet();
    EntryReply RunOne(const Job& job);
    /// Runs the work of a job of this process; an empty reply when it is kept.
    EntryReply RunWork(Job& job);
    /// Settles the day before once a new day has begun, ahead of the request.
    void SettleDay();
    Answer Run(const Job& job);
    /// Answers a reading request on the reading connection, outside the writer's turn. It notes no activity of the
    /// sender, which would be a write.
    EntryReply RunReading(const RequestFrame& frame, std::string_view peer, std::string_view announced);
    void CheckSession(RequestContext& context);
    static void NoteSeen(RequestContext& context);
    EntryReply Refuse(int opcode, std::int64_t player, std::string_view code, std::string_view text);

    std::mutex mutex_;
    /// Wakes the quiet folder when the writer's turn comes free and nothing waits.
    std::condition_variable quiet_;
    std::deque<Job*> waiting_;
    bool running_ = false;
    GameStore& store_;
    GameStore* reader_;
    /// The reading connection serves one request at a time.
    std::mutex readerMutex_;
    const ServerSettings& settings_;
    const ServerRules& rules_;
    base::Clock& clock_;
    HandlerTable handlers_;
    std::string baseAddress_ = "http://127.0.0.1/";
    bool stop_ = false;
    std::thread quietFolder_;
};

}  // namespace PELQ
