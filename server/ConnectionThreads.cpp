/*
 * Runs queued jobs on threads made on demand and kept for later jobs. Callers and workers share
 * the queue, the counters and the stop flag under one mutex, which a worker gives up while its job
 * runs.
 */
#include "server/ConnectionThreads.h"

namespace PELQ {

void ConnectionThreads::enqueue(std::function<void()> job) {
    const std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
    // Woken idle threads may not have taken their jobs yet: a thread is made when the jobs outnumber them.
    if (static_cast<int>(jobs_.size()) > idle_ && static_cast<int>(threads_.size()) < most_) {
        // The new thread needs no notify, as its wait first checks the queue. With one idle thread
        // and one job still untaken, a second job makes 2 > 1 and gets a thread of its own.
        threads_.emplace_back([this] { Work(); });
    } else {
        if (static_cast<int>(jobs_.size()) > idle_) ++waited_;
        wake_.notify_one();
    }
}

void ConnectionThreads::shutdown() {
    std::vector<std::thread> threads;
    {
        const std::lock_guard lock(mutex_);
        stop_ = true;
        // The threads are joined without the mutex, which they need to finish, and a second call
        // finds none left to join.
        threads.swap(threads_);
    }
    wake_.notify_all();
    for (auto& thread : threads) thread.join();
}

int ConnectionThreads::Made() {
    const std::lock_guard lock(mutex_);
    return static_cast<int>(threads_.size());
}

int ConnectionThreads::Waited() {
    const std::lock_guard lock(mutex_);
    return waited_;
}

void ConnectionThreads::Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        ++idle_;
        wake_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
        --idle_;
        // The wait ends for a job or a stop, so an empty queue here means a stop; jobs still
        // queued are run first.
        if (jobs_.empty()) return;
        auto job = std::move(jobs_.front());
        jobs_.pop_front();
        lock.unlock();
        job();
        lock.lock();
    }
}

}  // namespace PELQ
