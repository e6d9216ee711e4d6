#pragma once

#include <functional>
#include <memory>
#include <string>

#include "protocol/Bytes.h"

namespace engine {
class WebRequest;
struct WebResponse;
}  // namespace engine

namespace PELQ {

/// Posts one payment body at a time to an address, with the game channel's fixed request headers, through the
/// engine's web client; the answer comes on a later frame on the main thread.
class PayWebRequestUtil {
public:
    /// The end of a post: whether it was answered with status 200, the status (0 when nothing answered) and the body.
    using Completed = std::function<void(bool success, int status, const std::string& body)>;

    explicit PayWebRequestUtil(Completed completed) : completed_(std::move(completed)) {}
    ~PayWebRequestUtil();
    PayWebRequestUtil(const PayWebRequestUtil&) = delete;
    PayWebRequestUtil& operator=(const PayWebRequestUtil&) = delete;

    /// False while a post is in flight, or when the network has no web client.
    bool Send(const std::string& url, ByteView data);
    bool Pending() const { return request_ != nullptr; }

private:
    void UpdataCompleted(const engine::WebResponse& response);

    Completed completed_;
    std::shared_ptr<engine::WebRequest> request_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace PELQ
