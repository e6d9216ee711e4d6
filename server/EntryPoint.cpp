/*
 * Answers posted game requests by checking each one and running its opcode's handler, and turns
 * refusals and faults into error replies. There is no dedicated writer thread: a posting thread
 * queues its job, and whichever finds the writer's turn free runs a batch for itself and others. A
 * batch is run in one transaction, gives up the turn, is synced to disk, and only then are its
 * jobs marked done. `mutex_` guards the queue, the turn and the stop flag, but is let go during
 * store work. Reading opcodes can bypass all this on a second connection, and a background thread
 * folds the log when the writer is idle.
 */
#include "server/EntryPoint.h"

#include <fmt/format.h>

#include "base/Log.h"
#include "protocol/OpDefine.h"
#include "protocol/PacketBundle.h"
#include "protocol/ProtocolError.h"
#include "protocol/ReplyFrame.h"
#include "protocol/schema/ErrorMessage.pb.h"
#include "server/LadderRewards.h"
#include "server/OfflineTime.h"
#include "server/Refusal.h"

namespace PELQ {
namespace {

// Every failed session check gives this one text, so the reply does not tell which part of the
// session was wrong.
const std::string sessionText = "登录已失效，请重新登录";

// An empty stored key matches nothing, not even an empty sent one. Were the slot 4 bytes, a stored
// "abcdef" would match "abcd" but not "abc".
bool SameKey(std::string_view stored, std::string_view sent) {
    // Only the first bytes of a key travel in its header slot.
    return !stored.empty() && stored.substr(0, PacketBundle::keySlotSize) == sent;
}

}  // namespace

EntryPoint::EntryPoint(GameStore& store, const ServerSettings& settings, const ServerRules& rules, base::Clock& clock,
                       GameStore* reader)
    : store_(store), reader_(reader), settings_(settings), rules_(rules), clock_(clock) {
    AddSessionHandlers(handlers_);
    AddSyncHandler(handlers_);
    AddDailyHandlers(handlers_);
    AddMailHandlers(handlers_);
    AddGuideHandlers(handlers_);
    AddPaymentHandlers(handlers_);
    AddChatHandlers(handlers_);
    AddRankHandlers(handlers_);
    AddPvpHandlers(handlers_);
    AddSectBossHandlers(handlers_);
    // Started last, once the handler table is filled. The thread uses the mutex, the queue and the
    // store at once, so these must exist before it.
    quietFolder_ = std::thread([this] { FoldWhenQuiet(); });
}

EntryPoint::~EntryPoint() {
    {
        // Setting the flag under the mutex means the quiet folder either sees it before it waits
        // or is already waiting when the notify comes; without the lock the wake could fall
        // between the two and the join would hang.
        const std::lock_guard lock(mutex_);
        stop_ = true;
    }
    quiet_.notify_one();
    quietFolder_.join();
}

EntryReply EntryPoint::Refuse(int opcode, std::int64_t player, std::string_view code, std::string_view text) {
    base::LogWarning(fmt::format("refused {} of player {}: [{}] {}", OpName(opcode), player, code, text));
    pb::ErrorMessage error;
    error.set_code(std::string(code));
    error.set_msg(std::string(text));
    // Game errors travel with status 200 and an ErrorMessage body; only the clearance and size
    // checks in Post answer with a bare HTTP status.
    return {200, ReplyFrame::Build(OpDefine::ErrorMessage, error)};
}

EntryReply EntryPoint::Post(std::string_view clearance, ByteView body, std::string_view peer,
                            std::string_view announced) {
    if (clearance != settings_.clearance) {
        base::LogWarning("refused a post without the right clearance");
        return {403, {}};
    }
    if (static_cast<std::int64_t>(body.size()) > settings_.maxBodyBytes) {
        base::LogWarning(fmt::format("refused a post of {} bytes", body.size()));
        return {413, {}};
    }
    RequestFrame frame;
    try {
        frame = RequestFrame::Read(body);
    } catch (const ProtocolError& error) {
        // No frame could be read, so there is no opcode or player to log and both are given as 0.
        return Refuse(0, 0, "bad_request", fmt::format("请求无法识别: {}", error.what()));
    }
    if (!handlers_.Find(frame.opcode)) {
        return Refuse(frame.opcode, frame.playerId, "bad_request", "服务器不处理此请求");
    }
    if (reader_ && handlers_.IsReader(frame.opcode)) return RunReading(frame, peer, announced);
    // The job and its frame live on this stack while the queue and a runner on another thread hold
    // pointers to them, so Queue must not return before the job is done.
    Job job{&frame};
    job.peer = peer;
    job.announced = announced;
    Queue(job);
    return std::move(job.reply);
}

void EntryPoint::RunFor(std::int64_t player, const std::function<void(PlayerRequests&)>& work) {
    RequestFrame frame;
    frame.playerId = player;
    Job job{&frame};
    job.work = &work;
    Queue(job);
    // What the work threw comes first: the reply body is only filled when the batch as a whole
    // failed.
    if (job.failure) std::rethrow_exception(job.failure);
    // A batch whose store failed answers every request of it with the error reply.
    if (!job.reply.body.empty()) throw std::runtime_error("the store could not keep the change");
}

Answer EntryPoint::PlayerRequests::Send(int opcode, std::shared_ptr<google::protobuf::MessageLite> body) {
    const auto* handler = entry_.handlers_.Find(opcode);
    if (!handler) throw std::invalid_argument(fmt::format("the server does not answer {}", OpName(opcode)));
    RequestFrame frame;
    frame.opcode = opcode;
    frame.playerId = player_;
    frame.body = std::move(body);
    RequestContext context(entry_.store_, entry_.settings_, entry_.rules_, entry_.clock_, frame, entry_.baseAddress_);
    // The player is loaded anew for each call, so a later Send in the same work sees what an
    // earlier one saved. No session is checked here.
    context.player = entry_.store_.FindPlayer(player_);
    if (!context.player) throw Refusal("bad_request", fmt::format("没有角色 {}", player_));
    Answer answer = (*handler)(context);
    context.SaveChangedPlayer();
    return answer;
}

void EntryPoint::Queue(Job& job) {
    std::unique_lock lock(mutex_);
    waiting_.push_back(&job);
    // Whoever finds nobody running takes the waiting requests, its own among them, and runs them.
    // A request taken into a batch waits until that batch is answered, which its runner does.
    while (!job.done) {
        // A taken job waits even when the turn is free, since its batch may still be syncing. The
        // loop also absorbs spurious wakes.
        if (running_ || job.taken) {
            job.wake.wait(lock);
            continue;
        }
        running_ = true;
        if (store_.Db().LogPages() >= mostLogPages) FoldLog(lock);
        std::vector<Job*> batch;
        // With 100 waiting, 64 go now and 36 stay for the next runner. A newcomer that grabs the
        // turn from the back of a long queue may not be in its own batch; it then goes round the
        // loop again.
        while (!waiting_.empty() && batch.size() < batchSize) {
            batch.push_back(waiting_.front());
            batch.back()->taken = true;
            waiting_.pop_front();
        }
        lock.unlock();
        const bool committed = RunBatch(batch);
        lock.lock();
        // The next batch runs while this one waits for the disk.
        HandOver();
        lock.unlock();
        if (committed) SyncBatch(batch);
        lock.lock();
        // Done is set and notified under the lock because the wake variable is part of the job:
        // once the lock is free, the job's thread may return and destroy it.
        for (auto* done : batch) {
            done->done = true;
            done->wake.notify_one();
        }
    }
}

// The caller must hold `mutex_`, as this changes the turn and looks at the queue.
void EntryPoint::HandOver() {
    running_ = false;
    // Only the first waiting request is woken, to run the next batch; the others wait on.
    if (!waiting_.empty()) {
        waiting_.front()->wake.notify_one();
    } else {
        quiet_.notify_one();
    }
}

void EntryPoint::FoldWhenQuiet() {
    std::unique_lock lock(mutex_);
    while (!stop_) {
        // A fold while nothing runs or waits keeps no request waiting, but for those that arrive meanwhile.
        if (!running_ && waiting_.empty() && store_.Db().LogPages() >= quietFoldPages) {
            // Taking the turn makes requests that arrive during the fold queue up instead of
            // writing beside it.
            running_ = true;
            FoldLog(lock);
            HandOver();
            // The fold let go of the lock: a stop asked for meanwhile woke nobody.
            if (stop_) break;
        }
        quiet_.wait(lock);
    }
}

void EntryPoint::FoldLog(std::unique_lock<std::mutex>& lock) {
    // Released so that arrivals can still join the queue during a slow fold; the caller has it
    // back on return.
    lock.unlock();
    try {
        store_.Db().FoldLog();
    } catch (const StoreError& error) {
        // The log stays as it is, only longer; the next fold tries again.
        base::LogError(error.what());
    }
    lock.lock();
}

bool EntryPoint::RunBatch(const std::vector<Job*>& batch) {
    try {
        Transaction transaction(store_.Db());
        for (auto* job : batch) job->reply = job->work ? RunWork(*job) : RunOne(*job);
        transaction.Commit();
        return true;
    } catch (const std::exception& error) {
        // Nothing of the batch is kept, so none of it may be answered as done.
        base::LogError(fmt::format("the store failed to keep {} requests: {}", batch.size(), error.what()));
        // Replies already built for jobs that succeeded are overwritten too, since their changes
        // went with the transaction.
        RefuseAll(batch);
        return false;
    }
}

void EntryPoint::SyncBatch(const std::vector<Job*>& batch) {
    try {
        store_.Db().SyncCommits();
    } catch (const StoreError& error) {
        // What the disk may not keep is not answered as done.
        base::LogError(fmt::format("the store failed to sync {} requests: {}", batch.size(), error.what()));
        // Only the replies change here; the transaction is already committed, and the next batch
        // may be running.
        RefuseAll(batch);
    }
}

void EntryPoint::RefuseAll(const std::vector<Job*>& batch) {
    for (auto* job : batch) {
        job->reply = Refuse(job->frame->opcode, job->frame->playerId, "server_error", "服务器繁忙，请稍后再试");
    }
}

EntryReply EntryPoint::RunOne(const Job& job) {
    const auto& frame = *job.frame;
    try {
        // Settled before the request's own savepoint opens, so a refusal below does not undo it.
        SettleDay();
        Savepoint savepoint(store_.Db());
        const Answer answer = Run(job);
        // The reply is built before the savepoint is kept, so a failure to build it also drops the
        // request's changes.
        EntryReply reply{200, ReplyFrame::Build(answer.opcode, *answer.message)};
        savepoint.Keep();
        return reply;
    } catch (const Refusal& refusal) {
        return Refuse(frame.opcode, frame.playerId, refusal.Code(), refusal.what());
    } catch (const std::exception& error) {
        // A fault that has cost the whole transaction fails the whole batch.
        if (!store_.Db().InTransaction()) throw;
        base::LogError(fmt::format("{} of player {} failed: {}", OpName(frame.opcode), frame.playerId, error.what()));
        return Refuse(frame.opcode, frame.playerId, "server_error", "服务器繁忙，请稍后再试");
    }
}

EntryReply EntryPoint::RunWork(Job& job) {
    try {
        Savepoint savepoint(store_.Db());
        PlayerRequests requests(*this, job.frame->playerId);
        (*job.work)(requests);
        savepoint.Keep();
    } catch (const std::exception&) {
        if (!store_.Db().InTransaction()) throw;
        // The work may run on another caller's thread, so its exception is stored and rethrown by
        // RunFor in the thread that asked.
        job.failure = std::current_exception();
    }
    return {};
}

void EntryPoint::SettleDay() {
    // Kept whatever becomes of the request that brought it.
    Savepoint settling(store_.Db());
    LadderRewards::SettleIfDue(store_, rules_, clock_);
    settling.Keep();
}

Answer EntryPoint::Run(const Job& job) {
    const auto& frame = *job.frame;
    RequestContext context(store_, settings_, rules_, clock_, frame,
                           job.announced.empty() ? baseAddress_ : std::string(job.announced));
    context.peer = job.peer;
    // A request with a shorter header passes without a session, and its handler starts with no
    // player set in the context.
    if (frame.headerSize == PacketBundle::fullHeaderSize) {
        CheckSession(context);
        if (frame.opcode != OpDefine::CSLastInteration) NoteSeen(context);
    }
    Answer answer = (*handlers_.Find(frame.opcode))(context);
    // Reached only when the handler returns normally; a throw leaves the player's record unsaved.
    context.SaveChangedPlayer();
    return answer;
}

EntryReply EntryPoint::RunReading(const RequestFrame& frame, std::string_view peer, std::string_view announced) {
    const std::lock_guard lock(readerMutex_);
    // Declared after the lock and outside the try, so the reads end on every return path, after
    // the context is gone and before the next reader gets the connection.
    struct ReadsEnd {
        Database& db;
        ~ReadsEnd() { db.FinishReads(); }
    } readsEnd{reader_->Db()};
    try {
        RequestContext context(*reader_, settings_, rules_, clock_, frame,
                               announced.empty() ? baseAddress_ : std::string(announced));
        context.peer = peer;
        if (frame.headerSize == PacketBundle::fullHeaderSize) CheckSession(context);
        const Answer answer = (*handlers_.Find(frame.opcode))(context);
        return {200, ReplyFrame::Build(answer.opcode, *answer.message)};
    } catch (const Refusal& refusal) {
        return Refuse(frame.opcode, frame.playerId, refusal.Code(), refusal.what());
    } catch (const std::exception& error) {
        base::LogError(fmt::format("{} of player {} failed: {}", OpName(frame.opcode), frame.playerId, error.what()));
        return Refuse(frame.opcode, frame.playerId, "server_error", "服务器繁忙，请稍后再试");
    }
}

void EntryPoint::CheckSession(RequestContext& context) {
    const auto& frame = context.frame;
    auto& store = context.store;
    auto player = store.FindPlayer(frame.playerId);
    if (!player || player->zone != frame.serverId || !SameKey(player->playerKey, frame.playerKey)) {
        throw Refusal("", sessionText);
    }
    const auto account = store.FindAccount(player->account);
    if (!account || !SameKey(account->loginKey, frame.accountLoginKey)) throw Refusal("", sessionText);
    // Set only after both the player's and the account's keys have matched, so a handler never
    // sees a player from a failed check.
    context.player = std::move(player);
}

void EntryPoint::NoteSeen(RequestContext& context) {
    OfflineTime::NoteRequest(context.player->record, context.NowMillis());
    // Marking the player changed leaves the write to SaveChangedPlayer in Run, after the handler.
    // If the request is refused, this note is lost with it.
    context.ChangedPlayer();
}

}  // namespace PELQ
