#pragma once

#include <cstdint>

#include "engine/Geometry.h"

namespace engine {

/// Pixels of 32 bits in rows `pitch` pixels apart.
struct PixelRows {
    std::uint32_t* pixels = nullptr;
    int pitch = 0;
};
struct ConstPixelRows {
    const std::uint32_t* pixels = nullptr;
    int pitch = 0;
};

/// How a part of a picture is resized: filtered (each pixel from the four texels nearest its centre) or taken from the
/// nearest texel, turned along either axis, and with its red and blue bytes swapped (a picture of bytes R, G, B, A
/// becomes one of B, G, R, A).
struct ResizeOptions {
    bool smooth = true;
    bool mirroredX = false;
    bool mirroredY = false;
    bool swapRedAndBlue = false;
};

/// Writes `part` of `source` resized to `width` x `height` into `target`. Texels outside `part` are never read: at its
/// edges the filter takes the edge texels again. Each channel is filtered on its own, alpha as the colours.
void ResizePixels(ConstPixelRows source, PixelRect part, PixelRows target, int width, int height,
                  ResizeOptions options);

}  // namespace engine
