#include "engine/web/BlockingHttp.h"

#include "engine/web/CurlRequest.h"

namespace engine::http {
namespace {

WebResponse Perform(detail::RequestSettings settings, detail::CurlRequest::ChunkSink sink = {}) {
    std::string why;
    const auto request = detail::CurlRequest::Make(std::move(settings), std::move(sink), why);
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

WebResponse GetRange(const std::string& url, std::int64_t from, const ChunkSink& sink, Timeouts timeouts) {
    return Perform({.method = "GET",
                    .url = url,
                    .rangeFrom = from,
                    .stallSeconds = timeouts.stallSeconds,
                    .totalSeconds = timeouts.totalSeconds},
                   sink);
}

}  // namespace engine::http
