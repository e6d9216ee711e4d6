/*
 * Splits, trims, compares and replaces text as bytes, and converts between UTF-8 and code points.
 * Decoding and encoding share the same tests for valid code points and sequence lengths, so both
 * put U+FFFD in place of surrogates and of values above 0x10FFFF.
 */
#include "base/Strings.h"

#include <algorithm>

namespace base {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

char LowerOf(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool IsScalar(char32_t code) {
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

int ContinuationBytesFor(char32_t code) {
    return code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
}

char32_t TakeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    // A continuation byte without a lead, or a byte that can begin no sequence, is replaced on its
    // own.
    if (lead < 0xC0 || lead >= 0xF8) return kReplacement;

    const int continuations = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    // Keeps the payload bits of the lead: for 0xE2 the mask is 0x0F and leaves 2. The bytes 0x82
    // and 0xAC then make it 0x20AC.
    char32_t code = lead & (0x3F >> continuations);
    for (int i = 0; i < continuations; ++i) {
        // The byte that breaks the sequence stays in the text and is decoded next, so 0xE2
        // followed by "A" gives U+FFFD and "A".
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // Overlong forms fail here: 0xC0 0x80 decodes to 0, which needs no continuation byte but came
    // with one.
    return IsScalar(code) && ContinuationBytesFor(code) == continuations ? code : kReplacement;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, std::string_view separators, EmptyParts empty) {
    std::vector<std::string> parts;
    while (true) {
        const std::size_t end = text.find_first_of(separators);
        const std::string_view part = text.substr(0, end);
        // "a,,b" split at commas gives "a", "" and "b" under Keep. An empty text gives one empty
        // part, or none under Drop.
        if (!part.empty() || empty == EmptyParts::Keep) parts.emplace_back(part);
        if (end == std::string_view::npos) return parts;
        text.remove_prefix(end + 1);
    }
}

std::string_view Trim(std::string_view text) {
    const auto isSpace = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), LowerOf);
    return lower;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, LowerOf, LowerOf);
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match at 0 forever. Inserted text is not searched again, so replacing
    // "a" by "aa" ends.
    for (std::size_t at = 0; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    result.append(text);
    return result;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string codePoints;
    while (!text.empty()) codePoints += TakeCodePoint(text);
    return codePoints;
}

std::string EncodeUtf8(std::u32string_view codePoints) {
    constexpr unsigned kLeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string text;
    for (char32_t code : codePoints) {
        if (!IsScalar(code)) code = kReplacement;
        int remaining = ContinuationBytesFor(code);
        text += static_cast<char>(kLeadMarks[remaining] | code >> (6 * remaining));
        while (remaining-- > 0) text += static_cast<char>(0x80 | (code >> (6 * remaining) & 0x3F));
    }
    return text;
}

}  // namespace base
