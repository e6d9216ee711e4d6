#pragma once

#include <cstddef>

namespace engine {

/// Has SDL take its big blocks, the pixels of the software renderer's textures above all, from pages mapped for them
/// ready to use: a landscape's texture is otherwise some thousand page faults, one for each page that it first touches,
/// in the frame that brings it back. The small blocks stay the heap's. Called before SDL starts any subsystem (it is
/// not safe once SDL's threads run); a second call does nothing, and so does any call in a build with the address
/// sanitizer.
void MapSdlBigBlocks();

/// The functions that `MapSdlBigBlocks` gives SDL for its malloc, calloc, realloc and free. A block that the heap gave
/// before them is freed and reallocated as the heap's.
void* SdlAllocate(std::size_t size);
void* SdlAllocateZeroed(std::size_t count, std::size_t size);
void* SdlReallocate(void* block, std::size_t size);
void SdlFree(void* block);

}  // namespace engine
