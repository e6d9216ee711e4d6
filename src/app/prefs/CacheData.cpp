/*
 * Reads and writes named settings in a preference store and keeps the login password apart from
 * them in a credential store. Bind must run first: the settings go through Prefs() and the
 * password pair checks its own pointer, and both throw std::logic_error while the store is null.
 * Switches that belong to a player carry the player id in their key, so accounts on one device
 * keep separate values.
 */
#include "app/prefs/CacheData.h"

#include <algorithm>
#include <stdexcept>

#include "engine/store/CredentialStore.h"
#include "engine/store/Preferences.h"

namespace PELQ {
namespace {

// Player 7 with quality 3 gives "7GetAutoCostEquipQulity:3". The text is what the store is
// searched by, so changing it orphans the values already saved.
std::string AutoCostKey(std::int64_t playerId, int qulity) {
    return std::to_string(playerId) + "GetAutoCostEquipQulity:" + std::to_string(qulity);
}

std::string StoryKey(std::int64_t playerId, std::string_view storyId) {
    return std::to_string(playerId) + "battle_boss_story_id:" + std::string(storyId);
}

}  // namespace

// The two stores are kept as plain pointers and are not owned, so they must outlive every later
// call.
void CacheData::Bind(engine::Preferences* preferences, engine::CredentialStore* credentials, std::string deviceId) {
    preferences_ = preferences;
    credentials_ = credentials;
    deviceId_ = std::move(deviceId);
}

engine::Preferences& CacheData::Prefs() {
    if (!preferences_) throw std::logic_error("the device preferences are not open");
    return *preferences_;
}

std::string CacheData::GetLoginId() {
    return Prefs().GetString("login_id", deviceId_);
}

void CacheData::SetLoginId(std::string_view accountName) {
    Prefs().SetString("login_id", accountName);
}

std::string CacheData::GetLoginPassward() {
    if (!credentials_) throw std::logic_error("the credential store is not open");
    return credentials_->Get("login_passward").value_or(deviceId_);
}

void CacheData::SetLoginPassward(std::string_view loginPassawrd) {
    if (!credentials_) throw std::logic_error("the credential store is not open");
    credentials_->Set("login_passward", std::string(loginPassawrd));
}

int CacheData::GetLoginServerIndex() {
    return Prefs().GetInt("loginServerIndex", 0);
}

void CacheData::SetLoginServerIndex(int loginServerIndex) {
    // A negative index is stored as 0, so -1 reads back as the first server.
    Prefs().SetInt("loginServerIndex", std::max(0, loginServerIndex));
}

bool CacheData::GetAutoCostEquipQulity(std::int64_t playerId, int qulity) {
    return Prefs().GetInt(AutoCostKey(playerId, qulity), 0) == 1;
}

void CacheData::SetAutoCostEquipQulity(std::int64_t playerId, int qulity, bool autoCost) {
    Prefs().SetInt(AutoCostKey(playerId, qulity), autoCost ? 1 : 0);
}

bool CacheData::GetStoryId(std::int64_t playerId, std::string_view battle_boss_story_id) {
    // "nil" is the answer for a key that was never written; any other stored text counts as set.
    return Prefs().GetString(StoryKey(playerId, battle_boss_story_id), "nil") != "nil";
}

void CacheData::SetStoryId(std::int64_t playerId, std::string_view battle_boss_story_id) {
    Prefs().SetString(StoryKey(playerId, battle_boss_story_id), battle_boss_story_id);
}

float CacheData::GetMusicVolume() {
    return Prefs().GetFloat("music", 1);
}

void CacheData::SetMusicVolume(float volume) {
    Prefs().SetFloat("music", volume);
}

float CacheData::GetClipVolume() {
    return Prefs().GetFloat("clip", 1);
}

void CacheData::SetClipVolume(float volume) {
    Prefs().SetFloat("clip", volume);
}

int CacheData::GetTextureLevel() {
    return Prefs().GetInt("GetTextureLevel", 0);
}

void CacheData::SetTextureLevel(int level) {
    Prefs().SetInt("GetTextureLevel", level);
}

bool CacheData::GetAgreeMent() {
    return Prefs().GetInt("AgreeMent1", 0) != 0;
}

void CacheData::SetAgreeMent(bool a) {
    Prefs().SetInt("AgreeMent1", a ? 1 : 0);
}

}  // namespace PELQ
