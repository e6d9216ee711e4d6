/*
 * Keeps at most one post in flight and reports its end through the completion callback; request_
 * doubles as the busy flag, and alive_ tells a late answer whether its owner still exists.
 */
#include "platform/PayWebRequestUtil.h"

#include "engine/web/WebClient.h"
#include "net/NetEngine.h"

namespace PELQ {

PayWebRequestUtil::~PayWebRequestUtil() {
    *alive_ = false;
    if (request_) request_->Cancel();
}

bool PayWebRequestUtil::Send(const std::string& url, ByteView data) {
    if (request_) return false;
    request_ = NetEngine::PostWithGameHeaders(url, std::string(data.begin(), data.end()));
    if (!request_) return false;
    const std::shared_ptr<bool> alive = alive_;
    request_->OnDone(
        [this](const engine::WebResponse& response) {
            // Cleared first, so that Pending() is already false and the completion callback may
            // start the next post.
            request_.reset();
            UpdataCompleted(response);
        },
        [alive] { return *alive; });
    return true;
}

void PayWebRequestUtil::UpdataCompleted(const engine::WebResponse& response) {
    if (!completed_) return;
    const Completed completed = completed_;
    const bool success = response.Answered() && response.status == 200;
    completed(success, response.Answered() ? response.status : 0, success ? response.body : std::string());
}

}  // namespace PELQ
