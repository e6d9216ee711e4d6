#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// The device's stored preferences: a key-value store of ints, floats and texts in one file under the profile folder.
/// Every change is written through at once, atomically, so that a crash leaves the file as it was before the change or
/// after it. Main thread only.
class Preferences {
public:
    /// Reads `folder`/preferences.json. A file that cannot be read is set aside under a name of its own, with a log
    /// line, and the preferences start empty.
    explicit Preferences(std::filesystem::path folder);
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    bool Has(std::string_view key) const;
    /// The stored value, or `fallback` when the key is absent or holds another kind of value.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void Delete(std::string_view key);
    void DeleteAll();

    const std::filesystem::path& File() const { return file_; }

private:
    void Save() const;

    struct Values;
    std::filesystem::path file_;
    std::unique_ptr<Values> values_;
};

}  // namespace engine
