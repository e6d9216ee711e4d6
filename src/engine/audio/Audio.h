#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace engine {

/// One effect that is sounding, as `Audio::PlayEffect` hands it out. It stays valid after the effect ends.
struct EffectHandle {
    int channel = -1;
    std::uint64_t serial = 0;
};

/// Music and effects on SDL_mixer: one music track that can be paused and resumed where it stopped, and effects that
/// overlap on channels of their own. Without a sound device it says so once and stays silent, and every call still
/// works. Main thread only.
class Audio {
public:
    /// `driver` names an SDL audio driver; empty takes the machine's.
    explicit Audio(const std::string& driver = {});
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    bool HasDevice() const { return open_; }

    /// Starts `file` from its beginning, looping. False when it cannot be played.
    bool PlayMusic(const std::filesystem::path& file);
    void PauseMusic();
    void ResumeMusic();
    void StopMusic();
    /// Playing and not paused.
    bool IsMusicPlaying() const;
    /// 0 to 1.
    void SetMusicVolume(float volume);

    /// Plays `file` once at `volume` (0 to 1), beside whatever else sounds. Nothing when it cannot be played.
    std::optional<EffectHandle> PlayEffect(const std::filesystem::path& file, float volume);
    bool IsPlaying(EffectHandle effect) const;
    void StopEffect(EffectHandle effect);
    /// The length of a sound in seconds; 0 when it cannot be read.
    double Length(const std::filesystem::path& file);

private:
    struct Chunk;
    Chunk* LoadChunk(const std::filesystem::path& file);

    bool open_ = false;
    bool ownsSubsystem_ = false;
    void* music_ = nullptr;
    std::map<std::filesystem::path, std::unique_ptr<Chunk>> chunks_;
    std::map<int, std::uint64_t> channelSerials_;
    std::uint64_t nextSerial_ = 1;
    int frequency_ = 0;
    int channels_ = 0;
    int bytesPerSample_ = 2;
};

}  // namespace engine
