#include "server/LogFolder.h"

#include "base/Log.h"
#include "server/Database.h"

namespace PELQ {

LogFolder::LogFolder(std::filesystem::path file) : file_(std::move(file)), thread_([this] { Run(); }) {}

LogFolder::~LogFolder() {
    {
        const std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void LogFolder::Run() {
    try {
        Database db(file_);
        std::unique_lock lock(mutex_);
        while (!wake_.wait_for(lock, period, [this] { return stop_; })) {
            lock.unlock();
            // A passive fold copies what no reader still needs and gives way to the writer; what it leaves waits for
            // the next round.
            db.Execute("PRAGMA wal_checkpoint(PASSIVE)");
            lock.lock();
        }
    } catch (const std::exception& error) {
        // The writer still folds the log itself once it grows long, so the store goes on, only slower.
        base::LogError(std::string("the store's log is no longer folded in the background: ") + error.what());
    }
}

}  // namespace PELQ
