#pragma once

#include <cstddef>
#include <vector>

#include "engine/Geometry.h"

namespace engine {

/// Whether two rectangles of pixels share a pixel.
bool Overlaps(const PixelRect& a, const PixelRect& b);
/// The smallest rectangle that holds both.
PixelRect Join(const PixelRect& a, const PixelRect& b);
/// The common part of two rectangles; empty (no width or no height) when they do not overlap.
PixelRect Common(const PixelRect& a, const PixelRect& b);
long long AreaOf(const PixelRect& area);
/// Merges `areas` into at most `most` that do not overlap, each time joining the two whose join adds the fewest pixels.
void MergeAreas(std::vector<PixelRect>& areas, std::size_t most);

}  // namespace engine
