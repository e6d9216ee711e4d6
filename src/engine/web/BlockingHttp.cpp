/*
 * Runs HTTP requests that block the calling thread. The one-shot functions and Connection::Post
 * fill in RequestSettings and go through Perform, which reports failure in the response's error;
 * Connection also lends its own handle, so that an open connection carries over. BodyStream
 * instead drives a libcurl multi handle by hand: OpenRange runs it until a status arrives, and
 * Read moves it on only when no unread bytes are left.
 */
#include "engine/web/BlockingHttp.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "engine/web/CurlRequest.h"

namespace engine::http {
namespace {

WebResponse Perform(detail::RequestSettings settings, detail::CurlRequest::ChunkSink sink = {},
                    CURL* reused = nullptr) {
    std::string why;
    // Make can refuse the address or fail to get a handle before anything is sent; its reason
    // becomes the error of an otherwise empty response.
    const auto request = detail::CurlRequest::Make(std::move(settings), std::move(sink), why, reused);
    if (!request) {
        WebResponse failure;
        failure.error = why;
        return failure;
    }
    return request->Finish(curl_easy_perform(request->Handle()));
}

}  // namespace

WebResponse Head(const std::string& url, Timeouts timeouts) {
    return Perform(
        {.method = "HEAD", .url = url, .stallSeconds = timeouts.stallSeconds, .totalSeconds = timeouts.totalSeconds});
}

WebResponse Get(const std::string& url, const HttpHeaders& headers, Timeouts timeouts) {
    return Perform({.method = "GET",
                    .url = url,
                    .headers = headers,
                    .stallSeconds = timeouts.stallSeconds,
                    .totalSeconds = timeouts.totalSeconds});
}

WebResponse Post(const std::string& url, std::string body, const HttpHeaders& headers, Timeouts timeouts) {
    return Perform({.method = "POST",
                    .url = url,
                    .body = std::move(body),
                    .headers = headers,
                    .stallSeconds = timeouts.stallSeconds,
                    .totalSeconds = timeouts.totalSeconds});
}

Connection::Connection() {
    detail::InitialiseCurl();
    handle_ = curl_easy_init();
}

Connection::~Connection() {
    if (handle_) curl_easy_cleanup(static_cast<CURL*>(handle_));
}

WebResponse Connection::Post(const std::string& url, std::string body, const HttpHeaders& headers, Timeouts timeouts) {
    // Nothing lowers cancelled_ again, so later posts are refused here, while the pointer passed
    // below lets the transfer under way notice the flag.
    if (!handle_ || cancelled_) {
        WebResponse failure;
        failure.error = handle_ ? "cancelled: POST " + url : "the web client could not start a request";
        return failure;
    }
    return Perform({.method = "POST",
                    .url = url,
                    .body = std::move(body),
                    .headers = headers,
                    .stallSeconds = timeouts.stallSeconds,
                    .totalSeconds = timeouts.totalSeconds,
                    .cancelled = &cancelled_},
                   {}, static_cast<CURL*>(handle_));
}

// The sink also receives the body that comes with an error status such as 404, since the caller
// learns the status only on return.
WebResponse GetRange(const std::string& url, std::int64_t from, const ChunkSink& sink, Timeouts timeouts) {
    return Perform({.method = "GET",
                    .url = url,
                    .rangeFrom = from,
                    .stallSeconds = timeouts.stallSeconds,
                    .totalSeconds = timeouts.totalSeconds},
                   sink);
}

std::unique_ptr<BodyStream> BodyStream::OpenRange(const std::string& url, std::int64_t from, Timeouts timeouts) {
    std::unique_ptr<BodyStream> stream(new BodyStream());
    // The sink needs the stream's address, so the stream is created first. It lives on the heap
    // and cannot be copied or moved, which keeps self valid throughout the transfer.
    BodyStream* self = stream.get();
    std::string why;
    stream->request_ = detail::CurlRequest::Make(
        {.method = "GET",
         .url = url,
         .rangeFrom = from,
         .stallSeconds = timeouts.stallSeconds,
         .totalSeconds = timeouts.totalSeconds},
        [self](std::string_view piece) {
            self->pending_.append(piece);
            return true;
        },
        why);
    if (!stream->request_) throw std::runtime_error(why);
    stream->multi_ = curl_multi_init();
    curl_multi_add_handle(static_cast<CURLM*>(stream->multi_), stream->request_->Handle());
    while (stream->status_ == 0 && !stream->finished_) stream->Drive();
    // An error after a status has arrived does not throw here: Read reports it once the bytes
    // received before it are used up.
    if (stream->finished_ && !stream->error_.empty() && stream->status_ == 0) throw std::runtime_error(stream->error_);
    return stream;
}

// The easy handle leaves the multi handle before either is freed; request_, which owns it, is
// destroyed only after this body.
BodyStream::~BodyStream() {
    if (multi_) {
        curl_multi_remove_handle(static_cast<CURLM*>(multi_), request_->Handle());
        curl_multi_cleanup(static_cast<CURLM*>(multi_));
    }
}

void BodyStream::Drive() {
    auto* multi = static_cast<CURLM*>(multi_);
    int running = 0;
    curl_multi_perform(multi, &running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        finished_ = true;
        const WebResponse response = request_->Finish(message->data.result);
        error_ = response.error;
        if (response.Answered()) status_ = response.status;
    }
    // The status is taken from the transfer while it still runs, so that OpenRange can return
    // before the body is complete.
    if (status_ == 0 && !finished_) {
        long status = 0;
        curl_easy_getinfo(request_->Handle(), CURLINFO_RESPONSE_CODE, &status);
        status_ = static_cast<int>(status);
    }
    // Waits at most 200 ms, and only with no unread bytes, which would otherwise reach the caller
    // late.
    if (!finished_ && pending_.size() == consumed_ && running > 0) curl_multi_poll(multi, nullptr, 0, 200, nullptr);
}

std::size_t BodyStream::Read(std::span<char> buffer) {
    if (buffer.empty()) return 0;
    while (pending_.size() == consumed_ && !finished_) Drive();
    if (pending_.size() > consumed_) {
        // With 100 unread bytes and a buffer of 64, this call returns 64 and leaves consumed_ at
        // 64; the next returns 36 and empties pending_.
        const std::size_t count = std::min(buffer.size(), pending_.size() - consumed_);
        std::memcpy(buffer.data(), pending_.data() + consumed_, count);
        consumed_ += count;
        if (consumed_ == pending_.size()) {
            pending_.clear();
            consumed_ = 0;
        }
        return count;
    }
    if (!error_.empty()) throw std::runtime_error(error_);
    return 0;
}

}  // namespace engine::http
