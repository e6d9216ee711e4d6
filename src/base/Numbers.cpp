/*
 * Reads numbers with std::from_chars and prints them with fmt. Both parsers end in ReadWhole,
 * which accepts a text only when the number uses up all of it. TryParseExact first refuses
 * whatever TryParse would have trimmed or skipped.
 */
#include "base/Numbers.h"

#include <charconv>

#include <fmt/format.h>

#include "base/Strings.h"

namespace base {
namespace {

template <class Number>
std::optional<Number> ReadWhole(std::string_view text) {
    Number number{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // A number out of range sets the error, while the tail ",5" of "1,5" leaves stop short of the
    // end.
    if (error != std::errc() || stop != end) return std::nullopt;
    return number;
}

template <class Number>
std::optional<Number> ReadFloating(std::string_view text) {
    const auto number = ReadWhole<Number>(text);
    // std::from_chars also reads "inf" and "nan", which are refused here.
    if (number && !std::isfinite(*number)) return std::nullopt;
    return number;
}

std::string PrintSignificant(double value, int digits) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0) return "0";  // Never "-0".
    return fmt::format("{:.{}G}", value, digits);
}

}  // namespace

template <class Number>
std::optional<Number> TryParse(std::string_view text) {
    text = Trim(text);
    // std::from_chars takes a minus but no plus, so one plus is dropped. "+-5" keeps its plus and
    // is refused.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    if constexpr (std::is_floating_point_v<Number>) {
        return ReadFloating<Number>(text);
    } else {
        return ReadWhole<Number>(text);
    }
}

template <class Number>
std::optional<Number> TryParseExact(std::string_view text) {
    if (text.empty() || text != Trim(text) || text.starts_with('+')) return std::nullopt;
    return TryParse<Number>(text);
}

// The template bodies are visible only in this file, so a further number type needs its own line
// here to link.
template std::optional<int> TryParseExact(std::string_view);
template std::optional<std::int64_t> TryParseExact(std::string_view);
template std::optional<int> TryParse(std::string_view);
template std::optional<std::int64_t> TryParse(std::string_view);
template std::optional<float> TryParse(std::string_view);
template std::optional<double> TryParse(std::string_view);

std::string ToString(double value) {
    return PrintSignificant(value, 15);
}

std::string ToString(float value) {
    return PrintSignificant(value, 7);
}

std::string ToFixed(double value, int decimals) {
    // fmt never reads the locale unless asked to.
    return fmt::format("{:.{}f}", value, decimals);
}

}  // namespace base
