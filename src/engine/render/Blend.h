#pragma once

#include "engine/Geometry.h"
#include "engine/render/Resize.h"

namespace engine {

/// Whether blending and resizing take eight pixels at a time with the processor's 256-bit vectors, where it has them
/// (as it does unless a test turns them off); the pixels are the same either way.
bool WideVectors();
void UseWideVectors(bool use);

/// Lays `width` x `height` pixels of `source` over as many of `target`, each tinted by `tint` and blended by its
/// alpha: colour = source x alpha + target x (1 - alpha), alpha = alpha + target alpha x (1 - alpha), every product
/// of bytes rounded to the nearest. Pixels are 32 bits in the order B, G, R, A in memory; a source of R, G, B, A with
/// `swapRedAndBlue`. Each pixel comes out the same wherever the rows start and end, so that an area cut out of a
/// blend has the pixels of the whole.
void BlendPixels(ConstPixelRows source, PixelRows target, int width, int height, Color32 tint, bool swapRedAndBlue);

/// Blends `color` over `width` x `height` pixels of `target` (B, G, R, A in memory) as `BlendPixels` blends a pixel.
void BlendFill(PixelRows target, int width, int height, Color32 color);

/// Whether every one of `width` x `height` 32-bit pixels has 255 in its highest byte, its alpha.
bool AllOpaque(ConstPixelRows pixels, int width, int height);

}  // namespace engine
