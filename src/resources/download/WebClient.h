#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace PELQ {

/// A GET that starts inside the call that makes it and completes on a later frame, on the main thread.
class WebDownload {
public:
    virtual ~WebDownload() = default;
    virtual bool Done() const = 0;
    /// Set once the request has failed; an HTTP status outside 2xx is a failure.
    virtual std::optional<std::string> Error() const = 0;
    virtual std::int64_t BytesReceived() const = 0;
    /// The whole body, once done without error.
    virtual const std::string& Body() const = 0;
};

/// A response body read in pieces, on whatever thread reads it.
class WebBodyStream {
public:
    virtual ~WebBodyStream() = default;
    virtual int Status() const = 0;
    /// Up to `buffer.size()` bytes; 0 at the end. Throws std::runtime_error on a network error or a time-out.
    virtual std::size_t Read(std::span<char> buffer) = 0;
};

/// What the resource downloads need of the web. The asynchronous form serves the main thread; the blocking forms are
/// safe on any thread and serve the threaded transfer.
class WebClient {
public:
    virtual ~WebClient() = default;
    virtual std::unique_ptr<WebDownload> Get(const std::string& url) = 0;
    /// The content length from a HEAD request; nothing when the answer is not an HTTP response. Throws
    /// std::runtime_error when the request fails.
    virtual std::optional<std::int64_t> Head(const std::string& url, int timeoutMillis) = 0;
    /// A GET of the bytes from `from` to the end. Throws std::runtime_error when the request fails.
    virtual std::unique_ptr<WebBodyStream> GetRange(const std::string& url, std::int64_t from, int timeoutMillis) = 0;
};

/// Percent-encodes a path for an address, keeping "/" and the characters that need no encoding.
std::string EncodeUrlPath(std::string_view path);

}  // namespace PELQ
