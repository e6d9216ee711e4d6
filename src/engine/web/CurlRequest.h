#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <curl/curl.h>

#include "engine/web/WebResponse.h"

namespace engine::detail {

/// The settings that every request shares, whichever interface started it.
struct RequestSettings {
    std::string method = "GET";
    std::string url;
    std::string body;
    HttpHeaders headers;
    /// The first byte wanted, for a ranged GET; 0 asks for all.
    std::int64_t rangeFrom = 0;
    /// Fails a request that moves no byte for this long. 0 never does.
    double stallSeconds = 30;
    /// Fails a request that takes longer than this in all. 0 never does.
    double totalSeconds = 0;
    /// Stops the request as soon as it is raised, from any thread; none when empty.
    const std::atomic<bool>* cancelled = nullptr;
};

/// One libcurl transfer and everything that must outlive it: the body, the header list and the answer so far.
class CurlRequest {
public:
    /// Takes each piece of the body as it arrives; false stops the transfer.
    using ChunkSink = std::function<bool(std::string_view)>;

    /// Nothing when the address is not an http or https one; `why` then says so. With `reused`, the request runs on
    /// that handle, set afresh, and keeps the connection that the handle's last request left open; the handle stays
    /// the caller's.
    static std::unique_ptr<CurlRequest> Make(RequestSettings settings, ChunkSink sink, std::string& why,
                                             CURL* reused = nullptr);
    ~CurlRequest();
    CurlRequest(const CurlRequest&) = delete;
    CurlRequest& operator=(const CurlRequest&) = delete;

    CURL* Handle() const { return handle_; }
    std::int64_t BytesReceived() const { return received_; }
    /// The response once libcurl has finished with `result`.
    WebResponse Finish(CURLcode result);

private:
    CurlRequest() = default;
    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* self);
    static int OnProgress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t);

    RequestSettings settings_;
    ChunkSink sink_;
    CURL* handle_ = nullptr;
    bool ownsHandle_ = true;
    curl_slist* headers_ = nullptr;
    std::string body_;
    std::int64_t received_ = 0;
    bool stoppedBySink_ = false;
    char error_[CURL_ERROR_SIZE] = {};
};

/// Sets libcurl up for the process; safe to call on any thread, any number of times.
void InitialiseCurl();

}  // namespace engine::detail
