#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/web/WebResponse.h"

/// Web requests that wait for their answer, for the threaded file transfer and the load-test robots. They are safe on
/// any thread, and several may run at once. Only http and https addresses are requested.
namespace engine::detail {
class CurlRequest;
}

namespace engine::http {

struct Timeouts {
    /// Fails a request that moves no byte for this long (a read or a write that hangs). 0 never does.
    double stallSeconds = 30;
    /// Fails a request that takes longer than this in all. 0 never does.
    double totalSeconds = 30;
};

/// The status and the Content-Length of the answer to a HEAD request.
WebResponse Head(const std::string& url, Timeouts timeouts = {});
WebResponse Get(const std::string& url, const HttpHeaders& headers = {}, Timeouts timeouts = {});
/// Posts `body` as it stands, with the given request headers.
WebResponse Post(const std::string& url, std::string body, const HttpHeaders& headers = {}, Timeouts timeouts = {});

/// Blocking requests over one connection that each request leaves open for the next, as long as the server keeps it:
/// a client that posts again and again pays for one connection, not one a request. One request at a time.
class Connection {
public:
    Connection();
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    /// Posts `body` as it stands, with the given request headers.
    WebResponse Post(const std::string& url, std::string body, const HttpHeaders& headers = {}, Timeouts timeouts = {});
    /// Fails the request under way, and every later one, at once; safe on any thread.
    void Cancel() { cancelled_ = true; }

private:
    void* handle_ = nullptr;
    std::atomic<bool> cancelled_{false};
};

/// A file may take long in all; what fails its transfer is a pause.
inline constexpr Timeouts kTransferTimeouts{.stallSeconds = 30, .totalSeconds = 0};

/// Takes one piece of a body as it arrives (at most 64 KiB); false stops the transfer.
using ChunkSink = std::function<bool(std::string_view)>;
/// A GET of the bytes from `from` to the end, handed to `sink` piece by piece; the response has no body. A server that
/// cannot send a part answers 200 with the whole file, and a part comes with 206.
WebResponse GetRange(const std::string& url, std::int64_t from, const ChunkSink& sink,
                     Timeouts timeouts = kTransferTimeouts);

/// The body of a GET, read by the caller at its own pace. One thread at a time.
class BodyStream {
public:
    /// A GET of the bytes from `from` to the end, open once the answer's status has arrived. Throws
    /// std::runtime_error when no answer comes.
    static std::unique_ptr<BodyStream> OpenRange(const std::string& url, std::int64_t from,
                                                 Timeouts timeouts = kTransferTimeouts);
    ~BodyStream();
    BodyStream(const BodyStream&) = delete;
    BodyStream& operator=(const BodyStream&) = delete;

    int Status() const { return status_; }
    /// Up to `buffer.size()` bytes, waiting for at least one; 0 at the end. Throws std::runtime_error on a network
    /// error or a time-out.
    std::size_t Read(std::span<char> buffer);

private:
    BodyStream() = default;
    /// Moves the transfer on once, waiting a little for the network when nothing is ready.
    void Drive();

    std::unique_ptr<detail::CurlRequest> request_;
    void* multi_ = nullptr;
    std::string pending_;
    std::size_t consumed_ = 0;
    int status_ = 0;
    bool finished_ = false;
    std::string error_;
};

}  // namespace engine::http
