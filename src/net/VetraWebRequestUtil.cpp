/*
 * Posts one frame at a time and reports its outcome exactly once to the HTTPManager given to Init.
 * Send stores the request and its deadline, then either the web client's completion or
 * CheckOverdue clears the request and passes a response to UpdataCompleted. Init has to come
 * before Send, which posts to the stored url.
 */
#include "net/VetraWebRequestUtil.h"

#include <fmt/format.h>

#include "base/Clock.h"
#include "base/Log.h"
#include "engine/web/WebClient.h"
#include "net/HTTPManager.h"
#include "net/NetEngine.h"
#include "net/NetSettings.h"

namespace PELQ {

VetraWebRequestUtil::~VetraWebRequestUtil() {
    *alive_ = false;
    if (request) request->Cancel();
}

void VetraWebRequestUtil::Init(std::string address, HTTPManager* httpmanager) {
    url = std::move(address);
    _http = httpmanager;
}

bool VetraWebRequestUtil::Send(Bytes data) {
    if (request) return false;
    request = NetEngine::PostWithGameHeaders(url, std::string(data.begin(), data.end()));
    if (!request) return false;
    m_bNeedReceive = true;
    deadline_ = NetEngine::Clock().Seconds() + NetSettings::requestTimeoutSeconds;
    const std::shared_ptr<bool> alive = alive_;
    request->OnDone(
        [this](const engine::WebResponse& response) {
            // Cleared before the report, because Send refuses while a request is held and
            // SessionCompleted may lead to the next Send.
            request.reset();
            UpdataCompleted(response);
        },
        [alive] { return *alive; });
    return true;
}

void VetraWebRequestUtil::CheckOverdue() {
    if (!request || NetEngine::Clock().Seconds() < deadline_) return;
    const std::shared_ptr<engine::WebRequest> overdue = std::move(request);
    overdue->Cancel();
    engine::WebResponse response;
    response.error = fmt::format("no answer within {} s", NetSettings::requestTimeoutSeconds);
    UpdataCompleted(response);
}

void VetraWebRequestUtil::UpdataCompleted(const engine::WebResponse& response) {
    if (!m_bNeedReceive) return;
    // Lowered before the report, so a Send made from inside SessionCompleted can raise it again
    // for its own answer.
    m_bNeedReceive = false;
    if (!_http) return;
    if (response.Answered() && response.status == 200) {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(response.body.data());
        _http->SessionCompleted(true, ByteView(bytes, response.body.size()));
        return;
    }
    base::LogError(response.Answered()
                       ? fmt::format("UpdataCompleted error: {}", response.status)
                       : fmt::format("UpdataCompleted error: {} ({})", response.status, response.error));
    _http->SessionCompleted(false, {});
}

}  // namespace PELQ
