#pragma once

#include <cstddef>

#include "engine/draw/Mesh.h"
#include "engine/layout/Affine.h"
#include "engine/render/Renderer.h"

namespace engine {

/// How a graphic's corners land on the screen: through `toWorld` into screen units, then at `pixelsPerUnit` into
/// window pixels with y turned downwards from `screenHeight`, their alpha multiplied by `alpha`.
struct CornerPlacement {
    Affine toWorld;
    float alpha = 1;
    float pixelsPerUnit = 1;
    float screenHeight = 0;
    /// Puts the corners on whole pixels, halves away from zero: the edges of axis-aligned quads stay sharp.
    bool snap = false;
};

/// A colour in bytes, its alpha multiplied by `alpha`.
Color32 ToColor32(Color color, float alpha = 1);

/// Places one corner.
Vertex PlaceCorner(const MeshVertex& vertex, const CornerPlacement& placement);

/// Where placed corners lie, in pixels: the least and greatest of their coordinates. Empty (a minimum above its
/// maximum) when there are none, or none is a number.
struct CornerBounds {
    float minX;
    float minY;
    float maxX;
    float maxY;
    bool Empty() const { return !(minX <= maxX && minY <= maxY); }
};

/// The bounds of `count` corners as `PlaceCorner` places them, without their colours and texture coordinates.
CornerBounds BoundCorners(const MeshVertex* from, std::size_t count, const CornerPlacement& placement);
/// The same for corners whose box is `box`, worked out from the box alone where it can be (all corners finite, no
/// rotation or shear): a graphic that moves keeps its box, however many corners it has.
CornerBounds BoundCorners(const MeshVertex* from, std::size_t count, const MeshBox& box,
                          const CornerPlacement& placement);

/// Places `count` corners in their order into `to`, each exactly as `PlaceCorner` would, several at a time where the
/// processor can.
void PlaceCorners(const MeshVertex* from, std::size_t count, const CornerPlacement& placement, Vertex* to);

}  // namespace engine
