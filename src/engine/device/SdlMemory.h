#pragma once

#include <cstddef>

namespace engine {

/// Gives SDL memory functions that map the pixels of a big texture ready to use: a landscape's texture is otherwise
/// some thousand page faults, one for each page that SDL's clearing first touches, in the frame that brings it back.
/// Only blocks asked for while a `TexturePixels` lives on the thread are mapped so; every other block, the big ones
/// too, stays the heap's, as SDL's growing buffers must not be made resident ahead of their use. Called before SDL
/// starts any subsystem (it is not safe once SDL's threads run); a second call does nothing, and so does any call in a
/// build with the address sanitizer, which then still catches a write past a texture's end.
void MapSdlTexturePixels();

/// While one lives, a block of a megabyte or more that SDL asks for on this thread is a texture's pixels, which SDL
/// clears at once and which are then written whole: it is mapped on a huge page's boundary, in huge pages where the
/// system gives them, and its pages are put in place in one call. It holds no more resident memory than the heap's
/// block would once cleared. Nests.
class TexturePixels {
public:
    TexturePixels();
    ~TexturePixels();
    TexturePixels(const TexturePixels&) = delete;
    TexturePixels& operator=(const TexturePixels&) = delete;
};

/// The functions that `MapSdlTexturePixels` gives SDL for its malloc, calloc, realloc and free. A block that the heap
/// gave before them is freed and reallocated as the heap's.
void* SdlAllocate(std::size_t size);
void* SdlAllocateZeroed(std::size_t count, std::size_t size);
void* SdlReallocate(void* block, std::size_t size);
void SdlFree(void* block);
/// Whether `block` is one that was mapped for a texture's pixels (for tests).
bool SdlBlockMapped(const void* block);

}  // namespace engine
