#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include <httplib.h>

namespace PELQ {

/// The threads of the HTTP front. Each open connection holds one from its first request until it is closed, so a
/// fixed pool is a fixed number of connections: slow or idle peers would take every thread and lock everybody else
/// out. Threads are instead made as connections need them, up to a generous bound, and kept for the next ones.
class ConnectionThreads final : public httplib::TaskQueue {
public:
    explicit ConnectionThreads(int most) : most_(most) {}
    ~ConnectionThreads() override { shutdown(); }
    ConnectionThreads(const ConnectionThreads&) = delete;
    ConnectionThreads& operator=(const ConnectionThreads&) = delete;

    void enqueue(std::function<void()> job) override;
    /// Runs what is queued, then ends every thread.
    void shutdown() override;

    /// The threads made so far.
    int Made();
    /// The jobs that found no thread free and none to be made, and waited in the queue.
    int Waited();

private:
    void Work();

    const int most_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::thread> threads_;
    int idle_ = 0;
    int waited_ = 0;
    bool stop_ = false;
};

}  // namespace PELQ
