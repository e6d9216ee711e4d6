#include "net/NetEngine.h"

#include <stdexcept>

#include "base/Clock.h"
#include "base/Log.h"
#include "engine/web/WebClient.h"
#include "net/NetSettings.h"

namespace PELQ {

engine::Scene& NetEngine::Scene() {
    if (!scene_) throw std::logic_error("the network has no scene to run its routines on");
    return *scene_;
}

base::Clock& NetEngine::Clock() {
    return clock_ ? *clock_ : base::Clock::Default();
}

std::shared_ptr<engine::WebRequest> NetEngine::PostWithGameHeaders(const std::string& url, std::string body) {
    if (!web_) {
        base::LogError("Msg Error: the network has no web client to post through");
        return nullptr;
    }
    // The body is the binary frame whatever the content type says; the server reads it so.
    const engine::HttpHeaders headers{{"Content-Type", "application/json"}, {"CLEARANCE", NetSettings::clearance}};
    return web_->Post(url, std::move(body), headers);
}

}  // namespace PELQ
