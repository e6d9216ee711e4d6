#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

/// Parsing, printing and conversion of numbers, with the same results on every build and in every locale.
namespace base {

class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads the whole text as an int, std::int64_t, float or double. White space around it and a sign are allowed; the
/// floating-point types also take an exponent, and are always finite. Group separators are not numbers: "1,5" is
/// refused rather than read as 15.
template <class Number>
std::optional<Number> TryParse(std::string_view text);
/// Reads text that is the number and nothing else, as an id from the network must be: no white space and no "+".
template <class Number>
std::optional<Number> TryParseExact(std::string_view text);

/// As TryParse, but throws FormatError.
template <class Number>
Number Parse(std::string_view text) {
    if (const auto number = TryParse<Number>(text)) return *number;
    throw FormatError("not a number: \"" + std::string(text) + "\"");
}

/// At most 15 significant digits, without trailing zeros: "0.3", "1200", "1E+15".
std::string ToString(double value);
/// The same with at most 7.
std::string ToString(float value);
/// Fixed-point with exactly `decimals` digits after the point: "12.00", "-0.50", "5.00".
std::string ToFixed(double value, int decimals);
template <std::integral Integer>
std::string ToString(Integer value) {
    return std::to_string(value);
}

/// Converts to an integer type, dropping the fraction and stopping at the type's limits. Not-a-number gives 0.
template <std::integral Integer, class Number>
constexpr Integer Saturate(Number value) {
    using Limits = std::numeric_limits<Integer>;
    if constexpr (std::is_floating_point_v<Number>) {
        if (std::isnan(value)) return 0;
        if (value <= static_cast<Number>(Limits::min())) return Limits::min();
        if (value >= static_cast<Number>(Limits::max())) return Limits::max();
    } else {
        if (std::cmp_less(value, Limits::min())) return Limits::min();
        if (std::cmp_greater(value, Limits::max())) return Limits::max();
    }
    return static_cast<Integer>(value);
}

/// Arithmetic on counts that stops at the type's limits instead of overflowing.
template <std::signed_integral Integer>
constexpr Integer SaturatingAdd(Integer a, Integer b) {
    Integer sum{};
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<Integer>::max() : std::numeric_limits<Integer>::min();
}
template <std::signed_integral Integer>
constexpr Integer SaturatingMultiply(Integer a, Integer b) {
    Integer product{};
    if (!__builtin_mul_overflow(a, b, &product)) return product;
    return (a < 0) == (b < 0) ? std::numeric_limits<Integer>::max() : std::numeric_limits<Integer>::min();
}

/// Two's-complement arithmetic, for the rules that wrap around.
template <std::signed_integral Integer>
constexpr Integer WrappingAdd(Integer a, Integer b) {
    return static_cast<Integer>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b));
}
template <std::signed_integral Integer>
constexpr Integer WrappingSubtract(Integer a, Integer b) {
    return static_cast<Integer>(static_cast<std::uint64_t>(a) - static_cast<std::uint64_t>(b));
}
template <std::signed_integral Integer>
constexpr Integer WrappingMultiply(Integer a, Integer b) {
    return static_cast<Integer>(static_cast<std::uint64_t>(a) * static_cast<std::uint64_t>(b));
}

}  // namespace base
