#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/web/WebResponse.h"

namespace engine {

namespace detail {
class CurlRequest;
}

class WebClient;

/// A request in flight. The client and whoever waits for it share it; it is done once the client's Poll has seen it
/// finish, always on a later call than the one that started it.
class WebRequest {
public:
    using Handler = std::function<void(const WebResponse&)>;

    bool Done() const { return done_; }
    /// The answer, or the reason for none; empty until the request is done.
    const WebResponse& Response() const { return response_; }
    /// Bytes of the body that have arrived so far.
    std::int64_t BytesReceived() const;

    /// Calls `handler` once on the main thread when the request is done, at once when it already is. A handler tied
    /// to an owner is dropped, uncalled, when `ownerAlive` says that the owner has gone.
    void OnDone(Handler handler, std::function<bool()> ownerAlive = {});
    /// Gives the request up: it becomes done with an error, and its handlers are dropped.
    void Cancel();

private:
    friend class WebClient;
    struct Waiter {
        Handler handler;
        std::function<bool()> ownerAlive;
    };

    void Complete(WebResponse response);

    std::unique_ptr<detail::CurlRequest> transfer_;
    std::vector<Waiter> waiters_;
    WebResponse response_;
    bool done_ = false;
    bool cancelled_ = false;
};

struct WebClientOptions {
    /// A request that moves no byte for this long fails.
    double stallSeconds = 30;
};

/// The game's asynchronous web client on libcurl's multi interface. A request starts inside the call that makes it
/// and moves on while the frame runs; Poll, once a frame on the main thread, hands out what has finished. Only http
/// and https addresses are requested; any other fails on the next Poll.
class WebClient {
public:
    explicit WebClient(WebClientOptions options = {});
    ~WebClient();
    WebClient(const WebClient&) = delete;
    WebClient& operator=(const WebClient&) = delete;

    std::shared_ptr<WebRequest> Get(std::string url, HttpHeaders headers = {});
    std::shared_ptr<WebRequest> Head(std::string url, HttpHeaders headers = {});
    /// Posts `body` as it stands, with the given request headers.
    std::shared_ptr<WebRequest> Post(std::string url, std::string body, HttpHeaders headers = {});

    /// Moves every transfer on and calls the handlers of those that finished. An exception that leaves a handler is
    /// logged, and the other handlers still run.
    void Poll();
    /// Requests not yet done.
    int Pending() const;

private:
    std::shared_ptr<WebRequest> Start(std::string method, std::string url, std::string body, HttpHeaders headers);

    WebClientOptions options_;
    void* multi_ = nullptr;
    std::vector<std::shared_ptr<WebRequest>> running_;
    std::vector<std::shared_ptr<WebRequest>> finished_;
};

}  // namespace engine
