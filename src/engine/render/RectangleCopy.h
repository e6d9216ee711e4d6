#pragma once

#include <optional>

#include "engine/Geometry.h"
#include "engine/render/Renderer.h"

namespace engine {

/// A rectangle of a texture copied onto a rectangle of the surface, tinted, and mirrored where the texture runs
/// backwards.
struct RectangleCopy {
    PixelRect source;
    Rect target;
    Color32 tint;
    bool mirroredX = false;
    bool mirroredY = false;
};

/// Two triangles that together cover an axis-aligned rectangle in one colour, with the texture upright (mirrored or
/// not) on whole texels, drawn as a plain copy, or a fill without a texture (`width` 0); nothing for any other pair.
std::optional<RectangleCopy> AsRectangleCopy(const Vertex (&pair)[6], int width, int height);

}  // namespace engine
