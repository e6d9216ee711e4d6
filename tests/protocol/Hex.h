#pragma once

#include <string>
#include <string_view>

#include <fmt/format.h>

#include "protocol/Bytes.h"

namespace PELQ::test {

/// Bytes as upper-case hex pairs separated by blanks, the way a frame is written down.
inline std::string Hex(ByteView bytes) {
    std::string text;
    for (auto byte : bytes) text += fmt::format("{}{:02X}", text.empty() ? "" : " ", byte);
    return text;
}

/// The inverse of Hex; blanks are ignored.
inline Bytes FromHex(std::string_view text) {
    Bytes bytes;
    std::string digits;
    for (char c : text) {
        if (c == ' ') continue;
        digits += c;
        if (digits.size() == 2) {
            bytes.push_back(static_cast<std::uint8_t>(std::stoi(digits, nullptr, 16)));
            digits.clear();
        }
    }
    return bytes;
}

inline Bytes ToBytes(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

}  // namespace PELQ::test
