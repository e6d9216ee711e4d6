#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace PELQ {

/// Turns the text cells of a data table file into typed values. Every column of every table goes through exactly one
/// of these, chosen by the type of its row field.
class DictTypeConvert {
public:
    /// The text before the first "." as a decimal int; anything else logs "错误表信息：" with that text and gives -2.
    static int ParseInt(std::string_view str);
    /// Throws base::FormatError on an empty or malformed cell.
    static float ParseFloat(std::string_view str);
    /// Throws base::FormatError on an empty or malformed cell.
    static double ParseDouble(std::string_view str);
    /// Turns the escapes \n and \r into line breaks; nothing else changes.
    static std::string ParseString(std::string_view str);
    /// The parts between the separators "&&", empty parts dropped.
    static std::vector<std::string> SplitArray(std::string_view str);
    static std::vector<int> ParseArrayInt(std::string_view str);
    /// Throws base::FormatError at the first malformed part.
    static std::vector<float> ParseArrayFloat(std::string_view str);
    /// Stops at the first malformed part, logging the whole cell, and gives the values read before it.
    static std::vector<double> ParseArrayDouble(std::string_view str);
    static std::vector<std::string> ParseArrayString(std::string_view str);
    /// As ParseInt, for 64 bits.
    static std::int64_t ParseLong(std::string_view str);

    /// The integer rules without the log line and the -2: what the text before the first "." reads as, if anything.
    static std::optional<int> TryParseInt(std::string_view str);
    static std::optional<std::int64_t> TryParseLong(std::string_view str);
    /// The text that the integer rules read and that their log line quotes.
    static std::string_view IntegerPart(std::string_view str);

    /// Calls `part` with each part between the separators "&&", empty parts dropped.
    template <class Part>
    static void ForEachPart(std::string_view str, Part&& part) {
        while (!str.empty()) {
            const std::size_t end = str.find("&&");
            const std::string_view piece = str.substr(0, end);
            if (!piece.empty()) part(piece);
            if (end == std::string_view::npos) return;
            str.remove_prefix(end + 2);
        }
    }
};

}  // namespace PELQ
