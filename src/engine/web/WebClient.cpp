/*
 * Runs HTTP transfers side by side on one curl multi handle and hands out their answers from Poll.
 * Start places a new request in running_, or straight in finished_ when its transfer could not be
 * made. Poll moves ended transfers from running_ to finished_ and then calls Complete, which marks
 * the request done and runs its waiting handlers. A request owns its transfer, while the client
 * owns the multi handle, so a transfer is taken out of the multi handle before it is reset.
 */
#include "engine/web/WebClient.h"

#include <algorithm>
#include <exception>

#include "base/Log.h"
#include "engine/web/CurlRequest.h"

namespace engine {
namespace {

// The header holds the handle as void*, so whoever includes it needs no curl header.
CURLM* Multi(void* multi) {
    return static_cast<CURLM*>(multi);
}

}  // namespace

// While the transfer exists it does the counting; once Poll has reset it, the size of the stored
// body takes over.
std::int64_t WebRequest::BytesReceived() const {
    return transfer_ ? transfer_->BytesReceived() : static_cast<std::int64_t>(response_.body.size());
}

void WebRequest::OnDone(Handler handler, std::function<bool()> ownerAlive) {
    // Tested before done_, because Cancel sets that too: a handler added after a cancel would
    // otherwise run with the "cancelled" error.
    if (cancelled_) return;
    if (!done_) {
        waiters_.push_back({std::move(handler), std::move(ownerAlive)});
        return;
    }
    if (!ownerAlive || ownerAlive()) handler(response_);
}

void WebRequest::Cancel() {
    // The request can't reach the multi handle, so this just marks it; the transfer stays in place
    // until the next Poll. A request already done keeps its answer, but handlers still to come are
    // not called.
    cancelled_ = true;
    waiters_.clear();
    if (!done_) {
        done_ = true;
        response_ = {};
        response_.error = "cancelled";
    }
}

void WebRequest::Complete(WebResponse response) {
    response_ = std::move(response);
    // Set before the handlers run: one that calls OnDone again is then served at once instead of
    // joining waiters_, which has already been emptied.
    done_ = true;
    // Handlers may add handlers, or drop the last reference to this request: work on a copy.
    const std::vector<Waiter> waiters = std::move(waiters_);
    waiters_.clear();
    for (const Waiter& waiter : waiters) {
        // An earlier handler of this loop may have cancelled the request, which silences the rest.
        if (cancelled_) return;
        try {
            if (!waiter.ownerAlive || waiter.ownerAlive()) waiter.handler(response_);
        } catch (const std::exception& error) {
            base::LogException(error.what(), "a web request's handler");
        } catch (...) {
            base::LogException("an unknown exception", "a web request's handler");
        }
    }
}

WebClient::WebClient(WebClientOptions options) : options_(options) {
    detail::InitialiseCurl();
    multi_ = curl_multi_init();
}

WebClient::~WebClient() {
    // Callers may still share these requests, so just the link to the multi handle is cut; their
    // handlers are not called.
    for (const auto& request : running_) {
        if (request->transfer_) curl_multi_remove_handle(Multi(multi_), request->transfer_->Handle());
    }
    curl_multi_cleanup(Multi(multi_));
}

std::shared_ptr<WebRequest> WebClient::Get(std::string url, HttpHeaders headers) {
    return Start("GET", std::move(url), {}, std::move(headers));
}

std::shared_ptr<WebRequest> WebClient::Head(std::string url, HttpHeaders headers) {
    return Start("HEAD", std::move(url), {}, std::move(headers));
}

std::shared_ptr<WebRequest> WebClient::Post(std::string url, std::string body, HttpHeaders headers) {
    return Start("POST", std::move(url), std::move(body), std::move(headers));
}

std::shared_ptr<WebRequest> WebClient::Start(std::string method, std::string url, std::string body,
                                             HttpHeaders headers) {
    auto request = std::make_shared<WebRequest>();
    std::string why;
    request->transfer_ = detail::CurlRequest::Make({.method = std::move(method),
                                                    .url = std::move(url),
                                                    .body = std::move(body),
                                                    .headers = std::move(headers),
                                                    .stallSeconds = options_.stallSeconds},
                                                   {}, why);
    if (!request->transfer_) {
        base::LogError("web request refused: " + why);
        WebResponse failure;
        failure.error = why;
        request->response_ = failure;
        // The refusal travels through finished_ like an answer, so the caller has time to add a
        // handler before the next Poll reports it.
        finished_.push_back(request);
        return request;
    }
    curl_multi_add_handle(Multi(multi_), request->transfer_->Handle());
    int active = 0;
    // Gets the transfer going now rather than at the next Poll. A transfer that ends right here is
    // still picked up by Poll, which reads the messages.
    curl_multi_perform(Multi(multi_), &active);
    running_.push_back(request);
    return request;
}

void WebClient::Poll() {
    int active = 0;
    if (!running_.empty()) curl_multi_perform(Multi(multi_), &active);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(Multi(multi_), &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        const auto found = std::ranges::find_if(running_, [&](const auto& request) {
            return request->transfer_ && request->transfer_->Handle() == message->easy_handle;
        });
        if (found == running_.end()) continue;
        // Holds the request while the erase drops the reference in running_.
        std::shared_ptr<WebRequest> request = *found;
        running_.erase(found);
        curl_multi_remove_handle(Multi(multi_), message->easy_handle);
        request->response_ = request->transfer_->Finish(message->data.result);
        request->transfer_.reset();
        finished_.push_back(std::move(request));
    }
    // Cancelled requests leave at once; their transfers stop here.
    for (auto it = running_.begin(); it != running_.end();) {
        if ((*it)->cancelled_) {
            curl_multi_remove_handle(Multi(multi_), (*it)->transfer_->Handle());
            (*it)->transfer_.reset();
            it = running_.erase(it);
        } else {
            ++it;
        }
    }
    // A handler may start a request that is refused and lands in finished_. Taking the list out
    // first keeps this loop's vector unchanged and leaves the newcomer for the next Poll.
    const auto finished = std::move(finished_);
    finished_.clear();
    for (const auto& request : finished) {
        // A request can be cancelled after its transfer ended, even by a handler that ran earlier
        // in this loop.
        if (request->cancelled_) continue;
        WebResponse response = request->response_;
        request->Complete(std::move(response));
    }
}

int WebClient::Pending() const {
    // Those in finished_ count as well, since they become done when Poll completes them.
    return static_cast<int>(running_.size() + finished_.size());
}

}  // namespace engine
