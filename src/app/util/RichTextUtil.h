#pragma once

#include <string>
#include <string_view>

#include "engine/Geometry.h"

namespace PELQ {

/// The colours of the item qualities: 10 white, 11 green, 12 blue, 13 purple, 14 gold, 15 red.
class ColorUtil {
public:
    static constexpr const char* Color_White = "FFFFFF";
    static constexpr const char* Color_Green = "64e181";
    static constexpr const char* Color_Blue = "57a6ff";
    static constexpr const char* Color_Purple = "ae73fe";
    static constexpr const char* Color_Gold = "f1a73d";
    static constexpr const char* Color_Red = "d24141";
    static constexpr const char* Color_Yellow = "FFFF00";

    /// Yellow for a code outside the qualities.
    static std::string GetQulityColor(int qulity);
};

/// Wraps texts in the interface's rich-text colour and bold tags.
class RichTextUtil {
public:
    static std::string AddColor(std::string_view source, std::string_view colorCode);
    /// Alpha is ignored.
    static std::string AddColor(std::string_view source, engine::Color color);
    static std::string AddColor(std::string_view source, int qulity);
    static std::string Blom(std::string_view source);
};

/// The sprite names of item frames in the "Frame" atlas by quality code.
class QulityToSprite {
public:
    /// Codes below 10 are white and codes above 15 red.
    static std::string GetFrameByQuality(int quality);
    /// The next three fall back to white for every code outside 10 to 15.
    static std::string GetDiByQuality(int quality);
    static std::string GetFrameSuipianByQuality(int quality);
    static std::string GetSuiPianByQuality(int quality) { return GetFrameSuipianByQuality(quality); }
};

}  // namespace PELQ
