#pragma once

namespace PELQ {

/// A point or direction in space, in single precision: the place a page was opened from, a point on a curve.
struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;
    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vector3 operator*(float s, Vector3 a) { return {s * a.x, s * a.y, s * a.z}; }
    friend constexpr Vector3 operator*(Vector3 a, float s) { return s * a; }
    friend constexpr bool operator==(Vector3, Vector3) = default;
};

}  // namespace PELQ
