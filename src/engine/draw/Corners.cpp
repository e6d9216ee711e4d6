#include "engine/draw/Corners.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

namespace {

std::uint8_t Channel(float value) {
    const float clamped = value < 0 ? 0 : (value > 1 ? 1 : value);
    return static_cast<std::uint8_t>(clamped * 255.0F + 0.5F);
}

Vec2 ToPixel(Vec2 position, const CornerPlacement& placement) {
    const Vec2 world = placement.toWorld.Apply(position);
    const Vec2 pixel{world.x * placement.pixelsPerUnit, placement.screenHeight - world.y * placement.pixelsPerUnit};
    return placement.snap ? Vec2{RoundHalfAway(pixel.x), RoundHalfAway(pixel.y)} : pixel;
}

/// A corner's colour, converted once for a run of corners of the same colour: neighbouring corners mostly share one
/// (an outline's layers all of theirs). Colours are compared by their bits: equal bits are the same colour, and a
/// colour equal in other bits converts alike.
class ColorRun {
public:
    ColorRun(const Color& first, float alpha) : alpha_(alpha), last32_(ToColor32(first, alpha)) {
        std::memcpy(last_, &first, sizeof last_);
    }
    Color32 Of(const Color& color) {
        std::uint64_t bits[2];
        std::memcpy(bits, &color, sizeof bits);
        if (((bits[0] ^ last_[0]) | (bits[1] ^ last_[1])) != 0) {
            last_[0] = bits[0];
            last_[1] = bits[1];
            last32_ = ToColor32(color, alpha_);
        }
        return last32_;
    }

private:
    float alpha_;
    std::uint64_t last_[2];
    Color32 last32_;
};

static_assert(sizeof(Color) == 2 * sizeof(std::uint64_t));

#if defined(__SSE2__)
/// `RoundHalfAway` on four values at once, with the same results bit for bit.
__m128 RoundHalfAway4(__m128 value) {
    const __m128 sign = _mm_set1_ps(-0.0F);
    const __m128 one = _mm_set1_ps(1.0F);
    // From 2^23 up every float is whole; not-a-number and the infinities stay as they are too.
    const __m128 small = _mm_cmplt_ps(_mm_andnot_ps(sign, value), _mm_set1_ps(8388608.0F));
    const __m128 whole = _mm_cvtepi32_ps(_mm_cvttps_epi32(value));
    const __m128 fraction = _mm_sub_ps(value, whole);
    __m128 rounded = _mm_add_ps(whole, _mm_and_ps(_mm_cmpge_ps(fraction, _mm_set1_ps(0.5F)), one));
    rounded = _mm_sub_ps(rounded, _mm_and_ps(_mm_cmple_ps(fraction, _mm_set1_ps(-0.5F)), one));
    rounded = _mm_or_ps(_mm_andnot_ps(sign, rounded), _mm_and_ps(sign, value));
    return _mm_or_ps(_mm_and_ps(small, rounded), _mm_andnot_ps(small, value));
}
#endif

}  // namespace

Color32 ToColor32(Color color, float alpha) {
    return {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a * alpha)};
}

namespace {

constexpr float kFar = std::numeric_limits<float>::max();

void Take(CornerBounds& bounds, Vec2 at) {
    bounds.minX = std::min(bounds.minX, at.x);
    bounds.maxX = std::max(bounds.maxX, at.x);
    bounds.minY = std::min(bounds.minY, at.y);
    bounds.maxY = std::max(bounds.maxY, at.y);
}

/// Without rotation or shear each pixel axis follows one axis of the mesh alone, and placing and rounding keep (or
/// turn round) the order along it: the mesh's own least and greatest coordinates land on the extremes. Only two
/// opposite corners of its own box need placing, however many corners it has.
void TakeBox(CornerBounds& bounds, const MeshBox& box, const CornerPlacement& placement) {
    if (box.Empty()) return;
    Take(bounds, ToPixel(box.low, placement));
    Take(bounds, ToPixel(box.high, placement));
}

}  // namespace

CornerBounds BoundCorners(const MeshVertex* from, std::size_t count, const CornerPlacement& placement) {
    return BoundCorners(from, count, MeshBox::Of(from, count), placement);
}

CornerBounds BoundCorners(const MeshVertex* from, std::size_t count, const MeshBox& box,
                          const CornerPlacement& placement) {
    CornerBounds bounds{kFar, kFar, -kFar, -kFar};
    if (!placement.toWorld.AxisAligned()) {
        for (std::size_t i = 0; i < count; ++i) Take(bounds, ToPixel(from[i].position, placement));
        return bounds;
    }
    // A corner that is not a number or is infinite is placed by itself: through the zero of the other axis it spoils
    // both of its coordinates, or one.
    if (!box.finite) {
        for (std::size_t i = 0; i < count; ++i) {
            const Vec2 at = from[i].position;
            if (!std::isfinite(at.x) || !std::isfinite(at.y)) Take(bounds, ToPixel(at, placement));
        }
    }
    TakeBox(bounds, box, placement);
    return bounds;
}

Vertex PlaceCorner(const MeshVertex& vertex, const CornerPlacement& placement) {
    return {ToPixel(vertex.position, placement), vertex.uv, ToColor32(vertex.color, placement.alpha)};
}

void PlaceCorners(const MeshVertex* from, std::size_t count, const CornerPlacement& placement, Vertex* to) {
    if (count == 0) return;
    ColorRun colors(from[0].color, placement.alpha);
    std::size_t i = 0;
#if defined(__SSE2__)
    // Four corners at a time, in the same sums as one at a time.
    const Affine& m = placement.toWorld;
    const __m128 a = _mm_set1_ps(m.a);
    const __m128 b = _mm_set1_ps(m.b);
    const __m128 c = _mm_set1_ps(m.c);
    const __m128 d = _mm_set1_ps(m.d);
    const __m128 tx = _mm_set1_ps(m.tx);
    const __m128 ty = _mm_set1_ps(m.ty);
    const __m128 perUnit = _mm_set1_ps(placement.pixelsPerUnit);
    const __m128 height = _mm_set1_ps(placement.screenHeight);
    for (; i + 4 <= count; i += 4) {
        const MeshVertex* v = from + i;
        const __m128 x = _mm_setr_ps(v[0].position.x, v[1].position.x, v[2].position.x, v[3].position.x);
        const __m128 y = _mm_setr_ps(v[0].position.y, v[1].position.y, v[2].position.y, v[3].position.y);
        const __m128 worldX = _mm_add_ps(_mm_add_ps(_mm_mul_ps(a, x), _mm_mul_ps(c, y)), tx);
        const __m128 worldY = _mm_add_ps(_mm_add_ps(_mm_mul_ps(b, x), _mm_mul_ps(d, y)), ty);
        __m128 pixelX = _mm_mul_ps(worldX, perUnit);
        __m128 pixelY = _mm_sub_ps(height, _mm_mul_ps(worldY, perUnit));
        if (placement.snap) {
            pixelX = RoundHalfAway4(pixelX);
            pixelY = RoundHalfAway4(pixelY);
        }
        const __m128 firstTwo = _mm_unpacklo_ps(pixelX, pixelY);
        const __m128 lastTwo = _mm_unpackhi_ps(pixelX, pixelY);
        _mm_storel_pi(reinterpret_cast<__m64*>(&to[i].position), firstTwo);
        _mm_storeh_pi(reinterpret_cast<__m64*>(&to[i + 1].position), firstTwo);
        _mm_storel_pi(reinterpret_cast<__m64*>(&to[i + 2].position), lastTwo);
        _mm_storeh_pi(reinterpret_cast<__m64*>(&to[i + 3].position), lastTwo);
        for (std::size_t k = 0; k < 4; ++k) {
            to[i + k].uv = v[k].uv;
            to[i + k].color = colors.Of(v[k].color);
        }
    }
#endif
    for (; i < count; ++i) to[i] = {ToPixel(from[i].position, placement), from[i].uv, colors.Of(from[i].color)};
}

}  // namespace engine
