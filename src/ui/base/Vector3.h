#pragma once

namespace PELQ {

/// A position in the world, such as the place a page was opened from.
struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;
    friend constexpr bool operator==(Vector3, Vector3) = default;
};

}  // namespace PELQ
