#include "net/HttpUtil.h"

#include <mutex>
#include <system_error>
#include <thread>

#include <fmt/format.h>

#include "base/Log.h"
#include "net/HTTPManager.h"
#include "net/NetSettings.h"

namespace PELQ {

/// What the posting thread shares with the poster; it outlives both.
struct HttpUtil::Shared {
    std::mutex mutex;
    HTTPManager* _http = nullptr;
    std::string uri;
    bool busy = false;
    bool m_bNeedReceive = false;
};

namespace {

void UpdataCompleted(HttpUtil::Shared& shared, const engine::WebResponse& response) {
    const std::lock_guard lock(shared.mutex);
    // Free before the channel hears of it, so that a handler run on the channel's next tick may send again.
    shared.busy = false;
    if (!shared._http || !shared.m_bNeedReceive) return;
    shared.m_bNeedReceive = false;
    if (!response.Answered() || response.status != 200) {
        shared._http->SessionCompleted(false, {});
        base::LogError(response.Answered() ? fmt::format("UpdataCompleted error: {}", response.status)
                                           : "UpdataCompleted error: " + response.error);
        return;
    }
    // An empty answer completes too, as a frame that is too short: every accepted send gets its completion.
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(response.body.data());
    shared._http->SessionCompleted(true, ByteView(bytes, response.body.size()));
}

}  // namespace

HttpUtil::HttpUtil() : shared_(std::make_shared<Shared>()) {}

HttpUtil::~HttpUtil() {
    const std::lock_guard lock(shared_->mutex);
    shared_->_http = nullptr;
}

void HttpUtil::Init(std::string url, HTTPManager* httpmanager) {
    const std::lock_guard lock(shared_->mutex);
    shared_->uri = std::move(url);
    shared_->_http = httpmanager;
}

bool HttpUtil::Send(Bytes data) {
    std::string uri;
    {
        const std::lock_guard lock(shared_->mutex);
        if (shared_->busy) {
            base::LogError("webClient.IsBusy！！！！！！！！ ");
            return false;
        }
        shared_->busy = true;
        shared_->m_bNeedReceive = true;
        uri = shared_->uri;
    }
    const engine::HttpHeaders headers{{"Content-Type", "application/json"}, {"CLEARANCE", NetSettings::clearance}};
    try {
        std::thread([shared = shared_, uri = std::move(uri), headers, body = std::string(data.begin(), data.end())] {
            UpdataCompleted(*shared, engine::http::Post(uri, body, headers, ShortWebClient::timeouts));
        }).detach();
    } catch (const std::system_error& error) {
        const std::lock_guard lock(shared_->mutex);
        shared_->busy = false;
        shared_->m_bNeedReceive = false;
        base::LogError(std::string("Send: ") + error.what());
        return false;
    }
    return true;
}

}  // namespace PELQ
