#pragma once

#include <cmath>
#include <cstdint>
#include <string_view>

namespace engine {

/// `std::round` for a float (halves away from zero, the sign of a zero kept), without the library call that it
/// costs on processors that lack a rounding instruction: the painter rounds every corner it draws.
inline float RoundHalfAway(float value) {
    // From 2^23 up every float is whole; not-a-number and the infinities stay as they are too.
    if (!(std::abs(value) < 8388608.0F)) return value;
    const auto whole = static_cast<float>(static_cast<std::int32_t>(value));
    // Exact: the fraction of a float below 2^23 is a float.
    const float fraction = value - whole;
    // Without branches: a corner's fraction is as good as random, and a wrong guess costs more than the sums.
    const float rounded = whole + static_cast<float>(fraction >= 0.5F) - static_cast<float>(fraction <= -0.5F);
    return std::copysign(rounded, value);
}

/// A point or a size. In layout units y grows upwards; in window pixels it grows downwards.
struct Vec2 {
    float x = 0;
    float y = 0;

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr bool operator==(Vec2, Vec2) = default;
};

/// An axis-aligned rectangle: its lower-left corner in layout units, or its upper-left corner in pixels.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr float Right() const { return x + width; }
    constexpr float Top() const { return y + height; }
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

/// A whole-pixel rectangle, upper-left origin.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend constexpr bool operator==(const PixelRect&, const PixelRect&) = default;
};

/// A colour with straight (not premultiplied) alpha, each channel from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend constexpr bool operator==(Color, Color) = default;
};

/// A colour as the renderer takes it.
struct Color32 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;
    friend constexpr bool operator==(Color32, Color32) = default;
};

}  // namespace engine
