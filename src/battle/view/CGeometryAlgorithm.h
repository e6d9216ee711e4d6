#pragma once

namespace PELQ {

/// A rotation as x, y, z and w, in single precision.
struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    friend bool operator==(Quaternion, Quaternion) = default;
};

/// Quaternion helpers for turning effects.
class CGeometryAlgorithm {
public:
    /// Interpolates from `p` to `q` along the great arc; `q` is not flipped when the two lie in opposite halves.
    static Quaternion Slerp(Quaternion p, Quaternion q, float t);
    /// The unit quaternion of `q`; the identity for a quaternion of no length.
    static Quaternion Normalize(Quaternion q);
    static Quaternion GetQuatConjugate(Quaternion q);
    /// The squared length.
    static float NUnit(Quaternion q);
};

}  // namespace PELQ
