/*
 * Plays one background track and short effects through the engine's audio, with a separate volume
 * for each. Init has to come first: until then the play and stop calls do nothing, and volumes are
 * only remembered. Paths are turned into sound files by Clip, and a path without a file plays
 * nothing.
 */
#include "resources/sound/SoundManager.h"

#include "engine/assets/AssetStore.h"
#include "engine/frame/Time.h"
#include "engine/store/Preferences.h"

namespace PELQ {

SoundManager::~SoundManager() {
    // Only the registered instance clears the pointer, so destroying another one leaves it intact.
    if (instance_ == this) instance_ = nullptr;
}

void SoundManager::Init(engine::Audio& audio, const engine::AssetStore& assets, engine::Preferences& preferences) {
    // Set before the volumes, because SetMusicVolume passes its value on only when audio_ is
    // there. A volume with no stored preference starts at 1.
    audio_ = &audio;
    assets_ = &assets;
    SetMusicVolume(preferences.GetFloat("music", 1));
    SetClipVolume(preferences.GetFloat("clip", 1));
}

std::optional<std::filesystem::path> SoundManager::Clip(std::string_view path) const {
    if (!assets_) return std::nullopt;
    return assets_->SoundFile(path);
}

void SoundManager::PlayBack(std::string_view path) {
    if (!audio_) return;
    if (path != currentBack) {
        // The path is remembered even when no file is found, so asking for it again does not
        // repeat the lookup.
        currentBack = path;
        if (const auto clip = Clip(path)) {
            audio_->PlayMusic(*clip);
        } else {
            audio_->StopMusic();
        }
        return;
    }
    // Asking for the current track again does not restart it; it resumes only if it was not
    // playing, as after StopBack.
    if (!audio_->IsMusicPlaying()) audio_->ResumeMusic();
}

void SoundManager::StopBack() {
    if (audio_) audio_->PauseMusic();
}

void SoundManager::PlayClip(std::string_view path) {
    if (!audio_) return;
    if (const auto clip = Clip(path)) audio_->PlayEffect(*clip, clipVolume_);
}

void SoundManager::StopSourceClip(engine::EffectHandle effect) {
    if (audio_ && audio_->IsPlaying(effect)) audio_->StopEffect(effect);
}

std::optional<engine::EffectHandle> SoundManager::PlaySourceClip(std::string_view path) {
    if (!audio_) return std::nullopt;
    const auto clip = Clip(path);
    if (!clip) return std::nullopt;
    const auto effect = audio_->PlayEffect(*clip, clipVolume_);
    if (!effect) return std::nullopt;
    // The timer runs on scaled time while the length is in real seconds, hence the factor: a 4
    // second clip at scale 0.5 gets 2 scaled seconds, which last 4 real ones.
    const double lifetime = audio_->Length(*clip) * GetTime().Scale();
    engine::Audio* audio = audio_;
    const engine::EffectHandle handle = *effect;
    Invoke(lifetime, [audio, handle] { audio->StopEffect(handle); });
    return effect;
}

void SoundManager::SetMusicVolume(float volume) {
    musicVolume_ = volume;
    if (audio_) audio_->SetMusicVolume(volume);
}

void SoundManager::SetClipVolume(float volume) {
    // The new volume applies to effects started later, since it is handed over with each
    // PlayEffect call.
    clipVolume_ = volume;
}

}  // namespace PELQ
