/*
 * Turns a page's argument text into an ordered map of strings and back. The typed getters convert
 * the stored text at each call, so a malformed number shows up when it is read, not in Parse.
 */
#include "ui/base/PageOptions.h"

#include "base/Numbers.h"
#include "base/Strings.h"

namespace PELQ {

void PageOptions::Parse(std::string_view text) {
    values_.Clear();
    for (const std::string& item : base::Split(text, "&")) {
        const std::size_t equals = item.find('=');
        if (equals == std::string::npos) continue;
        // A second "=" ends the value: "a=b=c" stores "b" under "a" and drops the rest.
        const std::size_t second = item.find('=', equals + 1);
        const std::size_t valueEnd = second == std::string::npos ? item.size() : second;
        values_.Set(item.substr(0, equals), item.substr(equals + 1, valueEnd - equals - 1));
    }
}

std::string PageOptions::Save() const {
    std::string text;
    // The text ends in "&", as in "tab=2&"; Parse copes, since an empty last item has no "=".
    for (const auto& [key, value] : values_) text += key + "=" + value + "&";
    return text;
}

std::string PageOptions::Get(std::string_view key) const {
    return values_.ValueOr(key);
}

std::int32_t PageOptions::GetInt(std::string_view key) const {
    if (!values_.Contains(key)) return 0;
    return base::Parse<std::int32_t>(values_.At(key));
}

std::int64_t PageOptions::GetLong(std::string_view key) const {
    if (!values_.Contains(key)) return 0;
    return base::Parse<std::int64_t>(values_.At(key));
}

bool PageOptions::GetBool(std::string_view key, bool fallback) const {
    if (!values_.Contains(key)) return fallback;
    const std::string_view value = base::Trim(values_.At(key));
    if (base::EqualsIgnoringCase(value, "true")) return true;
    if (base::EqualsIgnoringCase(value, "false")) return false;
    // A value that is present but neither word, such as "1", also gives the fallback.
    return fallback;
}

void PageOptions::Set(std::string_view key, std::string value) {
    values_.Set(key, std::move(value));
}

}  // namespace PELQ
