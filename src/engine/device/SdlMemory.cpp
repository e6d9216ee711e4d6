#include "engine/device/SdlMemory.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <unordered_map>

#include <SDL.h>
#include <malloc.h>
#include <sys/mman.h>

namespace engine {
namespace {

/// From this size on a block is mapped, as the heap maps it too (see `base::ReturnBigBlocksPromptly`).
constexpr std::size_t kBigBlock = 1024 * 1024;

/// The blocks mapped for SDL, with their sizes, so that they are unmapped whole when freed.
class MappedBlocks {
public:
    void* Map(std::size_t size) {
        // Mapped with its pages in place: one call instead of a fault for each page.
        void* block = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
        if (block == MAP_FAILED) return nullptr;
        const std::lock_guard hold(lock_);
        sizes_[block] = size;
        return block;
    }
    /// The size of `block` when it is one of these; 0 when it is the heap's.
    std::size_t SizeOf(void* block) {
        const std::lock_guard hold(lock_);
        const auto found = sizes_.find(block);
        return found == sizes_.end() ? 0 : found->second;
    }
    /// Unmaps `block`; false when it is the heap's.
    bool Unmap(void* block) {
        std::size_t size = 0;
        {
            const std::lock_guard hold(lock_);
            const auto found = sizes_.find(block);
            if (found == sizes_.end()) return false;
            size = found->second;
            sizes_.erase(found);
        }
        ::munmap(block, size);
        return true;
    }

private:
    std::mutex lock_;
    std::unordered_map<void*, std::size_t> sizes_;
};

MappedBlocks& Blocks() {
    // Never destroyed: SDL may free its blocks as the program ends.
    static auto* blocks = new MappedBlocks;
    return *blocks;
}

}  // namespace

void MapSdlBigBlocks() {
#if defined(__SANITIZE_ADDRESS__)
    // The heap's blocks stay under the address sanitizer, which then still catches a write past a texture's end.
    return;
#endif
    static std::once_flag once;
    std::call_once(once, [] { SDL_SetMemoryFunctions(SdlAllocate, SdlAllocateZeroed, SdlReallocate, SdlFree); });
}

void* SdlAllocate(std::size_t size) {
    return size < kBigBlock ? std::malloc(size) : Blocks().Map(size);
}

void* SdlAllocateZeroed(std::size_t count, std::size_t size) {
    if (size != 0 && count > SIZE_MAX / size) return nullptr;
    // Freshly mapped pages are zero already.
    return count * size < kBigBlock ? std::calloc(count, size) : Blocks().Map(count * size);
}

void SdlFree(void* block) {
    if (block && !Blocks().Unmap(block)) std::free(block);
}

void* SdlReallocate(void* block, std::size_t size) {
    const std::size_t mapped = block ? Blocks().SizeOf(block) : 0;
    if (mapped == 0 && size < kBigBlock) return std::realloc(block, size);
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

}  // namespace engine
