/*
 * Adapts the engine's web client to the resource downloads' interface. Get wraps an asynchronous
 * request that the caller watches through Done and Error, while Head and GetRange block the
 * calling thread and report a bad status by throwing std::runtime_error. Failure words the errors
 * of the first two, and GetRange builds its own.
 */
#include "startup/wiring/EngineWebClient.h"

#include <stdexcept>

#include "engine/web/BlockingHttp.h"
#include "engine/web/WebClient.h"

namespace PELQ {
namespace {

/// What went wrong with an answer, or nothing when it is a 2xx one.
std::optional<std::string> Failure(const engine::WebResponse& response) {
    // Tested first, so a request that got no answer reports its own error text and not an HTTP
    // status. An answered 404 gives "HTTP 404".
    if (!response.Answered()) return response.error;
    if (!response.Ok()) return "HTTP " + std::to_string(response.status);
    return std::nullopt;
}

class Download final : public WebDownload {
public:
    explicit Download(std::shared_ptr<engine::WebRequest> request) : request_(std::move(request)) {}
    // Dropping the handle early cancels the transfer, because the request is shared and may be
    // held elsewhere too.
    ~Download() override {
        if (!request_->Done()) request_->Cancel();
    }
    bool Done() const override { return request_->Done(); }
    // An empty result before Done means only that nothing is known yet, so test Done before taking
    // it as success.
    std::optional<std::string> Error() const override {
        return request_->Done() ? Failure(request_->Response()) : std::nullopt;
    }
    std::int64_t BytesReceived() const override { return request_->BytesReceived(); }
    const std::string& Body() const override { return request_->Response().body; }

private:
    std::shared_ptr<engine::WebRequest> request_;
};

class Stream final : public WebBodyStream {
public:
    explicit Stream(std::unique_ptr<engine::http::BodyStream> body) : body_(std::move(body)) {}
    int Status() const override { return body_->Status(); }
    std::size_t Read(std::span<char> buffer) override { return body_->Read(buffer); }

private:
    std::unique_ptr<engine::http::BodyStream> body_;
};

engine::http::Timeouts ReadWriteTimeout(int timeoutMillis, bool whole) {
    // Dividing by 1000.0 keeps fractions: 1500 ms becomes 1.5 s. Head applies that to the whole
    // request as well; a ranged read passes whole as false and limits only stalls, so a large body
    // is not held to the same total.
    const double seconds = timeoutMillis / 1000.0;
    return {.stallSeconds = seconds, .totalSeconds = whole ? seconds : 0};
}

}  // namespace

std::unique_ptr<WebDownload> EngineWebClient::Get(const std::string& url) {
    return std::make_unique<Download>(web_.Get(url));
}

std::optional<std::int64_t> EngineWebClient::Head(const std::string& url, int timeoutMillis) {
    const engine::WebResponse response = engine::http::Head(url, ReadWriteTimeout(timeoutMillis, true));
    if (const auto failure = Failure(response)) throw std::runtime_error(*failure);
    // A negative length means the server named none. Zero is passed on as a real length.
    if (response.contentLength < 0) return std::nullopt;
    return response.contentLength;
}

// A plain 200 passes as well as a 206, and its body then starts at byte 0 and not at from, so the
// caller must check Status before appending.
std::unique_ptr<WebBodyStream> EngineWebClient::GetRange(const std::string& url, std::int64_t from, int timeoutMillis) {
    auto body = engine::http::BodyStream::OpenRange(url, from, ReadWriteTimeout(timeoutMillis, false));
    // An error page is no part of the file.
    if (body->Status() < 200 || body->Status() >= 300) {
        throw std::runtime_error("HTTP " + std::to_string(body->Status()));
    }
    return std::make_unique<Stream>(std::move(body));
}

}  // namespace PELQ
