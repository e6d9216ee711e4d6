#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "engine/web/BlockingHttp.h"
#include "net/IHTTPUtil.h"

namespace PELQ {

/// The threaded web client's limits: 30 s for the whole request and 30 s for each read or write.
struct ShortWebClient {
    static constexpr engine::http::Timeouts timeouts{30, 30};
};

/// A web client whose one time-out, in seconds, bounds both the whole request and each read or write; 10 by default,
/// and zero or less sets 10 again.
class HttpWebClient {
public:
    double Timeout() const { return _timeOut; }
    void SetTimeout(double seconds) { _timeOut = seconds <= 0 ? 10 : seconds; }
    engine::http::Timeouts Timeouts() const { return {_timeOut, _timeOut}; }

private:
    double _timeOut = 10;
};

/// The load-test robots' poster: its web client posts each frame on a thread of its own, over one connection that it
/// keeps alive from request to request, and completes on that thread. A channel dropped meanwhile is never reached:
/// the poster ends the request under way and waits for its thread.
class HttpUtil : public IHTTPUtil {
public:
    HttpUtil();
    ~HttpUtil() override;
    HttpUtil(const HttpUtil&) = delete;
    HttpUtil& operator=(const HttpUtil&) = delete;

    /// False while the previous request is still running.
    bool Send(Bytes data) override;
    void Init(std::string url, HTTPManager* httpmanager) override;
    /// How long the last completed request took, from its send to its completion.
    std::chrono::steady_clock::duration LastRoundTrip() const;

    struct Shared;

private:
    void Post();

    std::shared_ptr<Shared> shared_;
    std::thread postingThread_;
};

}  // namespace PELQ
