#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/Blend.h"

namespace engine {
namespace {

/// A pixel of bytes B, G, R, A.
constexpr std::uint32_t Bgra(std::uint32_t b, std::uint32_t g, std::uint32_t r, std::uint32_t a) {
    return b | (g << 8U) | (r << 16U) | (a << 24U);
}

int Byte(std::uint32_t pixel, int i) {
    return static_cast<int>((pixel >> (8 * i)) & 0xFFU);
}

/// The blend as its description gives it, in floating point, each product rounded as it is made.
std::uint32_t Expected(std::uint32_t source, std::uint32_t target, Color32 tint, bool swap) {
    int channel[4] = {Byte(source, 0), Byte(source, 1), Byte(source, 2), Byte(source, 3)};
    if (swap) std::swap(channel[0], channel[2]);
    const int shares[4] = {tint.b, tint.g, tint.r, tint.a};
    const auto product = [](double a, double b) { return static_cast<int>(a * b / 255.0 + 0.5); };
    for (int i = 0; i < 4; ++i) channel[i] = product(channel[i], shares[i]);
    const int alpha = channel[3];
    std::uint32_t out = 0;
    for (int i = 0; i < 4; ++i) {
        const double over = i == 3 ? 255.0 * alpha : static_cast<double>(channel[i]) * alpha;
        const int value = static_cast<int>((over + static_cast<double>(Byte(target, i)) * (255 - alpha)) / 255.0 + 0.5);
        out |= static_cast<std::uint32_t>(value) << (8 * i);
    }
    return out;
}

std::vector<std::uint32_t> Noise(std::size_t count, std::uint32_t seed) {
    std::vector<std::uint32_t> pixels(count);
    std::uint32_t kind = 0;
    for (std::uint32_t& pixel : pixels) {
        seed = seed * 1664525U + 1013904223U;
        pixel = seed;
        // A third of them opaque and a third clear, in runs of a dozen on average, as pictures have them: whole groups
        // of pixels that blending takes at once are opaque or clear too.
        if ((seed >> 11U) % 12 == 0) kind = (seed >> 7U) % 3;
        if (kind == 0) pixel |= 0xFF000000U;
        if (kind == 1) pixel &= 0x00FFFFFFU;
    }
    return pixels;
}

/// Runs `check` with the processor's widest vectors and again without them; each way must give the same pixels.
template <class Check>
void EachVectorWidth(Check check) {
    for (const bool wide : {true, false}) {
        UseWideVectors(wide);
        SCOPED_TRACE(wide ? "wide vectors" : "narrow vectors");
        check();
    }
    UseWideVectors(true);
}

TEST(BlendTest, EveryPixelIsItsBlendWhereverTheRowsAreCut) {
    EachVectorWidth([] {
        constexpr int kWidth = 37;
        constexpr int kHeight = 5;
        const auto source = Noise(kWidth * kHeight, 7);
        const auto under = Noise(kWidth * kHeight, 99);
        const Color32 tints[] = {{255, 255, 255, 255}, {255, 255, 255, 128}, {200, 40, 255, 255}, {0, 0, 0, 0}};
        for (const Color32 tint : tints) {
            for (const bool swap : {false, true}) {
                std::vector<std::uint32_t> whole = under;
                BlendPixels({source.data(), kWidth}, {whole.data(), kWidth}, kWidth, kHeight, tint, swap);
                const std::string what =
                    std::to_string(tint.r) + "," + std::to_string(tint.a) + (swap ? " swapped" : "");
                int wrong = 0;
                for (std::size_t i = 0; i < whole.size(); ++i) {
                    if (whole[i] != Expected(source[i], under[i], tint, swap)) ++wrong;
                }
                EXPECT_EQ(wrong, 0) << what;
                // Cut at every starting column and width, each pixel is the whole blend's.
                for (int from = 0; from < kWidth; ++from) {
                    for (int width = 1; from + width <= kWidth; width += 3) {
                        std::vector<std::uint32_t> cut = under;
                        BlendPixels({source.data() + from, kWidth}, {cut.data() + from, kWidth}, width, kHeight, tint,
                                    swap);
                        for (int y = 0; y < kHeight; ++y) {
                            for (int x = from; x < from + width; ++x) {
                                const auto i = static_cast<std::size_t>(y * kWidth + x);
                                ASSERT_EQ(cut[i], whole[i]) << what << ", from " << from << " width " << width;
                            }
                        }
                        if (from + width < kWidth) {
                            const auto after = static_cast<std::size_t>(from + width);
                            EXPECT_EQ(cut[after], under[after]) << what << ": drawn beyond the cut";
                        }
                    }
                }
            }
        }
    });
}

TEST(BlendTest, FillsBlendAsPixelsDo) {
    EachVectorWidth([] {
        const std::uint32_t white = Bgra(255, 255, 255, 255);
        std::vector<std::uint32_t> target(9, white);
        BlendFill({target.data(), 3}, 2, 2, {0, 0, 0, 128});
        EXPECT_EQ(target[0], Bgra(127, 127, 127, 255)) << "half black over white";
        EXPECT_EQ(target[4], Bgra(127, 127, 127, 255));
        EXPECT_EQ(target[2], white) << "beyond the fill";
        EXPECT_EQ(target[6], white);
        BlendFill({target.data(), 3}, 3, 3, {10, 20, 30, 255});
        EXPECT_EQ(target[8], Bgra(30, 20, 10, 255)) << "an opaque fill replaces";
        BlendFill({target.data(), 3}, 3, 3, {200, 200, 200, 0});
        EXPECT_EQ(target[8], Bgra(30, 20, 10, 255)) << "a clear fill leaves it";

        // Over noise, wide enough for whole runs of pixels and a rest: each pixel as a picture of the colour blends it.
        const auto under = Noise(23 * 3, 5);
        for (const Color32 color : {Color32{10, 200, 90, 77}, Color32{0, 0, 0, 255}, Color32{255, 255, 255, 1}}) {
            std::vector<std::uint32_t> filled = under;
            BlendFill({filled.data(), 23}, 23, 3, color);
            const std::uint32_t pixel = Bgra(color.b, color.g, color.r, color.a);
            for (std::size_t i = 0; i < filled.size(); ++i) {
                ASSERT_EQ(filled[i], Expected(pixel, under[i], {255, 255, 255, 255}, false)) << i;
            }
        }
    });
}

}  // namespace
}  // namespace engine
