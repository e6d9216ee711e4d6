/*
 * Copies byte by byte, which suits UTF-8: no multi-byte character contains the byte of "<".
 */
#include "base/PlayerText.h"

namespace PELQ {

std::string PlayerText::EscapeMarkup(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        escaped += c;
        if (c == '<') escaped += "<b></b>";
    }
    return escaped;
}

}  // namespace PELQ
