/*
 * Posts one frame at a time from a single thread over one connection. `Send` claims the poster
 * with `busy`, starts the thread on first use and leaves the frame in `Shared`; `Post` wakes,
 * sends it with the lock released, and `UpdataCompleted` frees the poster before it reports to the
 * channel. The mutex guards the shared fields except the connection, which is used without it.
 * `Init` must come before the first `Send`, or there is neither an address nor a channel to report
 * to.
 */
#include "net/HttpUtil.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <system_error>

#include <fmt/format.h>

#include "base/Log.h"
#include "net/HTTPManager.h"
#include "net/NetSettings.h"

namespace PELQ {

/// What the posting thread shares with the poster.
struct HttpUtil::Shared {
    std::mutex mutex;
    std::condition_variable wake;
    HTTPManager* _http = nullptr;
    std::string uri;
    bool busy = false;
    // Raised by an accepted send and lowered by its first report, so one request cannot complete
    // twice.
    bool m_bNeedReceive = false;
    /// The frame that the posting thread is to send next.
    std::optional<std::string> frame;
    bool stop = false;
    std::chrono::steady_clock::time_point sentAt;
    std::chrono::steady_clock::duration lastRoundTrip{};
    engine::http::Connection connection;
};

namespace {

// Runs on the posting thread and reports with the mutex held, so the destructor cannot detach the
// channel halfway through. `SessionCompleted` must therefore not call back into this poster on the
// same thread, as the mutex is not recursive.
void UpdataCompleted(HttpUtil::Shared& shared, const engine::WebResponse& response) {
    const std::lock_guard lock(shared.mutex);
    // Free before the channel hears of it, so that a handler run on the channel's next tick may send again.
    shared.busy = false;
    shared.lastRoundTrip = std::chrono::steady_clock::now() - shared.sentAt;
    if (!shared._http || !shared.m_bNeedReceive) return;
    shared.m_bNeedReceive = false;
    if (!response.Answered() || response.status != 200) {
        shared._http->SessionCompleted(false, {});
        base::LogError(response.Answered() ? fmt::format("UpdataCompleted error: {}", response.status)
                                           : "UpdataCompleted error: " + response.error);
        return;
    }
    // An empty answer completes too, as a frame that is too short: every accepted send gets its completion.
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(response.body.data());
    // The view points into `response.body` and is valid only during this call.
    shared._http->SessionCompleted(true, ByteView(bytes, response.body.size()));
}

}  // namespace

HttpUtil::HttpUtil() : shared_(std::make_shared<Shared>()) {}

HttpUtil::~HttpUtil() {
    {
        const std::lock_guard lock(shared_->mutex);
        shared_->_http = nullptr;
        shared_->stop = true;
    }
    shared_->wake.notify_all();
    // Ends a post that is still blocking, so that the join below need not sit out its time limits.
    shared_->connection.Cancel();
    if (postingThread_.joinable()) postingThread_.join();
}

void HttpUtil::Post() {
    Shared& shared = *shared_;
    std::unique_lock lock(shared.mutex);
    while (true) {
        // The condition is tested before sleeping, so a frame stored before the thread got here is
        // not missed.
        shared.wake.wait(lock, [&] { return shared.stop || shared.frame; });
        if (shared.stop) return;
        std::string body = std::move(*shared.frame);
        shared.frame.reset();
        // Copied under the lock: an `Init` during the post changes only the address of the next
        // frame.
        const std::string uri = shared.uri;
        lock.unlock();
        const engine::HttpHeaders headers{{"Content-Type", "application/json"}, {"CLEARANCE", NetSettings::clearance}};
        const auto response = shared.connection.Post(uri, std::move(body), headers, ShortWebClient::timeouts);
        UpdataCompleted(shared, response);
        lock.lock();
    }
}

std::chrono::steady_clock::duration HttpUtil::LastRoundTrip() const {
    const std::lock_guard lock(shared_->mutex);
    return shared_->lastRoundTrip;
}

void HttpUtil::Init(std::string url, HTTPManager* httpmanager) {
    const std::lock_guard lock(shared_->mutex);
    shared_->uri = std::move(url);
    shared_->_http = httpmanager;
}

bool HttpUtil::Send(Bytes data) {
    {
        const std::lock_guard lock(shared_->mutex);
        if (shared_->busy) {
            base::LogError("webClient.IsBusy！！！！！！！！ ");
            return false;
        }
        shared_->busy = true;
        shared_->m_bNeedReceive = true;
        shared_->sentAt = std::chrono::steady_clock::now();
    }
    try {
        if (!postingThread_.joinable()) postingThread_ = std::thread([this] { Post(); });
    } catch (const std::system_error& error) {
        const std::lock_guard lock(shared_->mutex);
        // Undoes the claim made above; left set, `busy` would refuse every later send.
        shared_->busy = false;
        shared_->m_bNeedReceive = false;
        base::LogError(std::string("Send: ") + error.what());
        return false;
    }
    {
        const std::lock_guard lock(shared_->mutex);
        shared_->frame = std::string(data.begin(), data.end());
    }
    shared_->wake.notify_all();
    return true;
}

}  // namespace PELQ
