#include "engine/audio/Audio.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>
#include <SDL_mixer.h>

#include "base/Log.h"
#include "engine/device/SdlMemory.h"

namespace engine {
namespace {

/// The rate of every sound and piece of music that the game ships. Mixed at their own rate, they are neither
/// resampled nor widened: the mixer's thread does half the work, which is most of what the game costs while it
/// fights on minimised, and a loaded effect holds half the bytes.
constexpr int kFrequency = 22050;
/// About 46 ms a buffer, which wakes the mixer's thread 22 times a second.
constexpr int kSamplesABuffer = 1024;

int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0F, 1.0F) * MIX_MAX_VOLUME));
}

}  // namespace

struct Audio::Chunk {
    Mix_Chunk* chunk = nullptr;
    ~Chunk() { Mix_FreeChunk(chunk); }
};

Audio::Audio(const std::string& driver) {
    MapSdlTexturePixels();
    if (!driver.empty()) SDL_SetHint(SDL_HINT_AUDIODRIVER, driver.c_str());
    const int failed = SDL_InitSubSystem(SDL_INIT_AUDIO);
    if (!driver.empty()) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (failed != 0) {
        base::LogWarning(std::string("no sound device (") + SDL_GetError() + "): the game goes on in silence");
        return;
    }
    ownsSubsystem_ = true;
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, kSamplesABuffer) != 0) {
        base::LogWarning(std::string("the sound device cannot be opened (") + Mix_GetError() +
                         "): the game goes on in silence");
        return;
    }
    open_ = true;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency_, &format, &channels_);
    bytesPerSample_ = SDL_AUDIO_BITSIZE(format) / 8;
    Mix_AllocateChannels(16);
}

Audio::~Audio() {
    if (open_) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        if (music_) Mix_FreeMusic(static_cast<Mix_Music*>(music_));
        chunks_.clear();
        Mix_CloseAudio();
    }
    if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Audio::PlayMusic(const std::filesystem::path& file) {
    if (!open_) return false;
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(static_cast<Mix_Music*>(music_));
    music_ = Mix_LoadMUS(file.c_str());
    if (!music_) {
        base::LogError("cannot play the music " + file.string() + ": " + Mix_GetError());
        return false;
    }
    return Mix_PlayMusic(static_cast<Mix_Music*>(music_), -1) == 0;
}

void Audio::PauseMusic() {
    if (open_) Mix_PauseMusic();
}

void Audio::ResumeMusic() {
    if (open_) Mix_ResumeMusic();
}

void Audio::StopMusic() {
    if (open_) Mix_HaltMusic();
}

bool Audio::IsMusicPlaying() const {
    return open_ && Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0;
}

void Audio::SetMusicVolume(float volume) {
    if (open_) Mix_VolumeMusic(MixerVolume(volume));
}

Audio::Chunk* Audio::LoadChunk(const std::filesystem::path& file) {
    if (!open_) return nullptr;
    auto& slot = chunks_[file];
    if (!slot) {
        Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
        if (!chunk) {
            base::LogError("cannot play the sound " + file.string() + ": " + Mix_GetError());
            chunks_.erase(file);
            return nullptr;
        }
        // The mixer converts a sound in a buffer sized for the widest step of its conversion, several times the
        // converted sound, and keeps that buffer for as long as the sound is kept: the sound gets one of its own size.
        if (chunk->allocated != 0 && chunk->alen > 0) {
            if (void* fitted = SDL_realloc(chunk->abuf, chunk->alen)) chunk->abuf = static_cast<Uint8*>(fitted);
        }
        slot = std::make_unique<Chunk>();
        slot->chunk = chunk;
    }
    return slot.get();
}

std::optional<EffectHandle> Audio::PlayEffect(const std::filesystem::path& file, float volume) {
    Chunk* chunk = LoadChunk(file);
    if (!chunk) return std::nullopt;
    int channel = Mix_PlayChannel(-1, chunk->chunk, 0);
    if (channel < 0) {
        // Every channel sounds: make room rather than drop the newest effect.
        Mix_AllocateChannels(Mix_AllocateChannels(-1) * 2);
        channel = Mix_PlayChannel(-1, chunk->chunk, 0);
    }
    if (channel < 0) return std::nullopt;
    Mix_Volume(channel, MixerVolume(volume));
    const EffectHandle handle{channel, nextSerial_++};
    channelSerials_[channel] = handle.serial;
    return handle;
}

bool Audio::IsPlaying(EffectHandle effect) const {
    if (!open_ || effect.channel < 0) return false;
    const auto found = channelSerials_.find(effect.channel);
    return found != channelSerials_.end() && found->second == effect.serial && Mix_Playing(effect.channel) != 0;
}

void Audio::StopEffect(EffectHandle effect) {
    if (IsPlaying(effect)) Mix_HaltChannel(effect.channel);
}

double Audio::Length(const std::filesystem::path& file) {
    Chunk* chunk = LoadChunk(file);
    if (!chunk || frequency_ <= 0 || channels_ <= 0) return 0;
    return static_cast<double>(chunk->chunk->alen) / (frequency_ * channels_ * bytesPerSample_);
}

}  // namespace engine
