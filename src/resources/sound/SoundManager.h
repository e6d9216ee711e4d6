#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/Audio.h"
#include "engine/scene/Component.h"

namespace engine {
class AssetStore;
class Preferences;
}  // namespace engine

namespace PELQ {

/// Plays the background music and the sound effects from the built-in "audio/" clips, at the volumes stored under
/// "music" and "clip".
class SoundManager : public engine::Component {
public:
    static SoundManager* Instance() { return instance_; }

    ~SoundManager() override;

    /// The player and the stores; the volumes are read from the preferences here.
    void Init(engine::Audio& audio, const engine::AssetStore& assets, engine::Preferences& preferences);

    /// Switches to `path`, or resumes it after `StopBack`; music that is already playing is not restarted.
    void PlayBack(std::string_view path);
    void StopBack();
    void PlayClip(std::string_view path);
    /// Plays on a source of its own, at the effect volume of this moment, ended after the clip's length in game time.
    std::optional<engine::EffectHandle> PlaySourceClip(std::string_view path);
    /// Ends a clip of PlaySourceClip early; one that has ended already is left alone.
    void StopSourceClip(engine::EffectHandle effect);

    /// The settings screen's sliders.
    void SetMusicVolume(float volume);
    void SetClipVolume(float volume);
    float musicVolume() const { return musicVolume_; }
    float clipVolume() const { return clipVolume_; }

protected:
    void OnCreated() override { instance_ = this; }

private:
    std::optional<std::filesystem::path> Clip(std::string_view path) const;

    static inline SoundManager* instance_ = nullptr;
    engine::Audio* audio_ = nullptr;
    const engine::AssetStore* assets_ = nullptr;
    std::string currentBack;
    float musicVolume_ = 1;
    float clipVolume_ = 1;
};

}  // namespace PELQ
