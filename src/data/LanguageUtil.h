#pragma once

#include <string>
#include <string_view>

namespace PELQ {

/// Turns a language key into the text shown to the player, through the language table of the current registry.
class LanguageUtil {
public:
    /// The `chinese` text of the key's row, or the key itself when there is none (the table logs the miss).
    static std::string Get(std::string_view key);
};

}  // namespace PELQ
