#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class CredentialStore;
class Preferences;
}  // namespace engine

namespace PELQ {

/// The settings that the client keeps between runs: the last login, the chosen server, the agreement, the texture
/// quality and per-player switches. The password lives only in the protected credential store. It also hands out
/// numbers unique within the process.
class CacheData {
public:
    /// The stores that the application opened, and the device's identifier, which answers for an unknown login.
    static void Bind(engine::Preferences* preferences, engine::CredentialStore* credentials, std::string deviceId);

    static std::int64_t GetUniquedId() { return guid++; }

    static std::string GetLoginId();
    static void SetLoginId(std::string_view accountName);
    static std::string GetLoginPassward();
    static void SetLoginPassward(std::string_view loginPassawrd);
    static int GetLoginServerIndex();
    static void SetLoginServerIndex(int loginServerIndex);
    static bool GetAutoCostEquipQulity(std::int64_t playerId, int qulity);
    static void SetAutoCostEquipQulity(std::int64_t playerId, int qulity, bool autoCost);
    static bool GetStoryId(std::int64_t playerId, std::string_view battle_boss_story_id);
    static void SetStoryId(std::int64_t playerId, std::string_view battle_boss_story_id);
    /// The music and effect volumes of the settings page, 1 until set.
    static float GetMusicVolume();
    static void SetMusicVolume(float volume);
    static float GetClipVolume();
    static void SetClipVolume(float volume);
    static int GetTextureLevel();
    static void SetTextureLevel(int level);
    static bool GetAgreeMent();
    static void SetAgreeMent(bool a);

private:
    static engine::Preferences& Prefs();
    static inline std::int64_t guid = 9527;
    static inline engine::Preferences* preferences_ = nullptr;
    static inline engine::CredentialStore* credentials_ = nullptr;
    static inline std::string deviceId_;
};

}  // namespace PELQ
