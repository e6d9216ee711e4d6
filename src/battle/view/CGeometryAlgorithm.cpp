/*
 * Blends, scales and conjugates quaternions with plain component arithmetic and no shared state;
 * Slerp takes its angle from the dot product and so expects unit quaternions.
 */
#include "battle/view/CGeometryAlgorithm.h"

#include <cmath>
#include <numbers>

namespace PELQ {

Quaternion CGeometryAlgorithm::Slerp(Quaternion p, Quaternion q, float t) {
    const float d = p.x * q.x + p.y * q.y + p.z * q.z + p.w * q.w;
    if (d + 1 > 1e-5f) {
        float a = 1 - t;
        float b = t;
        // For nearly equal rotations the sine is close to 0, so the plain weights 1 - t and t stay
        // in use. The test also keeps a dot product rounded above 1 away from acos, which would
        // return NaN.
        if (1 - d > 1e-5f) {
            const float theta = std::acos(d);
            const float sinTheta = std::sin(theta);
            a = std::sin((1 - t) * theta) / sinTheta;
            b = std::sin(t * theta) / sinTheta;
        }
        return {a * p.x + b * q.x, a * p.y + b * q.y, a * p.z + b * q.z, a * p.w + b * q.w};
    }
    const float halfPi = std::numbers::pi_v<float> / 2;
    const float a = std::sin((1 - t) * halfPi);
    const float b = std::sin(t * halfPi);
    return {p.x * a - p.y * b, p.y * a + p.x * b, p.z * a - p.w * b, p.w * a + p.z * b};
}

Quaternion CGeometryAlgorithm::Normalize(Quaternion q) {
    const float length = std::sqrt(NUnit(q));
    // Written as a negation so that a NaN length also gives the identity.
    if (!(length > 0)) return {};
    return {q.x / length, q.y / length, q.z / length, q.w / length};
}

Quaternion CGeometryAlgorithm::GetQuatConjugate(Quaternion q) {
    return {-q.x, -q.y, -q.z, q.w};
}

float CGeometryAlgorithm::NUnit(Quaternion q) {
    return q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w;
}

}  // namespace PELQ
