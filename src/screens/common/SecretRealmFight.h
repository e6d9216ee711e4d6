#pragma once

#include <cstdint>
#include <functional>

namespace engine {
class Object;
}

namespace PELQ {

class ViewManager;

/// How a screen starts a fight of its own in the secret-realm area: it asks before interrupting what the area is
/// doing, draws the seed of a fight it simulates first, and brings the area's page up once the fight is queued.
class SecretRealmFight {
public:
    /// The secret-realm area of the main stage; throws base::MissingError without a main stage.
    static ViewManager& Area();
    /// Runs `go` at once while the area is idle; otherwise asks "当前正在挑战其他秘境，是否中断？" and, on yes while
    /// `owner` lives, empties the area's queue, leaves its running fight and runs `go`. No does nothing.
    static void WhenFree(const engine::Object& owner, std::function<void()> go);
    /// A seed for a fight that is simulated before it is shown, so that the fight shown is the same one.
    static std::int64_t DrawSeed();
    /// Closes the pages above the main page and shows the secret-realm tab.
    static void ShowArea();
};

}  // namespace PELQ
