#pragma once

#include "resources/download/WebClient.h"

namespace engine {
class WebClient;
}

namespace PELQ {

/// The resource downloads' web over the engine's: its asynchronous client, which whoever owns it polls every frame,
/// and its blocking requests for the threaded transfer.
class EngineWebClient final : public WebClient {
public:
    explicit EngineWebClient(engine::WebClient& web) : web_(web) {}

    std::unique_ptr<WebDownload> Get(const std::string& url) override;
    std::optional<std::int64_t> Head(const std::string& url, int timeoutMillis) override;
    std::unique_ptr<WebBodyStream> GetRange(const std::string& url, std::int64_t from, int timeoutMillis) override;

private:
    engine::WebClient& web_;
};

}  // namespace PELQ
