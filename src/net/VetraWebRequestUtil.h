#pragma once

#include <memory>
#include <string>

#include "net/IHTTPUtil.h"

namespace engine {
class WebRequest;
struct WebResponse;
}  // namespace engine

namespace PELQ {

/// The game's poster: posts a frame through the engine's web client, whose completion comes on a later frame on the
/// main thread. A request that has no answer within the request time-out is given up and fails.
class VetraWebRequestUtil : public IHTTPUtil {
public:
    VetraWebRequestUtil() = default;
    ~VetraWebRequestUtil() override;
    VetraWebRequestUtil(const VetraWebRequestUtil&) = delete;
    VetraWebRequestUtil& operator=(const VetraWebRequestUtil&) = delete;

    /// False while a request is in flight, or when the network has no web client.
    bool Send(Bytes data) override;
    void Init(std::string url, HTTPManager* httpmanager) override;
    void CheckOverdue() override;

private:
    void UpdataCompleted(const engine::WebResponse& response);

    HTTPManager* _http = nullptr;
    std::string url;
    bool m_bNeedReceive = false;
    std::shared_ptr<engine::WebRequest> request;
    double deadline_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace PELQ
