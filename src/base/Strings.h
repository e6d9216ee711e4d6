#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Helpers for UTF-8 text. Letter case and white space are those of ASCII.
namespace base {

enum class EmptyParts { Keep, Drop };

/// Splits at each of the characters in `separators`.
std::vector<std::string> Split(std::string_view text, std::string_view separators, EmptyParts empty = EmptyParts::Keep);
std::string_view Trim(std::string_view text);
std::string ToLower(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
/// Replaces every occurrence of `from`, left to right.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

/// Each malformed sequence becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view codePoints);

}  // namespace base
