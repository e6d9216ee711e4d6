/*
 * Prepares a libcurl easy handle from RequestSettings and turns its outcome into a WebResponse.
 * Make sets the options, the caller runs the transfer through Handle, libcurl calls OnBody and
 * OnProgress meanwhile, and Finish takes the result code. The handle keeps pointers into the
 * CurlRequest, such as the post body, the error buffer and the callback data, so the object must
 * outlive the transfer.
 */
#include "engine/web/CurlRequest.h"

#include <cmath>
#include <mutex>

#include "base/Strings.h"
#include "engine/device/DeviceInfo.h"
#include "engine/web/WebAddress.h"

namespace engine::detail {
namespace {

// Rounds up, so that a tiny positive limit such as 0.0004 s becomes 1 ms and not 0, which libcurl
// takes as no limit on the total time.
long Milliseconds(double seconds) {
    return seconds > 0 ? static_cast<long>(std::ceil(seconds * 1000)) : 0L;
}

}  // namespace

void InitialiseCurl() {
    static std::once_flag once;
    // Other threads wait here until the first has finished, so none goes on with a
    // half-initialised library.
    std::call_once(once, [] {
        StartCryptoLibrary();
        curl_global_init(CURL_GLOBAL_DEFAULT);
    });
}

std::unique_ptr<CurlRequest> CurlRequest::Make(RequestSettings settings, ChunkSink sink, std::string& why,
                                               CURL* reused) {
    if (!IsWebAddress(settings.url)) {
        why = "not an http or https address: \"" + settings.url + "\"";
        return nullptr;
    }
    InitialiseCurl();
    std::unique_ptr<CurlRequest> request(new CurlRequest());
    request->settings_ = std::move(settings);
    request->sink_ = std::move(sink);
    if (reused) {
        // A reset handle keeps its open connections, which the next request to the same server takes up.
        curl_easy_reset(reused);
        request->ownsHandle_ = false;
    }
    CURL* handle = request->handle_ = reused ? reused : curl_easy_init();
    if (!handle) {
        why = "the web client could not start a request";
        return nullptr;
    }
    // Options are set from the request's own copy: libcurl does not copy the post body, so its
    // pointer must stay valid after Make returns.
    const RequestSettings& s = request->settings_;
    curl_easy_setopt(handle, CURLOPT_URL, s.url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect may name another scheme, so redirects are limited as well.
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 5L);
    // Signals cannot reach the right thread; name look-ups time out through the threaded resolver instead.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, request->error_);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &CurlRequest::OnBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, request.get());
    curl_easy_setopt(handle, CURLOPT_BUFFERSIZE, 65536L);
    curl_easy_setopt(handle, CURLOPT_ACCEPT_ENCODING, "");
    if (s.stallSeconds > 0) {
        curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(s.stallSeconds));
        curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
        // This option counts whole seconds: 30 gives 30000 / 1000 = 30, while 0.5 gives 0, which
        // would switch the check off and is raised to 1.
        curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, std::max(1L, Milliseconds(s.stallSeconds) / 1000));
    }
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, Milliseconds(s.totalSeconds));
    // libcurl calls the progress function only when NOPROGRESS is 0. OnProgress reads through
    // cancelled, so it is installed only when that pointer is set.
    if (s.cancelled) {
        curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, &CurlRequest::OnProgress);
        curl_easy_setopt(handle, CURLOPT_XFERINFODATA, request.get());
    }

    const std::string method = base::ToLower(s.method);
    if (method == "head") {
        curl_easy_setopt(handle, CURLOPT_NOBODY, 1L);
    } else if (method == "post") {
        curl_easy_setopt(handle, CURLOPT_POST, 1L);
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, s.body.data());
        // With an explicit size the body may contain zero bytes, where libcurl would otherwise
        // stop measuring.
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(s.body.size()));
    } else if (method != "get") {
        curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, s.method.c_str());
    }
    // A rangeFrom of 100 asks for "100-", that byte to the end. libcurl copies the string, so a
    // temporary will do.
    if (s.rangeFrom > 0) curl_easy_setopt(handle, CURLOPT_RANGE, (std::to_string(s.rangeFrom) + "-").c_str());

    bool typed = false;
    for (const auto& [name, value] : s.headers) {
        typed = typed || base::EqualsIgnoringCase(name, "Content-Type");
        request->headers_ = curl_slist_append(request->headers_, (name + ": " + value).c_str());
    }
    // A raw body is not a form, and waiting for "100 Continue" would cost a second on every large post.
    if (method == "post" && !typed) {
        request->headers_ = curl_slist_append(request->headers_, "Content-Type: application/octet-stream");
    }
    // A header name with nothing after the colon makes libcurl leave out its own header of that
    // name.
    request->headers_ = curl_slist_append(request->headers_, "Expect:");
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, request->headers_);
    return request;
}

// A borrowed handle stays open for its owner, but the header list belongs to this request either
// way.
CurlRequest::~CurlRequest() {
    if (handle_ && ownsHandle_) curl_easy_cleanup(handle_);
    curl_slist_free_all(headers_);
}

std::size_t CurlRequest::OnBody(char* data, std::size_t size, std::size_t count, void* self) {
    auto& request = *static_cast<CurlRequest*>(self);
    const std::size_t bytes = size * count;
    request.received_ += static_cast<std::int64_t>(bytes);
    if (request.sink_) {
        if (!request.sink_(std::string_view(data, bytes))) {
            // libcurl reports a mere write error for this; the flag lets Finish tell a stop by the
            // sink from a failure.
            request.stoppedBySink_ = true;
            return CURL_WRITEFUNC_ERROR;
        }
    } else {
        request.body_.append(data, bytes);
    }
    return bytes;
}

int CurlRequest::OnProgress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    // Anything but 0 ends the transfer.
    return static_cast<CurlRequest*>(self)->settings_.cancelled->load() ? 1 : 0;
}

WebResponse CurlRequest::Finish(CURLcode result) {
    WebResponse response;
    long status = 0;
    curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &status);
    curl_off_t length = -1;
    curl_easy_getinfo(handle_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    response.contentLength = length;
    // Moved out, so body_ cannot be relied on afterwards; when a sink took the pieces it is empty.
    response.body = std::move(body_);
    if (stoppedBySink_) {
        response.error = "stopped while receiving " + settings_.url;
    } else if (result == CURLE_ABORTED_BY_CALLBACK) {
        response.error = "cancelled: " + settings_.method + " " + settings_.url;
    } else if (result != CURLE_OK) {
        const std::string detail = error_[0] ? error_ : curl_easy_strerror(result);
        response.error = (result == CURLE_OPERATION_TIMEDOUT ? "timed out: " : "failed: ") + settings_.method + " " +
                         settings_.url + ": " + detail;
    } else {
        response.status = static_cast<int>(status);
    }
    if (!response.Answered()) response.status = 0;
    return response;
}

}  // namespace engine::detail
