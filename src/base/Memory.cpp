#include "base/Memory.h"

#include <malloc.h>

namespace base {

namespace {

// The pictures that stay for minutes, the atlases and backdrops, are a megabyte or more. Below that are the blocks
// that come and go many times a second, such as those of the renderer's copies, which the heap hands out again
// without the system's help.
constexpr int kBigBlock = 1024 * 1024;

}  // namespace

void ReturnBigBlocksPromptly() {
    mallopt(M_MMAP_THRESHOLD, kBigBlock);
    mallopt(M_TRIM_THRESHOLD, kBigBlock);
    // The other threads' blocks are few: the pixels of a picture, a reply's buffers. Their small ones come from each
    // thread's own cache of free blocks without taking the heap's lock.
    mallopt(M_ARENA_MAX, 1);
}

void ReturnFreePages() {
    malloc_trim(0);
}

}  // namespace base
