#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/Blend.h"
#include "engine/render/Resize.h"

namespace engine {
namespace {

/// A picture of `width` x `height` texels whose red byte is `red[x]` in every row; all else is 0 but alpha, 255.
std::vector<std::uint32_t> RedRamp(const std::vector<std::uint32_t>& red, int height) {
    std::vector<std::uint32_t> texels;
    for (int y = 0; y < height; ++y) {
        for (const std::uint32_t value : red) texels.push_back(value | 0xFF000000U);
    }
    return texels;
}

std::vector<std::uint32_t> Resized(const std::vector<std::uint32_t>& texels, int pitch, PixelRect part, int width,
                                   int height, ResizeOptions options) {
    std::vector<std::uint32_t> out(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0xDEADBEEFU);
    ResizePixels({texels.data(), pitch}, part, {out.data(), width}, width, height, options);
    return out;
}

std::vector<std::uint32_t> Reds(const std::vector<std::uint32_t>& row) {
    std::vector<std::uint32_t> reds;
    for (const std::uint32_t pixel : row) reds.push_back(pixel & 0xFFU);
    return reds;
}

TEST(ResizeTest, OneRowResizedEachWay) {
    struct Case {
        std::string what;
        std::vector<std::uint32_t> red;
        int width;
        ResizeOptions options;
        std::vector<std::uint32_t> expected;
    };
    const std::vector<Case> cases = {
        {"the same size is the texels themselves", {0, 100, 255}, 3, {}, {0, 100, 255}},
        // Centres at -0.25, 0.25, 0.75 and 1.25 texels: the ends take the edge texel, the middle a quarter and three.
        {"doubled, filtered", {0, 255}, 4, {}, {0, 64, 191, 255}},
        {"doubled, nearest", {0, 255}, 4, {.smooth = false}, {0, 0, 255, 255}},
        {"doubled, filtered and mirrored", {0, 255}, 4, {.mirroredX = true}, {255, 191, 64, 0}},
        {"halved, filtered, mixes pairs", {0, 100, 200, 255}, 2, {}, {50, 228}},
        {"halved, nearest, takes one of each pair", {0, 100, 200, 255}, 2, {.smooth = false}, {100, 255}},
    };
    for (const Case& test : cases) {
        const auto texels = RedRamp(test.red, 1);
        const auto out = Resized(texels, static_cast<int>(test.red.size()),
                                 {0, 0, static_cast<int>(test.red.size()), 1}, test.width, 1, test.options);
        EXPECT_EQ(Reds(out), test.expected) << test.what;
        for (const std::uint32_t pixel : out) EXPECT_EQ(pixel >> 24U, 255U) << test.what << ": alpha filtered too";
    }
}

TEST(ResizeTest, ReadsOnlyItsPartOfAnAtlas) {
    // A 2x2 part in the middle of a 6x4 atlas whose other texels are white: no white may bleed in at any size.
    std::vector<std::uint32_t> atlas(6 * 4, 0xFFFFFFFFU);
    const std::uint32_t part[] = {0xFF000010U, 0xFF000020U, 0xFF000030U, 0xFF000040U};
    atlas[1 * 6 + 2] = part[0];
    atlas[1 * 6 + 3] = part[1];
    atlas[2 * 6 + 2] = part[2];
    atlas[2 * 6 + 3] = part[3];
    for (const int size : {1, 2, 3, 7, 16}) {
        for (const bool smooth : {true, false}) {
            const auto out = Resized(atlas, 6, {2, 1, 2, 2}, size, size, {.smooth = smooth});
            for (const std::uint32_t pixel : out) {
                EXPECT_GE(pixel & 0xFFU, 0x10U) << size;
                EXPECT_LE(pixel & 0xFFU, 0x40U) << size;
                EXPECT_EQ(pixel & 0x00FFFF00U, 0U) << size << ": green or blue from outside the part";
            }
        }
    }
    // Upside down and turned, the first row of the copy is the part's last, read right to left.
    const auto turned = Resized(atlas, 6, {2, 1, 2, 2}, 2, 2, {.mirroredX = true, .mirroredY = true});
    EXPECT_EQ(turned, (std::vector<std::uint32_t>{part[3], part[2], part[1], part[0]}));
}

/// Texel by texel as the filter is defined: each pixel's centre at the same fraction of the part, the four texels
/// around it mixed first along the row and then between the rows, each mix rounded, the edges held.
std::uint32_t Expected(const std::vector<std::uint32_t>& texels, int pitch, PixelRect part, int width, int height,
                       int x, int y, ResizeOptions options) {
    const auto tap = [](int i, int size, int count, bool mirrored, int& first, int& second, int& weight) {
        if (mirrored) i = count - 1 - i;
        const long long step = (static_cast<long long>(size) << 16) / count;
        const long long position = std::max(0LL, i * step + step / 2 - 0x8000);
        first = std::min(static_cast<int>(position >> 16), size - 1);
        second = std::min(first + 1, size - 1);
        weight = first == size - 1 ? 0 : static_cast<int>((position >> 8) & 0xFF);
    };
    int x0 = 0, x1 = 0, wx = 0, y0 = 0, y1 = 0, wy = 0;
    tap(x, part.width, width, options.mirroredX, x0, x1, wx);
    tap(y, part.height, height, options.mirroredY, y0, y1, wy);
    const auto at = [&](int tx, int ty) {
        return texels[static_cast<std::size_t>((part.y + ty) * pitch + part.x + tx)];
    };
    std::uint32_t pixel = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const auto channel = [&](std::uint32_t value) { return static_cast<int>((value >> shift) & 0xFFU); };
        const auto mix = [](int a, int b, int weight) { return (a * (256 - weight) + b * weight + 128) >> 8; };
        const int upper = mix(channel(at(x0, y0)), channel(at(x1, y0)), wx);
        const int lower = mix(channel(at(x0, y1)), channel(at(x1, y1)), wx);
        pixel |= static_cast<std::uint32_t>(mix(upper, lower, wy)) << shift;
    }
    return options.swapRedAndBlue ? (pixel & 0xFF00FF00U) | ((pixel >> 16U) & 0xFFU) | ((pixel & 0xFFU) << 16U) : pixel;
}

TEST(ResizeTest, EveryPixelIsTheFilterOfItsFourTexels) {
    // Noise in a 40x30 atlas, parts of it grown, shrunk and stretched, turned either way, with the processor's widest
    // vectors and without them.
    for (const bool wide : {true, false}) {
        UseWideVectors(wide);
        std::vector<std::uint32_t> atlas(40 * 30);
        std::uint32_t seed = 12345;
        for (std::uint32_t& texel : atlas) texel = seed = seed * 1664525U + 1013904223U;
        struct Case {
            PixelRect part;
            int width;
            int height;
        };
        const Case cases[] = {{{3, 2, 17, 11}, 19, 12}, {{0, 0, 40, 30}, 13, 7}, {{5, 5, 4, 4}, 90, 61},
                              {{10, 1, 1, 9}, 6, 20},   {{1, 20, 30, 1}, 31, 5}, {{7, 3, 9, 13}, 9, 13}};
        for (const Case& test : cases) {
            for (const int turns : {0, 1, 2, 3}) {
                const ResizeOptions options{
                    .mirroredX = (turns & 1) != 0, .mirroredY = (turns & 2) != 0, .swapRedAndBlue = turns == 3};
                const auto out = Resized(atlas, 40, test.part, test.width, test.height, options);
                int wrong = 0;
                for (int y = 0; y < test.height; ++y) {
                    for (int x = 0; x < test.width; ++x) {
                        const std::uint32_t got = out[static_cast<std::size_t>(y * test.width + x)];
                        if (got != Expected(atlas, 40, test.part, test.width, test.height, x, y, options)) ++wrong;
                    }
                }
                EXPECT_EQ(wrong, 0) << test.width << "x" << test.height << " from " << test.part.width << "x"
                                    << test.part.height << ", turns " << turns << (wide ? ", wide vectors" : "");
            }
        }
    }
    UseWideVectors(true);
}

TEST(ResizeTest, AWindowResizedRowByRowHasThePixelsOfTheWhole) {
    // The columns and rows of a picture resized where it shows, as a clip cuts it: each pixel is the whole one's,
    // whichever rows are asked for and in whatever order.
    std::vector<std::uint32_t> atlas(40 * 30);
    std::uint32_t seed = 777;
    for (std::uint32_t& texel : atlas) texel = seed = seed * 1664525U + 1013904223U;
    struct Case {
        PixelRect part;
        int width;
        int height;
        int first;
        int columns;
    };
    const Case cases[] = {{{3, 2, 17, 11}, 19, 12, 5, 9},  {{0, 0, 40, 30}, 13, 7, 0, 13},
                          {{5, 5, 4, 4}, 90, 61, 61, 29},  {{7, 3, 9, 13}, 9, 13, 8, 1},
                          {{1, 1, 20, 20}, 23, 25, 1, 21}, {{2, 2, 30, 20}, 11, 40, 3, 6}};
    for (const Case& test : cases) {
        for (const bool mirrored : {false, true}) {
            const ResizeOptions options{.mirroredX = mirrored, .mirroredY = mirrored, .swapRedAndBlue = mirrored};
            RowResizer resizer({atlas.data(), 40}, test.part, test.width, test.height, test.first, test.columns,
                               options);
            std::vector<int> rows;
            for (int y = test.height / 3; y < test.height; ++y) rows.push_back(y);
            for (int y = test.height / 3 - 1; y >= 0; --y) rows.push_back(y);
            int wrong = 0;
            std::vector<std::uint32_t> row(static_cast<std::size_t>(test.columns));
            for (const int y : rows) {
                resizer.Row(y, row.data());
                for (int x = 0; x < test.columns; ++x) {
                    const std::uint32_t whole =
                        Expected(atlas, 40, test.part, test.width, test.height, test.first + x, y, options);
                    if (row[static_cast<std::size_t>(x)] != whole) ++wrong;
                }
            }
            EXPECT_EQ(wrong, 0) << test.width << "x" << test.height << " columns " << test.first << "+" << test.columns
                                << (mirrored ? ", mirrored" : "");
        }
    }
}

TEST(ResizeTest, SwapsRedAndBlueAndFiltersColumnsAndRowsAlike) {
    // Red, green, blue and alpha bytes 0x11, 0x22, 0x33, 0x44 become 0x33, 0x22, 0x11, 0x44.
    const std::vector<std::uint32_t> one = {0x44332211U};
    EXPECT_EQ(Resized(one, 1, {0, 0, 1, 1}, 3, 2, {.swapRedAndBlue = true}),
              std::vector<std::uint32_t>(6, 0x44112233U));
    // A column resized as a row is the same ramp, turned.
    const std::vector<std::uint32_t> column = {0xFF000000U, 0xFF0000FFU};
    const auto out = Resized(column, 1, {0, 0, 1, 2}, 1, 4, {});
    EXPECT_EQ(Reds(out), (std::vector<std::uint32_t>{0, 64, 191, 255}));
}

}  // namespace
}  // namespace engine
