#pragma once

#include <memory>
#include <string>

namespace base {
class Clock;
}

namespace engine {
class Scene;
class WebClient;
class WebRequest;
}  // namespace engine

namespace PELQ {

/// The engine parts that the network runs on: the web client through which the game's channels post (its frame pump
/// hands out their completions on the main thread), the scene whose runner object carries the self-retrying requests,
/// and the clock that times requests out. The application binds them once at start.
class NetEngine {
public:
    static void Bind(engine::WebClient* web, engine::Scene* scene, base::Clock* clock) {
        web_ = web;
        scene_ = scene;
        clock_ = clock;
    }

    /// Null until bound.
    static engine::WebClient* Web() { return web_; }
    /// Throws std::logic_error until bound.
    static engine::Scene& Scene();
    /// The bound clock, or the process's own.
    static base::Clock& Clock();
    /// Posts `body` to `url` with the game channel's fixed request headers. Null, with an error line, while no web
    /// client is bound.
    static std::shared_ptr<engine::WebRequest> PostWithGameHeaders(const std::string& url, std::string body);

private:
    static inline engine::WebClient* web_ = nullptr;
    static inline engine::Scene* scene_ = nullptr;
    static inline base::Clock* clock_ = nullptr;
};

}  // namespace PELQ
