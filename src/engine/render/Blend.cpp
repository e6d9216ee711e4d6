/*
 * Blends 32-bit pixels over a target by their alpha, either from a source image with an optional
 * tint or from one colour. `BlendPixels` goes row by row through `BlendRow`, which takes eight
 * pixels at a time where AVX2 is on, then four with SSE2, then single ones; `BlendFill` steps down
 * the same way. These paths use the same arithmetic and rounding, so a change to one must be made
 * in the others, or pixels would differ with their place in the row. `useWide` is the shared
 * switch for the eight-pixel paths.
 */
#include "engine/render/Blend.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace engine {
namespace {

/// `value` / 255 rounded to the nearest, for a `value` up to 255 x 255.
std::uint32_t Divide255(std::uint32_t value) {
    // Shifts stand in for the division: 38300 + 128 = 38428, plus its own upper byte 150 is 38578,
    // and the upper byte of that is 150, as 38300 / 255 = 150.2. The largest input, 65025, peaks
    // at 65407, so the sums also fit the 16-bit lanes of the vector versions.
    const std::uint32_t rounded = value + 128;
    return (rounded + (rounded >> 8U)) >> 8U;
}

/// The shares of a tint in the order of the pixels' bytes: B, G, R, A.
struct Shares {
    std::uint32_t byte[4];
    // False for a tint of four 255s, which would give each channel back unchanged, so the
    // multiplication can be skipped.
    bool tinted;
};

std::uint32_t BlendOne(std::uint32_t source, std::uint32_t target, const Shares& tint, bool swap) {
    std::uint32_t channel[4];
    for (int i = 0; i < 4; ++i) channel[i] = (source >> (8U * static_cast<unsigned>(i))) & 0xFFU;
    // Before the tint, whose shares are in the target's byte order.
    if (swap) std::swap(channel[0], channel[2]);
    if (tint.tinted) {
        for (int i = 0; i < 4; ++i) channel[i] = Divide255(channel[i] * tint.byte[i]);
    }
    // Read after the tint, so the tint's alpha fades the pixel too.
    const std::uint32_t alpha = channel[3];
    if (alpha == 0) return target;
    // The target's alpha is blended towards 255 like a colour: an opaque target stays 255, and
    // alpha 128 over a clear one gives 128. A channel of 200 at alpha 128 over 100 gives (200 *
    // 128 + 100 * 127) / 255 = 150.
    channel[3] = 255;
    std::uint32_t out = 0;
    for (int i = 0; i < 4; ++i) {
        const std::uint32_t under = (target >> (8U * static_cast<unsigned>(i))) & 0xFFU;
        out |= Divide255(channel[i] * alpha + under * (255 - alpha)) << (8U * static_cast<unsigned>(i));
    }
    return out;
}

#if defined(__SSE2__)
/// Sixteen-bit lanes of two pixels: each / 255, rounded, as `Divide255`.
__m128i Divide255(__m128i value) {
    const __m128i rounded = _mm_add_epi16(value, _mm_set1_epi16(128));
    // The shifts must be the logical ones: sums above 32767 have the top bit set, and an
    // arithmetic shift would smear it down.
    return _mm_srli_epi16(_mm_add_epi16(rounded, _mm_srli_epi16(rounded, 8)), 8);
}

/// Two pixels of the source over two of the target, in 16-bit lanes, as `BlendOne` blends each.
__m128i BlendTwo(__m128i source, __m128i target, __m128i tint, bool tinted, bool swap) {
    // The arguments run from the highest lane to the lowest: lanes 0 and 2, blue and red, trade
    // places while green and alpha stay.
    constexpr int kRedAndBlue = _MM_SHUFFLE(3, 0, 1, 2);
    constexpr int kAlpha = _MM_SHUFFLE(3, 3, 3, 3);
    if (swap) source = _mm_shufflehi_epi16(_mm_shufflelo_epi16(source, kRedAndBlue), kRedAndBlue);
    // The low half of the product is all of it, as 255 * 255 = 65025 fits 16 unsigned bits.
    if (tinted) source = Divide255(_mm_mullo_epi16(source, tint));
    // Copies each pixel's alpha into its four lanes. This must come before the next step, which
    // overwrites the alpha lane with 255. Alpha 0 needs no case of its own: the target times 255,
    // divided by 255, is the target again.
    const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(source, kAlpha), kAlpha);
    source = _mm_or_si128(source, _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0));
    const __m128i under = _mm_mullo_epi16(target, _mm_sub_epi16(_mm_set1_epi16(255), alpha));
    return Divide255(_mm_add_epi16(_mm_mullo_epi16(source, alpha), under));
}

// Works on whole pixels still in bytes, for rows that are copied without blending: 0xFF112233
// becomes 0xFF332211.
__m128i SwapRedAndBlue(__m128i pixels) {
    const __m128i greenAndAlpha = _mm_and_si128(pixels, _mm_set1_epi32(static_cast<int>(0xFF00FF00U)));
    const __m128i red = _mm_and_si128(_mm_srli_epi32(pixels, 16), _mm_set1_epi32(0xFF));
    const __m128i blue = _mm_slli_epi32(_mm_and_si128(pixels, _mm_set1_epi32(0xFF)), 16);
    return _mm_or_si128(greenAndAlpha, _mm_or_si128(red, blue));
}
#endif

#if defined(__x86_64__)
/// `Divide255` on sixteen 16-bit lanes.
__attribute__((target("avx2"))) __m256i Divide255Wide(__m256i value) {
    const __m256i rounded = _mm256_add_epi16(value, _mm256_set1_epi16(128));
    return _mm256_srli_epi16(_mm256_add_epi16(rounded, _mm256_srli_epi16(rounded, 8)), 8);
}

/// `BlendTwo` on four pixels, two in each half.
__attribute__((target("avx2"))) __m256i BlendFour(__m256i source, __m256i target, __m256i tint, bool tinted,
                                                  bool swap) {
    constexpr int kRedAndBlue = _MM_SHUFFLE(3, 0, 1, 2);
    constexpr int kAlpha = _MM_SHUFFLE(3, 3, 3, 3);
    // These shuffles work inside each 128-bit half, so every pixel keeps to its own four lanes.
    if (swap) source = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(source, kRedAndBlue), kRedAndBlue);
    if (tinted) source = Divide255Wide(_mm256_mullo_epi16(source, tint));
    const __m256i alpha = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(source, kAlpha), kAlpha);
    source = _mm256_or_si256(source, _mm256_set_epi16(255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0));
    const __m256i under = _mm256_mullo_epi16(target, _mm256_sub_epi16(_mm256_set1_epi16(255), alpha));
    return Divide255Wide(_mm256_add_epi16(_mm256_mullo_epi16(source, alpha), under));
}

/// Blends the row eight pixels at a time as `BlendRow` does four; returns how many pixels it blended.
__attribute__((target("avx2"))) int BlendRowWide(const std::uint32_t* source, std::uint32_t* target, int width,
                                                 const Shares& tint, bool swap) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i alphaBytes = _mm256_set1_epi32(static_cast<int>(0xFF000000U));
    const auto share = [&](int i) { return static_cast<short>(tint.byte[i]); };
    const __m256i shares =
        _mm256_set_epi16(share(3), share(2), share(1), share(0), share(3), share(2), share(1), share(0), share(3),
                         share(2), share(1), share(0), share(3), share(2), share(1), share(0));
    const __m256i redAndBlue = _mm256_set1_epi32(0xFF);
    const __m256i greenAndAlpha = _mm256_set1_epi32(static_cast<int>(0xFF00FF00U));
    int x = 0;
    // Stops when fewer than eight pixels are left and leaves them to the caller: of 21 pixels it
    // does 16, then `BlendRow` does four more with SSE2 and the last one alone.
    for (; x + 8 <= width; x += 8) {
        const __m256i from = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source + x));
        const __m256i alphas = _mm256_and_si256(from, alphaBytes);
        // The masked colour bytes are zero and always match, so a full mask means that all eight
        // alphas are zero. Testing before the tint is enough, as no tint can raise an alpha of
        // zero.
        if (static_cast<unsigned>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(alphas, zero))) == 0xFFFFFFFFU) continue;
        auto* to = reinterpret_cast<__m256i*>(target + x);
        // A tint rules the plain copy out, since it may change the colours or lower the alpha.
        if (!tint.tinted &&
            static_cast<unsigned>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(alphas, alphaBytes))) == 0xFFFFFFFFU) {
            if (swap) {
                const __m256i red = _mm256_and_si256(_mm256_srli_epi32(from, 16), redAndBlue);
                const __m256i blue = _mm256_slli_epi32(_mm256_and_si256(from, redAndBlue), 16);
                _mm256_storeu_si256(to,
                                    _mm256_or_si256(_mm256_and_si256(from, greenAndAlpha), _mm256_or_si256(red, blue)));
            } else {
                _mm256_storeu_si256(to, from);
            }
            continue;
        }
        const __m256i under = _mm256_loadu_si256(to);
        // Unpacking widens bytes to 16 bits within each half, so `low` holds pixels 0, 1, 4, 5 and
        // `high` holds 2, 3, 6, 7. The pack below also works by halves, which puts them back in
        // order.
        const __m256i low =
            BlendFour(_mm256_unpacklo_epi8(from, zero), _mm256_unpacklo_epi8(under, zero), shares, tint.tinted, swap);
        const __m256i high =
            BlendFour(_mm256_unpackhi_epi8(from, zero), _mm256_unpackhi_epi8(under, zero), shares, tint.tinted, swap);
        _mm256_storeu_si256(to, _mm256_packus_epi16(low, high));
    }
    return x;
}

/// `BlendFill`'s row eight pixels at a time; returns how many pixels it blended.
__attribute__((target("avx2"))) int FillRowWide(std::uint32_t* row, int width, const std::uint32_t (&over)[4],
                                                std::uint32_t alpha) {
    // A share can reach 65025 and turn negative as a short, but its bits stay the same, and the
    // additions and logical shifts use them as unsigned.
    const auto lane = [&](int i) { return static_cast<short>(over[i]); };
    const __m256i overs = _mm256_set_epi16(lane(3), lane(2), lane(1), lane(0), lane(3), lane(2), lane(1), lane(0),
                                           lane(3), lane(2), lane(1), lane(0), lane(3), lane(2), lane(1), lane(0));
    const __m256i keep = _mm256_set1_epi16(static_cast<short>(255 - alpha));
    const __m256i zero = _mm256_setzero_si256();
    int x = 0;
    for (; x + 8 <= width; x += 8) {
        auto* to = reinterpret_cast<__m256i*>(row + x);
        const __m256i under = _mm256_loadu_si256(to);
        const __m256i low =
            Divide255Wide(_mm256_add_epi16(overs, _mm256_mullo_epi16(_mm256_unpacklo_epi8(under, zero), keep)));
        const __m256i high =
            Divide255Wide(_mm256_add_epi16(overs, _mm256_mullo_epi16(_mm256_unpackhi_epi8(under, zero), keep)));
        _mm256_storeu_si256(to, _mm256_packus_epi16(low, high));
    }
    return x;
}
#endif

void BlendRow(const std::uint32_t* source, std::uint32_t* target, int width, const Shares& tint, bool swap) {
    int x = 0;
#if defined(__x86_64__)
    // The loops below go on from the `x` this returns, so no pixel is blended twice.
    if (WideVectors()) x = BlendRowWide(source, target, width, tint, swap);
#endif
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i alphaBytes = _mm_set1_epi32(static_cast<int>(0xFF000000U));
    const auto share = [&](int i) { return static_cast<short>(tint.byte[i]); };
    // The highest lane is named first, so blue's share lands in the lowest lane, where the
    // unpacked pixels have their blue.
    const __m128i shares =
        _mm_set_epi16(share(3), share(2), share(1), share(0), share(3), share(2), share(1), share(0));
    for (; x + 4 <= width; x += 4) {
        const __m128i from = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + x));
        const __m128i alphas = _mm_and_si128(from, alphaBytes);
        // Four clear pixels leave the target as it is, and four opaque ones untinted replace it: as the blend would.
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(alphas, zero)) == 0xFFFF) continue;
        auto* to = reinterpret_cast<__m128i*>(target + x);
        if (!tint.tinted && _mm_movemask_epi8(_mm_cmpeq_epi8(alphas, alphaBytes)) == 0xFFFF) {
            _mm_storeu_si128(to, swap ? SwapRedAndBlue(from) : from);
            continue;
        }
        const __m128i under = _mm_loadu_si128(to);
        const __m128i low =
            BlendTwo(_mm_unpacklo_epi8(from, zero), _mm_unpacklo_epi8(under, zero), shares, tint.tinted, swap);
        const __m128i high =
            BlendTwo(_mm_unpackhi_epi8(from, zero), _mm_unpackhi_epi8(under, zero), shares, tint.tinted, swap);
        _mm_storeu_si128(to, _mm_packus_epi16(low, high));
    }
#endif
    // Takes the pixels left over from the groups, or the whole row in a build without SSE2.
    for (; x < width; ++x) target[x] = BlendOne(source[x], target[x], tint, swap);
}

Shares SharesOf(Color32 tint) {
    return {{tint.b, tint.g, tint.r, tint.a}, !(tint == Color32{255, 255, 255, 255})};
}

}  // namespace

namespace {
bool HasWideVectors() {
#if defined(__x86_64__)
    // Asked at run time, because the AVX2 functions are compiled through their target attribute
    // even when the build is for processors without it.
    return __builtin_cpu_supports("avx2") != 0;
#else
    return false;
#endif
}
bool useWide = HasWideVectors();
}  // namespace

bool WideVectors() {
    return useWide;
}

void UseWideVectors(bool use) {
    // A request can't switch on what the processor lacks: `UseWideVectors(true)` there leaves the
    // narrower path in use.
    useWide = use && HasWideVectors();
}

void BlendPixels(ConstPixelRows source, PixelRows target, int width, int height, Color32 tint, bool swapRedAndBlue) {
    if (width <= 0 || height <= 0) return;
    const Shares shares = SharesOf(tint);
    for (int y = 0; y < height; ++y) {
        // The pitch counts pixels, not bytes, and may differ from the width. Widening `y` first
        // keeps the product from overflowing an int in a large image.
        BlendRow(source.pixels + static_cast<std::ptrdiff_t>(y) * source.pitch,
                 target.pixels + static_cast<std::ptrdiff_t>(y) * target.pitch, width, shares, swapRedAndBlue);
    }
}

void BlendFill(PixelRows target, int width, int height, Color32 color) {
    // A clear colour would leave each pixel as it is.
    if (width <= 0 || height <= 0 || color.a == 0) return;
    if (color.a == 255) {
        // An opaque colour replaces what is under it, as blending it gives.
        const std::uint32_t pixel =
            0xFF000000U | (std::uint32_t{color.r} << 16U) | (std::uint32_t{color.g} << 8U) | std::uint32_t{color.b};
        for (int y = 0; y < height; ++y) {
            std::fill_n(target.pixels + static_cast<std::ptrdiff_t>(y) * target.pitch, width, pixel);
        }
        return;
    }
    // The colour's share of every pixel is the same: only the target's is worked out pixel by pixel.
    const std::uint32_t alpha = color.a;
    // Not yet divided: the target's part is added first and the sum rounded once, as in
    // `BlendOne`. Red 200 at alpha 128 gives 25600 here; over 100 that is 25600 + 12700 = 38300,
    // so 150. The last entry uses 255 for the alpha channel, not the colour's own alpha.
    const std::uint32_t over[4] = {color.b * alpha, color.g * alpha, color.r * alpha, 255 * alpha};
    for (int y = 0; y < height; ++y) {
        std::uint32_t* row = target.pixels + static_cast<std::ptrdiff_t>(y) * target.pitch;
        int x = 0;
#if defined(__x86_64__)
        if (WideVectors()) x = FillRowWide(row, width, over, alpha);
#endif
#if defined(__SSE2__)
        const auto lane = [&](int i) { return static_cast<short>(over[i]); };
        const __m128i overs = _mm_set_epi16(lane(3), lane(2), lane(1), lane(0), lane(3), lane(2), lane(1), lane(0));
        const __m128i keep = _mm_set1_epi16(static_cast<short>(255 - alpha));
        const __m128i zero = _mm_setzero_si128();
        for (; x + 4 <= width; x += 4) {
            auto* to = reinterpret_cast<__m128i*>(row + x);
            const __m128i under = _mm_loadu_si128(to);
            // Neither sum can overflow its lane: the two weights add up to 255, so the total is at
            // most 255 * 255.
            const __m128i low = Divide255(_mm_add_epi16(overs, _mm_mullo_epi16(_mm_unpacklo_epi8(under, zero), keep)));
            const __m128i high = Divide255(_mm_add_epi16(overs, _mm_mullo_epi16(_mm_unpackhi_epi8(under, zero), keep)));
            _mm_storeu_si128(to, _mm_packus_epi16(low, high));
        }
#endif
        // The same sum for the pixels that fill no group of four; rounding it differently would
        // show as a seam at the right edge.
        for (; x < width; ++x) {
            std::uint32_t out = 0;
            for (unsigned i = 0; i < 4; ++i) {
                const std::uint32_t under = (row[x] >> (8U * i)) & 0xFFU;
                out |= Divide255(over[i] + under * (255 - alpha)) << (8U * i);
            }
            row[x] = out;
        }
    }
}

bool AllOpaque(ConstPixelRows pixels, int width, int height) {
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* row = pixels.pixels + static_cast<std::ptrdiff_t>(y) * pixels.pitch;
        // A whole row at a time, which the compiler takes several pixels at once; the first row that fails ends it.
        std::uint32_t all = 0xFF000000U;
        // An alpha bit survives only if all pixels of the row have it: a single alpha of 254
        // leaves 0xFE000000. The colour bits start at zero and so play no part. An empty area
        // counts as opaque.
        for (int x = 0; x < width; ++x) all &= row[x];
        if (all != 0xFF000000U) return false;
    }
    return true;
}

}  // namespace engine
