#include "engine/render/Resize.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "engine/render/Blend.h"

namespace engine {
namespace {

/// `a` and `b` mixed byte by byte, `weight` (0 to 255) out of 256 parts of `b`, rounded: two bytes at a time, each in
/// a 16-bit lane that the products fill but never overflow.
std::uint32_t Mix(std::uint32_t a, std::uint32_t b, std::uint32_t weight) {
    if (weight == 0) return a;
    const std::uint32_t keep = 256 - weight;
    const std::uint32_t redBlue =
        (((a & 0x00FF00FFU) * keep + (b & 0x00FF00FFU) * weight + 0x00800080U) >> 8U) & 0x00FF00FFU;
    const std::uint32_t greenAlpha =
        (((a >> 8U) & 0x00FF00FFU) * keep + ((b >> 8U) & 0x00FF00FFU) * weight + 0x00800080U) & 0xFF00FF00U;
    return redBlue | greenAlpha;
}

std::uint32_t SwapRedAndBlue(std::uint32_t pixel) {
    return (pixel & 0xFF00FF00U) | ((pixel >> 16U) & 0xFFU) | ((pixel & 0xFFU) << 16U);
}

#if defined(__x86_64__)
/// Texel pairs, byte beside byte in 16-bit lanes, each summed against its shares and rounded to a byte in a 32-bit
/// lane.
__attribute__((target("avx2"))) __m256i MixedPairs(__m256i pairs, __m256i shares) {
    return _mm256_srli_epi32(_mm256_add_epi32(_mm256_madd_epi16(pairs, shares), _mm256_set1_epi32(128)), 8);
}

/// The texels at `at` (0 to 15) of the sixteen in `low` and `high`.
__attribute__((target("avx2"))) __m256i Pick(__m256i low, __m256i high, __m256i at) {
    return _mm256_blendv_epi8(_mm256_permutevar8x32_epi32(low, at), _mm256_permutevar8x32_epi32(high, at),
                              _mm256_cmpgt_epi32(at, _mm256_set1_epi32(7)));
}

/// The first columns of a row of texels resized along it, a block of eight pixels at a time, each from the sixteen
/// texels that its block names; red and blue swapped when `swap`.
template <class Block>
__attribute__((target("avx2"))) void ResizeBlocks(const std::uint32_t* texels, const std::vector<Block>& blocks,
                                                  bool swap, std::uint32_t* out) {
    constexpr int kRedAndBlue = _MM_SHUFFLE(3, 0, 1, 2);
    const __m256i zero = _mm256_setzero_si256();
    for (const Block& block : blocks) {
        const __m256i low = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(texels + block.base));
        const __m256i high = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(texels + block.base + 8));
        const __m256i a = Pick(low, high, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(block.first)));
        const __m256i b = Pick(low, high, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(block.second)));
        const __m256i shares = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(block.shares));
        // Each pixel's two texels with their bytes side by side in 16-bit lanes, pixels 0 to 3 of each half in turn,
        // each summed against its own shares.
        const __m256i front = _mm256_unpacklo_epi8(a, b);
        const __m256i back = _mm256_unpackhi_epi8(a, b);
        __m256i first =
            _mm256_packs_epi32(MixedPairs(_mm256_unpacklo_epi8(front, zero), _mm256_shuffle_epi32(shares, 0x00)),
                               MixedPairs(_mm256_unpackhi_epi8(front, zero), _mm256_shuffle_epi32(shares, 0x55)));
        __m256i second =
            _mm256_packs_epi32(MixedPairs(_mm256_unpacklo_epi8(back, zero), _mm256_shuffle_epi32(shares, 0xAA)),
                               MixedPairs(_mm256_unpackhi_epi8(back, zero), _mm256_shuffle_epi32(shares, 0xFF)));
        if (swap) {
            first = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(first, kRedAndBlue), kRedAndBlue);
            second = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(second, kRedAndBlue), kRedAndBlue);
        }
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), _mm256_packus_epi16(first, second));
        out += 8;
    }
}
#endif

/// One row of texels resized along it, to `columns.size()` pixels from column `from` on, red and blue swapped when
/// `swap`. The rows that follow mix channel by channel, so the swap can come first.
template <class Tap>
void ResizeRow(const std::uint32_t* texels, const std::vector<Tap>& columns, bool swap, std::uint32_t* out,
               std::size_t from = 0) {
    const std::size_t count = columns.size();
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i half = _mm_set1_epi32(128);
    constexpr int kRedAndBlue = _MM_SHUFFLE(3, 0, 1, 2);
    // A pixel's two texels with their bytes side by side in 16-bit lanes, and each pair's sum of the first times its
    // share and the second times its own, in 32-bit lanes.
    const auto mixed = [&](const Tap& column, __m128i texelPair) {
        return _mm_srli_epi32(
            _mm_add_epi32(_mm_madd_epi16(texelPair, _mm_set1_epi32(static_cast<int>(column.shares))), half), 8);
    };
    const auto pairOf = [&](const Tap& column) {
        return _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(texels[column.first])),
                                 _mm_cvtsi32_si128(static_cast<int>(texels[column.second])));
    };
    const auto two = [&](std::size_t x) {
        const __m128i both = _mm_unpacklo_epi64(pairOf(columns[x]), pairOf(columns[x + 1]));
        return _mm_packs_epi32(mixed(columns[x], _mm_unpacklo_epi8(both, zero)),
                               mixed(columns[x + 1], _mm_unpackhi_epi8(both, zero)));
    };
    std::size_t x = from;
    if (swap) {
        for (; x + 2 <= count; x += 2) {
            const __m128i sums = _mm_shufflehi_epi16(_mm_shufflelo_epi16(two(x), kRedAndBlue), kRedAndBlue);
            _mm_storel_epi64(reinterpret_cast<__m128i*>(out + x), _mm_packus_epi16(sums, zero));
        }
    } else {
        for (; x + 2 <= count; x += 2) {
            _mm_storel_epi64(reinterpret_cast<__m128i*>(out + x), _mm_packus_epi16(two(x), zero));
        }
    }
    for (; x < count; ++x) {
        const Tap& column = columns[x];
        const std::uint32_t pixel = Mix(texels[column.first], texels[column.second], column.weight);
        out[x] = swap ? SwapRedAndBlue(pixel) : pixel;
    }
#else
    for (std::size_t x = from; x < count; ++x) {
        const Tap& column = columns[x];
        const std::uint32_t pixel = Mix(texels[column.first], texels[column.second], column.weight);
        out[x] = swap ? SwapRedAndBlue(pixel) : pixel;
    }
#endif
}

#if defined(__x86_64__)
/// `MixRows` eight pixels at a time; returns how many pixels it mixed.
__attribute__((target("avx2"))) std::size_t MixRowsWide(const std::uint32_t* upper, const std::uint32_t* lower,
                                                        std::uint32_t weight, std::size_t count, std::uint32_t* out) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i half = _mm256_set1_epi16(128);
    const __m256i shareOfLower = _mm256_set1_epi16(static_cast<short>(weight));
    const __m256i shareOfUpper = _mm256_set1_epi16(static_cast<short>(256 - weight));
    std::size_t x = 0;
    for (; x + 8 <= count; x += 8) {
        const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(upper + x));
        const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(lower + x));
        __m256i mixed[2];
        for (int side = 0; side < 2; ++side) {
            const __m256i from = side == 0 ? _mm256_unpacklo_epi8(a, zero) : _mm256_unpackhi_epi8(a, zero);
            const __m256i to = side == 0 ? _mm256_unpacklo_epi8(b, zero) : _mm256_unpackhi_epi8(b, zero);
            mixed[side] = _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(_mm256_mullo_epi16(from, shareOfUpper),
                                                                              _mm256_mullo_epi16(to, shareOfLower)),
                                                             half),
                                            8);
        }
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x), _mm256_packus_epi16(mixed[0], mixed[1]));
    }
    return x;
}
#endif

/// `lower` mixed into `upper`, `weight` out of 256 parts, pixel by pixel, into `out`.
void MixRows(const std::uint32_t* upper, const std::uint32_t* lower, std::uint32_t weight, std::size_t count,
             std::uint32_t* out) {
    std::size_t x = 0;
#if defined(__x86_64__)
    if (WideVectors()) x = MixRowsWide(upper, lower, weight, count, out);
#endif
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i half = _mm_set1_epi16(128);
    const __m128i shareOfLower = _mm_set1_epi16(static_cast<short>(weight));
    const __m128i shareOfUpper = _mm_set1_epi16(static_cast<short>(256 - weight));
    const auto mix = [&](__m128i a, __m128i b) {
        return _mm_srli_epi16(
            _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(a, shareOfUpper), _mm_mullo_epi16(b, shareOfLower)), half), 8);
    };
    for (; x + 4 <= count; x += 4) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(upper + x));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(lower + x));
        const __m128i low = mix(_mm_unpacklo_epi8(a, zero), _mm_unpacklo_epi8(b, zero));
        const __m128i high = mix(_mm_unpackhi_epi8(a, zero), _mm_unpackhi_epi8(b, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), _mm_packus_epi16(low, high));
    }
#endif
    for (; x < count; ++x) out[x] = Mix(upper[x], lower[x], weight);
}

}  // namespace

std::vector<RowResizer::Tap> RowResizer::Taps(int size, int count, bool smooth, bool mirrored) {
    // The centre of each pixel is put at the same fraction of the texels, in 16.16 fixed point.
    std::vector<Tap> taps(static_cast<std::size_t>(count));
    const long long step = (static_cast<long long>(size) << 16) / count;
    const int last = size - 1;
    for (int i = 0; i < count; ++i) {
        Tap tap;
        if (smooth) {
            const long long position = std::max(0LL, static_cast<long long>(i) * step + step / 2 - 0x8000);
            tap.first = std::min(static_cast<int>(position >> 16), last);
            tap.second = std::min(tap.first + 1, last);
            tap.weight = tap.first == last ? 0 : static_cast<std::uint32_t>((position >> 8) & 0xFF);
            tap.shares = (256 - tap.weight) | (tap.weight << 16U);
        } else {
            tap.first = tap.second =
                std::min(static_cast<int>((static_cast<long long>(i) * step + step / 2) >> 16), last);
        }
        taps[static_cast<std::size_t>(mirrored ? count - 1 - i : i)] = tap;
    }
    return taps;
}

RowResizer::RowResizer(ConstPixelRows source, PixelRect part, int width, int height, int first, int columns,
                       ResizeOptions options)
    : origin_(source.pixels + static_cast<std::ptrdiff_t>(part.y) * source.pitch + part.x),
      pitch_(source.pitch),
      options_(options) {
    if (width <= 0 || height <= 0 || part.width <= 0 || part.height <= 0) return;
    first = std::clamp(first, 0, width);
    columns = std::clamp(columns, 0, width - first);
    const std::vector<Tap> all = Taps(part.width, width, options.smooth, options.mirroredX);
    columns_.assign(all.begin() + first, all.begin() + first + columns);
#if defined(__x86_64__)
    // Growing, or shrinking a little, eight pixels take their texels from at most sixteen side by side; only those
    // within the part are read.
    for (std::size_t x = 0; WideVectors() && x + 8 <= columns_.size(); x += 8) {
        const auto [least, most] = std::minmax_element(columns_.begin() + static_cast<std::ptrdiff_t>(x),
                                                       columns_.begin() + static_cast<std::ptrdiff_t>(x) + 8,
                                                       [](const Tap& a, const Tap& b) { return a.first < b.first; });
        const int base = least->first;
        const int last = std::max(most->first, most->second);
        if (last - base >= 16 || base + 16 > part.width) break;
        Block block;
        block.base = base;
        for (std::size_t i = 0; i < 8; ++i) {
            block.first[i] = columns_[x + i].first - base;
            block.second[i] = columns_[x + i].second - base;
            block.shares[i] = columns_[x + i].shares;
        }
        blocks_.push_back(block);
    }
#endif
    rows_ = Taps(part.height, height, options.smooth, options.mirroredY);
    resized_.resize(columns_.size() * 2);
}

const std::uint32_t* RowResizer::TexelRow(int texelRow, int keep) {
    const std::size_t count = columns_.size();
    int slot = -1;
    for (int i = 0; i < 2; ++i) {
        if (held_[i] == texelRow) slot = i;
    }
    if (slot < 0) {
        // The row that the next pixel row needs least: of a pair, the one that is not the other, unless the pixel row
        // being made needs that one too.
        if (keep >= 0) {
            slot = 1 - keep;
        } else {
            slot = held_[0] == -1 ? 0 : (held_[1] == -1 ? 1 : (held_[0] < held_[1]) != options_.mirroredY ? 0 : 1);
        }
        held_[slot] = texelRow;
        const std::uint32_t* texels = origin_ + static_cast<std::ptrdiff_t>(texelRow) * pitch_;
        std::uint32_t* out = resized_.data() + count * static_cast<std::size_t>(slot);
#if defined(__x86_64__)
        if (!blocks_.empty()) ResizeBlocks(texels, blocks_, options_.swapRedAndBlue, out);
#endif
        ResizeRow(texels, columns_, options_.swapRedAndBlue, out, blocks_.size() * 8);
    }
    lastSlot_ = slot;
    return resized_.data() + count * static_cast<std::size_t>(slot);
}

void RowResizer::Row(int y, std::uint32_t* out) {
    if (columns_.empty() || y < 0 || y >= static_cast<int>(rows_.size())) return;
    const Tap& tap = rows_[static_cast<std::size_t>(y)];
    const std::size_t count = columns_.size();
    const std::uint32_t* upper = TexelRow(tap.first, -1);
    if (tap.weight == 0) {
        std::copy(upper, upper + count, out);
        return;
    }
    const std::uint32_t* lower = TexelRow(tap.second, lastSlot_);
    MixRows(upper, lower, tap.weight, count, out);
}

void ResizePixels(ConstPixelRows source, PixelRect part, PixelRows target, int width, int height,
                  ResizeOptions options) {
    if (width <= 0 || height <= 0 || part.width <= 0 || part.height <= 0) return;
    RowResizer resizer(source, part, width, height, 0, width, options);
    for (int y = 0; y < height; ++y) resizer.Row(y, target.pixels + static_cast<std::ptrdiff_t>(y) * target.pitch);
}

}  // namespace engine
