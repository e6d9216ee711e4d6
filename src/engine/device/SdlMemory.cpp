#include "engine/device/SdlMemory.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <unordered_map>

#include <SDL.h>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

namespace engine {
namespace {

/// From this size on a texture's pixels are mapped, as the heap maps any block of it (see
/// `base::ReturnBigBlocksPromptly`).
constexpr std::size_t kBigBlock = 1024 * 1024;
/// The size of a huge page on the machines we run on; elsewhere the block is merely aligned to it.
constexpr std::uintptr_t kHugePage = 2 * 1024 * 1024;

/// The texture pixels being made on this thread (nested scopes count).
thread_local int makingPixels = 0;

std::uintptr_t RoundUp(std::uintptr_t value, std::uintptr_t to) {
    return (value + to - 1) / to * to;
}

/// The blocks mapped for SDL, with their lengths, so that they are unmapped whole when freed.
class MappedBlocks {
public:
    void* Map(std::size_t size) {
        static const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
        const std::uintptr_t length = RoundUp(size, page);
        // A huge page more is reserved, so that the block starts on a huge page's boundary and its whole huge pages
        // can be such; the rest is given back.
        void* reserved =
            ::mmap(nullptr, length + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (reserved == MAP_FAILED) return nullptr;
        const auto start = reinterpret_cast<std::uintptr_t>(reserved);
        const std::uintptr_t aligned = RoundUp(start, kHugePage);
        if (aligned > start) ::munmap(reserved, aligned - start);
        const std::uintptr_t end = aligned + length;
        if (start + length + kHugePage > end) ::munmap(reinterpret_cast<void*>(end), start + length + kHugePage - end);
        void* block = reinterpret_cast<void*>(aligned);
        // Both are advice: where the system has no huge pages, or cannot put pages in place ahead, the block's pages
        // come as they are touched.
        ::madvise(block, length, MADV_HUGEPAGE);
#ifdef MADV_POPULATE_WRITE
        ::madvise(block, length, MADV_POPULATE_WRITE);
#endif
        const std::lock_guard hold(lock_);
        lengths_[block] = length;
        count_.store(lengths_.size(), std::memory_order_relaxed);
        return block;
    }
    /// The length of `block` when it is one of these; 0 when it is the heap's.
    std::size_t LengthOf(const void* block) {
        if (count_.load(std::memory_order_relaxed) == 0) return 0;
        const std::lock_guard hold(lock_);
        const auto found = lengths_.find(block);
        return found == lengths_.end() ? 0 : found->second;
    }
    /// Unmaps `block`; false when it is the heap's.
    bool Unmap(void* block) {
        if (count_.load(std::memory_order_relaxed) == 0) return false;
        std::size_t length = 0;
        {
            const std::lock_guard hold(lock_);
            const auto found = lengths_.find(block);
            if (found == lengths_.end()) return false;
            length = found->second;
            lengths_.erase(found);
            count_.store(lengths_.size(), std::memory_order_relaxed);
        }
        ::munmap(block, length);
        return true;
    }

private:
    std::mutex lock_;
    std::unordered_map<const void*, std::size_t> lengths_;
    /// How many there are, read without the lock: a block that is mapped was counted before its address was handed
    /// out, on the thread that frees it or one that handed it over.
    std::atomic<std::size_t> count_ = 0;
};

MappedBlocks& Blocks() {
    // Never destroyed: SDL may free its blocks as the program ends.
    static auto* blocks = new MappedBlocks;
    return *blocks;
}

bool MapsPixels(std::size_t size) {
    return makingPixels > 0 && size >= kBigBlock;
}

}  // namespace

void MapSdlTexturePixels() {
#if defined(__SANITIZE_ADDRESS__)
    return;
#endif
    static std::once_flag once;
    std::call_once(once, [] { SDL_SetMemoryFunctions(SdlAllocate, SdlAllocateZeroed, SdlReallocate, SdlFree); });
}

TexturePixels::TexturePixels() {
    ++makingPixels;
}

TexturePixels::~TexturePixels() {
    --makingPixels;
}

void* SdlAllocate(std::size_t size) {
    return MapsPixels(size) ? Blocks().Map(size) : std::malloc(size);
}

void* SdlAllocateZeroed(std::size_t count, std::size_t size) {
    if (size != 0 && count > SIZE_MAX / size) return nullptr;
    // Freshly mapped pages are zero already.
    return MapsPixels(count * size) ? Blocks().Map(count * size) : std::calloc(count, size);
}

void SdlFree(void* block) {
    if (block && !Blocks().Unmap(block)) std::free(block);
}

void* SdlReallocate(void* block, std::size_t size) {
    const std::size_t mapped = block ? Blocks().LengthOf(block) : 0;
    if (mapped == 0 && !MapsPixels(size)) return std::realloc(block, size);
    if (size == 0) {
        SdlFree(block);
        return nullptr;
    }
    void* moved = SdlAllocate(size);
    if (!moved || !block) return moved;
    const std::size_t held = mapped != 0 ? mapped : malloc_usable_size(block);
    std::memcpy(moved, block, std::min(held, size));
    SdlFree(block);
    return moved;
}

bool SdlBlockMapped(const void* block) {
    return block && Blocks().LengthOf(block) != 0;
}

}  // namespace engine
