#pragma once

namespace PELQ {

/// A point or direction in space, in single precision, as the curve helpers use it.
struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    friend Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vector3 operator*(float s, Vector3 a) { return {s * a.x, s * a.y, s * a.z}; }
    friend Vector3 operator*(Vector3 a, float s) { return s * a; }
    friend bool operator==(Vector3, Vector3) = default;
};

/// The straight distance between two points.
float Distance(Vector3 a, Vector3 b);

}  // namespace PELQ
