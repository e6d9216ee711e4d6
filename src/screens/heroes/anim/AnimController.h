#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
}

namespace PELQ {

/// How an animation repeats when it reaches its end.
enum class AnimWrapMode { Default, Once, Loop, PingPong, ClampForever };

/// The operations of a controller that plays named animations on an animated model, and its play state. The base
/// plays nothing: every operation does nothing, and a controller that plays must override them.
class AnimController {
public:
    using PlayDone = std::function<void(const std::string& animName)>;

    virtual ~AnimController() = default;

    virtual int getCurrentPlayCount() { return play_count; }
    virtual void Init(engine::GameObject& /*animTrans*/, std::string_view /*animAssetPath*/) {}
    virtual bool playAnim(std::string_view /*anim_name*/, AnimWrapMode /*wrapMode*/, bool /*rewind*/,
                          PlayDone /*playDoneFun*/) {
        return false;
    }
    virtual void unLoadResource() {}
    virtual void Pause() {}
    virtual void Continue() {}

    AnimWrapMode wrap_mode = AnimWrapMode::Default;
    bool localRewind = false;
    std::string anim_asset_path;
    std::string current_anim_name;
    int play_count = 0;
    std::map<std::string, std::string> loaded_anims;
};

}  // namespace PELQ
