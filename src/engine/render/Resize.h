#pragma once

#include <cstdint>
#include <vector>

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

/// Resizes `part` of `source` to `width` x `height` a row of pixels at a time, and only the columns from `first` to
/// `first + columns`: each pixel is the one that resizing the whole part gives there, so that a picture resized where
/// it shows looks as its whole resized copy does.
class RowResizer {
public:
    RowResizer(ConstPixelRows source, PixelRect part, int width, int height, int first, int columns,
               ResizeOptions options);
    /// Writes the columns of pixel row `y` (0 to `height`) into `out`, in any order. Rows in order are quickest:
    /// growing, a row of texels serves the pixel rows on either side of it.
    void Row(int y, std::uint32_t* out);

private:
    /// Where a pixel takes its texels along one axis: the two nearest its centre and the weight of the second, out of
    /// 256 (0 for the nearest texel alone).
    struct Tap {
        int first = 0;
        int second = 0;
        std::uint32_t weight = 0;
        /// The shares of the first and second texel, 256 - `weight` and `weight`, in the low and high half.
        std::uint32_t shares = 256;
    };
    /// Eight columns in turn whose texels lie within sixteen of the part's from `base`, so that their row is resized
    /// from two loads of texels, eight pixels at a time.
    struct Block {
        int base = 0;
        std::int32_t first[8] = {};
        std::int32_t second[8] = {};
        std::uint32_t shares[8] = {};
    };
    static std::vector<Tap> Taps(int size, int count, bool smooth, bool mirrored);
    /// Texel row `texelRow` resized along it, from the two kept, or made in place of the other than `keep`.
    const std::uint32_t* TexelRow(int texelRow, int keep);

    const std::uint32_t* origin_;
    int pitch_;
    ResizeOptions options_;
    std::vector<Tap> columns_;
    /// The blocks of the first columns, as far as each is such a block, where the processor has the vectors for them.
    std::vector<Block> blocks_;
    std::vector<Tap> rows_;
    std::vector<std::uint32_t> resized_;
    int held_[2] = {-1, -1};
    /// The kept row that the last call gave.
    int lastSlot_ = 0;
};

/// Writes `part` of `source` resized to `width` x `height` into `target`. Texels outside `part` are never read: at its
/// edges the filter takes the edge texels again. Each channel is filtered on its own, alpha as the colours.
void ResizePixels(ConstPixelRows source, PixelRect part, PixelRows target, int width, int height,
                  ResizeOptions options);

}  // namespace engine
