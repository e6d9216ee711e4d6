/*
 * Holds all entries as one JSON object in memory, read from the file once at construction. The
 * getters look only at that object and check the kind of value they find; a change is made there
 * first, and `Save` then rewrites the whole file from it.
 */
#include "engine/store/Preferences.h"

#include <system_error>

#include <nlohmann/json.hpp>

#include "base/Clock.h"
#include "base/Files.h"
#include "base/Log.h"

namespace engine {

struct Preferences::Values {
    // An empty object, where default construction would give JSON null. The ordered kind writes
    // the keys in the order they were added.
    nlohmann::ordered_json entries = nlohmann::ordered_json::object();
};

Preferences::Preferences(std::filesystem::path folder)
    : file_(std::move(folder) / "preferences.json"), values_(std::make_unique<Values>()) {
    const auto text = base::ReadFile(file_);
    if (!text) return;
    // Parses without exceptions: malformed text yields a discarded value. Valid JSON that is not
    // an object, such as `[1]`, is set aside as well.
    auto parsed = nlohmann::ordered_json::parse(*text, nullptr, false);
    if (!parsed.is_discarded() && parsed.is_object()) {
        values_->entries = std::move(parsed);
        return;
    }
    const auto aside = file_.string() + ".broken-" + base::Clock::Default().LocalNow().Format("yyyyMMdd-HHmmss");
    std::error_code error;
    std::filesystem::rename(file_, aside, error);
    base::LogError("the preferences in " + file_.string() + " cannot be read; they are kept as " + aside +
                   " and the game starts with none");
}

// Defined here, where `Values` is complete, as `unique_ptr` needs in order to delete it.
Preferences::~Preferences() = default;

bool Preferences::Has(std::string_view key) const {
    return values_->entries.contains(std::string(key));
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const auto found = values_->entries.find(std::string(key));
    // Only integers pass: a 2 stored by `SetFloat` is written as 2.0 and gives `fallback` here,
    // whereas `GetFloat` also accepts an entry stored by `SetInt`.
    if (found == values_->entries.end() || !found->is_number_integer()) return fallback;
    return found->get<int>();
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const auto found = values_->entries.find(std::string(key));
    if (found == values_->entries.end() || !found->is_number()) return fallback;
    return found->get<float>();
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const auto found = values_->entries.find(std::string(key));
    if (found == values_->entries.end() || !found->is_string()) return std::string(fallback);
    return found->get<std::string>();
}

void Preferences::SetInt(std::string_view key, int value) {
    values_->entries[std::string(key)] = value;
    Save();
}

void Preferences::SetFloat(std::string_view key, float value) {
    // Kept as a float even when it is whole, so that it reads back as the kind it was stored as.
    values_->entries[std::string(key)] = nlohmann::ordered_json(static_cast<double>(value));
    Save();
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    values_->entries[std::string(key)] = std::string(value);
    Save();
}

void Preferences::Delete(std::string_view key) {
    // An absent key changes nothing, so the file is not rewritten.
    if (values_->entries.erase(std::string(key)) > 0) Save();
}

void Preferences::DeleteAll() {
    values_->entries = nlohmann::ordered_json::object();
    Save();
}

void Preferences::Save() const {
    try {
        // Invalid UTF-8 in a text is replaced in the output; the default handler would throw, and
        // then none of the entries would be saved.
        base::WriteFileAtomically(
            file_, values_->entries.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
    } catch (const std::exception& error) {
        // The values stay in memory; the next change tries again.
        base::LogError(std::string("the preferences could not be saved: ") + error.what());
    }
}

}  // namespace engine
