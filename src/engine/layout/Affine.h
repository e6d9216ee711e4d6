#pragma once

#include <cmath>

#include "engine/Geometry.h"

namespace engine {

/// A 2D affine map: p' = (a * x + c * y + tx, b * x + d * y + ty). It places a node's local units in its parent's.
struct Affine {
    float a = 1;
    float b = 0;
    float c = 0;
    float d = 1;
    float tx = 0;
    float ty = 0;

    static Affine Place(Vec2 position, float degrees, Vec2 scale) {
        const double radians = degrees * 3.14159265358979323846 / 180.0;
        const auto cosine = static_cast<float>(std::cos(radians));
        const auto sine = static_cast<float>(std::sin(radians));
        return {cosine * scale.x, sine * scale.x, -sine * scale.y, cosine * scale.y, position.x, position.y};
    }

    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vec2 ApplyVector(Vec2 p) const { return {a * p.x + c * p.y, b * p.x + d * p.y}; }

    /// This map after `inner`: first `inner`, then this.
    Affine operator*(const Affine& inner) const {
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }

    Affine Inverse() const {
        const float determinant = a * d - b * c;
        if (determinant == 0) return {0, 0, 0, 0, 0, 0};
        const float ia = d / determinant;
        const float ib = -b / determinant;
        const float ic = -c / determinant;
        const float id = a / determinant;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }

    /// Whether the map keeps the axes (no rotation or shear), so that rectangles stay rectangles.
    bool AxisAligned() const { return b == 0 && c == 0; }
    bool Degenerate() const { return a * d - b * c == 0; }

    friend constexpr bool operator==(const Affine&, const Affine&) = default;
};

}  // namespace engine
