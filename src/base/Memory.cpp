#include "base/Memory.h"

#include <malloc.h>

namespace base {

namespace {

// Above the blocks of lists and strings, below the smallest pictures that the game keeps for a while.
constexpr int kBigBlock = 128 * 1024;

}  // namespace

void ReturnBigBlocksPromptly() {
    mallopt(M_MMAP_THRESHOLD, kBigBlock);
    mallopt(M_TRIM_THRESHOLD, kBigBlock);
}

}  // namespace base
