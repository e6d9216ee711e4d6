/*
 * Converts cells under two policies: an integer cell is cut at its first point and falls back to
 * -2 with a log line, while a floating cell that does not parse throws. The array forms walk the
 * cell with ForEachPart and hand each part to the scalar parser, so a bad part acts as a bad cell
 * would. ParseArrayDouble is the exception: it neither throws nor substitutes a value, but ends
 * the list early.
 */
#include "data/DictTypeConvert.h"

#include "base/Log.h"
#include "base/Numbers.h"
#include "base/Strings.h"

namespace PELQ {
namespace {

constexpr std::string_view kBadIntegerCell = "错误表信息：";

// A cell that really holds -2 gives the same result without the log line, so a caller that must
// tell the two apart needs the Try forms.
template <class Integer>
Integer ParseInteger(std::string_view str) {
    const std::string_view part = DictTypeConvert::IntegerPart(str);
    if (const auto value = base::TryParse<Integer>(part)) return *value;
    base::LogError(std::string(kBadIntegerCell) + std::string(part));
    return -2;
}

template <class Number>
Number ParseFloating(std::string_view str) {
    if (const auto value = base::TryParse<Number>(str)) return *value;
    throw base::FormatError("not a number: \"" + std::string(str) + "\"");
}

}  // namespace

// Without a point, `find` gives npos and `substr` keeps the whole cell; "12.9" gives "12". The
// result is a view into the caller's text and must not outlive it.
std::string_view DictTypeConvert::IntegerPart(std::string_view str) {
    return str.substr(0, str.find('.'));
}

std::optional<int> DictTypeConvert::TryParseInt(std::string_view str) {
    return base::TryParse<int>(IntegerPart(str));
}

std::optional<std::int64_t> DictTypeConvert::TryParseLong(std::string_view str) {
    return base::TryParse<std::int64_t>(IntegerPart(str));
}

int DictTypeConvert::ParseInt(std::string_view str) {
    return ParseInteger<int>(str);
}

std::int64_t DictTypeConvert::ParseLong(std::string_view str) {
    return ParseInteger<std::int64_t>(str);
}

float DictTypeConvert::ParseFloat(std::string_view str) {
    return ParseFloating<float>(str);
}

double DictTypeConvert::ParseDouble(std::string_view str) {
    return ParseFloating<double>(str);
}

std::string DictTypeConvert::ParseString(std::string_view str) {
    if (str.find('\\') == std::string_view::npos) return std::string(str);
    return base::Replace(base::Replace(str, "\\n", "\n"), "\\r", "\r");
}

std::vector<std::string> DictTypeConvert::SplitArray(std::string_view str) {
    std::vector<std::string> parts;
    ForEachPart(str, [&](std::string_view part) { parts.emplace_back(part); });
    return parts;
}

std::vector<std::string> DictTypeConvert::ParseArrayString(std::string_view str) {
    return SplitArray(str);
}

// A malformed part keeps its place as -2, but an empty part leaves no gap: "1&&x&&3" gives 1, -2,
// 3, while "1&&&&3" gives 1, 3.
std::vector<int> DictTypeConvert::ParseArrayInt(std::string_view str) {
    std::vector<int> values;
    ForEachPart(str, [&](std::string_view part) { values.push_back(ParseInt(part)); });
    return values;
}

std::vector<float> DictTypeConvert::ParseArrayFloat(std::string_view str) {
    std::vector<float> values;
    ForEachPart(str, [&](std::string_view part) { values.push_back(ParseFloat(part)); });
    return values;
}

std::vector<double> DictTypeConvert::ParseArrayDouble(std::string_view str) {
    std::vector<double> values;
    bool failed = false;
    ForEachPart(str, [&](std::string_view part) {
        // ForEachPart has no way to stop early, so the flag turns the remaining calls into no-ops.
        // "1&&x&&3" therefore gives just 1 and logs once.
        if (failed) return;
        if (const auto value = base::TryParse<double>(part)) {
            values.push_back(*value);
        } else {
            failed = true;
            base::LogError(std::string(str));
        }
    });
    return values;
}

}  // namespace PELQ
