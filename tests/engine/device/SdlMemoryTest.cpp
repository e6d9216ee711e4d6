#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/device/SdlMemory.h"

namespace engine {
namespace {

/// Whether `size` bytes at `block` hold the pattern that `Fill` wrote from `seed`.
bool Holds(const void* block, std::size_t size, std::uint8_t seed) {
    const auto* bytes = static_cast<const std::uint8_t*>(block);
    for (std::size_t i = 0; i < size; ++i) {
        if (bytes[i] != static_cast<std::uint8_t>(seed + i * 31)) return false;
    }
    return true;
}

void Fill(void* block, std::size_t size, std::uint8_t seed) {
    auto* bytes = static_cast<std::uint8_t*>(block);
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(seed + i * 31);
}

constexpr std::size_t kSmall = 1000;
constexpr std::size_t kBig = std::size_t{3} << 20U;

// Only a texture's pixels are mapped: a big block asked for outside the scope, or a small one within it, is the
// heap's; the scope nests.
TEST(SdlMemoryTest, OnlyTheBigBlocksOfATexturesPixelsAreMapped) {
    void* outside = SdlAllocate(kBig);
    EXPECT_FALSE(SdlBlockMapped(outside));
    void* small = nullptr;
    void* big = nullptr;
    void* nested = nullptr;
    {
        const TexturePixels pixels;
        small = SdlAllocate(kSmall);
        big = SdlAllocate(kBig);
        {
            const TexturePixels inner;
            nested = SdlAllocateZeroed(kBig / 4, 4);
        }
    }
    void* after = SdlAllocate(kBig);
    EXPECT_FALSE(SdlBlockMapped(small));
    EXPECT_TRUE(SdlBlockMapped(big));
    EXPECT_TRUE(SdlBlockMapped(nested));
    EXPECT_FALSE(SdlBlockMapped(after));
    Fill(big, kBig, 3);
    EXPECT_TRUE(Holds(big, kBig, 3));
    for (void* block : {outside, small, big, nested, after}) SdlFree(block);
    EXPECT_FALSE(SdlBlockMapped(big)) << "unmapped when freed";
}

// Blocks keep their bytes as they are reallocated between the heap and the mapped ones, a big zeroed one is zero, and
// a block that the heap gave before the functions is reallocated and freed as the heap's.
TEST(SdlMemoryTest, BlocksKeepTheirBytesBetweenTheHeapAndTheMappedOnes) {
    void* before = std::malloc(kBig);
    ASSERT_NE(before, nullptr);
    Fill(before, kBig, 1);

    void* block = SdlAllocate(kSmall);
    ASSERT_NE(block, nullptr);
    Fill(block, kSmall, 7);
    {
        const TexturePixels pixels;
        block = SdlReallocate(block, kBig);
        ASSERT_NE(block, nullptr);
        EXPECT_TRUE(SdlBlockMapped(block));
        EXPECT_TRUE(Holds(block, kSmall, 7)) << "grown into a mapped block";
        Fill(block, kBig, 9);
        block = SdlReallocate(block, 2 * kBig);
        ASSERT_NE(block, nullptr);
        EXPECT_TRUE(Holds(block, kBig, 9)) << "a mapped block grown";

        auto* zeroed = static_cast<std::uint8_t*>(SdlAllocateZeroed(kBig / 4, 4));
        ASSERT_NE(zeroed, nullptr);
        std::size_t nonZero = 0;
        for (std::size_t i = 0; i < kBig; ++i) nonZero += zeroed[i] != 0 ? 1 : 0;
        EXPECT_EQ(nonZero, 0U);
        SdlFree(zeroed);
        EXPECT_EQ(SdlAllocateZeroed(SIZE_MAX / 2, 4), nullptr) << "a size that overflows";
    }
    block = SdlReallocate(block, kSmall);
    ASSERT_NE(block, nullptr);
    EXPECT_FALSE(SdlBlockMapped(block));
    EXPECT_TRUE(Holds(block, kSmall, 9)) << "shrunk back to the heap";
    SdlFree(block);

    before = SdlReallocate(before, 2 * kBig);
    ASSERT_NE(before, nullptr);
    EXPECT_TRUE(Holds(before, kBig, 1)) << "a block of the heap's grown";
    SdlFree(before);
}

}  // namespace
}  // namespace engine
