/*
 * Builds rich-text tags and sprite names from item quality codes. The AddColor overloads for a
 * colour value and for a quality code both turn their argument into hexadecimal text and hand it
 * to the overload that writes the tag. The sprite names share one colour lookup and differ in
 * their prefix and in the colours used outside the range.
 */
#include "app/util/RichTextUtil.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace PELQ {
namespace {

// The colour names of the frame sprites, from white (10) to red (15).
constexpr const char* kFrameColours[] = {"white", "green", "blue", "zi", "yellow", "red"};

// The two range checks keep the index within 0 to 5; quality 13, for instance, reads entry 3,
// "zi". A new quality needs a new table entry and a new upper bound together.
std::string FrameColour(int quality, const char* below, const char* above) {
    if (quality < 10) return below;
    if (quality > 15) return above;
    return kFrameColours[quality - 10];
}

int Channel(float value) {
    // Clamping comes first so that a channel never needs more than two hexadecimal digits. A value
    // of 0.5 gives 127.5, which rounds to 128 and is printed as "80".
    return static_cast<int>(std::lround(std::clamp(value, 0.0F, 1.0F) * 255.0F));
}

}  // namespace

std::string ColorUtil::GetQulityColor(int qulity) {
    switch (qulity) {
        case 10: return Color_White;
        case 11: return Color_Green;
        case 12: return Color_Blue;
        case 13: return Color_Purple;
        case 14: return Color_Gold;
        case 15: return Color_Red;
        // Yellow marks an unknown code here, while in the sprite names "yellow" belongs to quality
        // 14.
        default: return Color_Yellow;
    }
}

std::string RichTextUtil::AddColor(std::string_view source, std::string_view colorCode) {
    return fmt::format("<Color=#{}>{}</Color>", colorCode, source);
}

std::string RichTextUtil::AddColor(std::string_view source, engine::Color color) {
    return AddColor(source, fmt::format("{:02X}{:02X}{:02X}", Channel(color.r), Channel(color.g), Channel(color.b)));
}

std::string RichTextUtil::AddColor(std::string_view source, int qulity) {
    return AddColor(source, ColorUtil::GetQulityColor(qulity));
}

// The source is inserted as it is, so tags already in it stay active and calls can be nested.
std::string RichTextUtil::Blom(std::string_view source) {
    return fmt::format("<B>{}</B>", source);
}

std::string QulityToSprite::GetFrameByQuality(int quality) {
    return "UI_kuang_big_bian_" + FrameColour(quality, "white", "red");
}

std::string QulityToSprite::GetDiByQuality(int quality) {
    return "UI_kuang_big_di_" + FrameColour(quality, "white", "white");
}

std::string QulityToSprite::GetFrameSuipianByQuality(int quality) {
    return "UI_kuang_sui_" + FrameColour(quality, "white", "white");
}

}  // namespace PELQ
