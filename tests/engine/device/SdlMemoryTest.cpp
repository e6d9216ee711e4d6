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

// SDL's blocks, big and small, keep their bytes as they grow and shrink across the size from which they are mapped,
// and a big zeroed one is zero; a block that the heap gave before is reallocated and freed as the heap's.
TEST(SdlMemoryTest, BlocksKeepTheirBytesAcrossTheSizeFromWhichTheyAreMapped) {
    void* before = std::malloc(3 << 20U);
    ASSERT_NE(before, nullptr);
    Fill(before, 3 << 20U, 1);

    constexpr std::size_t kSmall = 1000;
    constexpr std::size_t kBig = std::size_t{3} << 20U;
    void* block = SdlAllocate(kSmall);
    ASSERT_NE(block, nullptr);
    Fill(block, kSmall, 7);
    block = SdlReallocate(block, kBig);
    ASSERT_NE(block, nullptr);
    EXPECT_TRUE(Holds(block, kSmall, 7)) << "grown into a mapped block";
    Fill(block, kBig, 9);
    block = SdlReallocate(block, 2 * kBig);
    ASSERT_NE(block, nullptr);
    EXPECT_TRUE(Holds(block, kBig, 9)) << "a mapped block grown";
    block = SdlReallocate(block, kSmall);
    ASSERT_NE(block, nullptr);
    EXPECT_TRUE(Holds(block, kSmall, 9)) << "shrunk back to the heap";
    SdlFree(block);

    auto* zeroed = static_cast<std::uint8_t*>(SdlAllocateZeroed(kBig / 4, 4));
    ASSERT_NE(zeroed, nullptr);
    std::size_t nonZero = 0;
    for (std::size_t i = 0; i < kBig; ++i) nonZero += zeroed[i] != 0 ? 1 : 0;
    EXPECT_EQ(nonZero, 0U);
    SdlFree(zeroed);
    EXPECT_EQ(SdlAllocateZeroed(SIZE_MAX / 2, 4), nullptr) << "a size that overflows";

    before = SdlReallocate(before, 4 << 20U);
    ASSERT_NE(before, nullptr);
    EXPECT_TRUE(Holds(before, 3 << 20U, 1)) << "a block of the heap's grown into a mapped one";
    SdlFree(before);
}

}  // namespace
}  // namespace engine
