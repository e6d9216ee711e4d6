#include "engine/assets/ImageCodec.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <limits>
#include <memory>
#include <mutex>
#include <string>
#include <system_error>

#include <SDL.h>
#include <SDL_image.h>

#include "base/Log.h"
#include "engine/render/Resize.h"

namespace engine {
namespace {

using SurfacePointer = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// `width` pixels of R, G, B bytes written as R, G, B, 255. On a little-endian machine four bytes are taken at a time,
/// the next pixel's red in the top byte, which the alpha then replaces; the row's last pixel is taken byte by byte, as
/// nothing may be read past the row's end.
void WidenRow(const unsigned char* source, unsigned char* out, std::size_t width) {
    std::size_t column = 0;
    if constexpr (std::endian::native == std::endian::little) {
        for (; column + 1 < width; ++column, source += 3, out += 4) {
            std::uint32_t pixel = 0;
            std::memcpy(&pixel, source, 4);
            pixel |= 0xFF000000U;
            std::memcpy(out, &pixel, 4);
        }
    }
    for (; column < width; ++column, source += 3, out += 4) {
        out[0] = source[0];
        out[1] = source[1];
        out[2] = source[2];
        out[3] = 0xFF;
    }
}

/// Writes the rows of `surface`, RGBA or RGB in byte order, as RGBA rows `pitch` pixels apart.
void WriteRows(const SDL_Surface& surface, std::uint32_t* rows, std::size_t pitch) {
    const auto width = static_cast<std::size_t>(surface.w);
    const bool widen = surface.format->format == SDL_PIXELFORMAT_RGB24;
    for (int row = 0; row < surface.h; ++row) {
        const auto* source =
            static_cast<const unsigned char*>(surface.pixels) + static_cast<std::ptrdiff_t>(row) * surface.pitch;
        auto* out = reinterpret_cast<unsigned char*>(rows + static_cast<std::size_t>(row) * pitch);
        if (!widen) {
            std::memcpy(out, source, width * 4);
            continue;
        }
        WidenRow(source, out, width);
    }
}

/// The decoded surface, written out as RGBA rows where its holder keeps them. The image library gives RGBA and RGB
/// pictures in byte order already, and these are copied or widened straight there: its general conversion, several
/// times slower, would make another copy of each.
std::optional<DecodedPicture> ToPicture(SDL_Surface* loaded, const std::string& what) {
    if (!loaded) {
        base::LogError("cannot read the picture " + what + ": " + IMG_GetError());
        return std::nullopt;
    }
    std::shared_ptr<SDL_Surface> surface(loaded, SDL_FreeSurface);
    const Uint32 format = loaded->format->format;
    // A colour key (a transparent colour in an RGB file) is turned into alpha by the conversion.
    if ((format != SDL_PIXELFORMAT_RGBA32 && format != SDL_PIXELFORMAT_RGB24) || SDL_HasColorKey(loaded)) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        if (!converted) {
            base::LogError("cannot convert the picture " + what + ": " + SDL_GetError());
            return std::nullopt;
        }
        surface.reset(converted, SDL_FreeSurface);
    }
    DecodedPicture picture{surface->w, surface->h, nullptr};
    if (!SDL_MUSTLOCK(surface.get())) {
        picture.write = [surface](std::uint32_t* rows, std::size_t pitch) { WriteRows(*surface, rows, pitch); };
        return picture;
    }
    // A surface that must be locked to be read is written out now, while this thread has it.
    if (SDL_LockSurface(surface.get()) != 0) {
        base::LogError("cannot read the picture " + what + ": " + SDL_GetError());
        return std::nullopt;
    }
    Image image{surface->w, surface->h, {}};
    image.pixels.resize(static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h));
    WriteRows(*surface, image.pixels.data(), static_cast<std::size_t>(surface->w));
    SDL_UnlockSurface(surface.get());
    return DecodedPicture::Of(std::move(image));
}

/// Only the two formats that pictures come in: the image library reads many more, and its readers of the others
/// (its vector one above all) leak and misread on damaged files, which a download can bring.
/// Decodes the picture that `stream` reads, and closes it. Safe on any thread.
std::optional<DecodedPicture> Decode(SDL_RWops* stream, const std::string& what) {
    // The image library readies its readers at their first use, which two threads must not do at once.
    static std::once_flag readied;
    std::call_once(readied, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
    SDL_Surface* loaded = nullptr;
    if (IMG_isPNG(stream)) {
        loaded = IMG_LoadPNG_RW(stream);
    } else if (IMG_isJPG(stream)) {
        loaded = IMG_LoadJPG_RW(stream);
    } else {
        SDL_RWclose(stream);
        base::LogError("cannot read the picture " + what + ": it is neither PNG nor JPEG");
        return std::nullopt;
    }
    SDL_RWclose(stream);
    return ToPicture(loaded, what);
}

}  // namespace

std::optional<Image> DecodeImage(std::span<const std::byte> encoded) {
    auto picture = DecodePicture(encoded);
    if (!picture) return std::nullopt;
    return picture->ToImage();
}

std::optional<DecodedPicture> DecodePicture(std::span<const std::byte> encoded) {
    const std::string what = "in memory";
    if (encoded.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        base::LogError("cannot read the picture " + what + ": it is too large");
        return std::nullopt;
    }
    SDL_RWops* stream = SDL_RWFromConstMem(encoded.data(), static_cast<int>(encoded.size()));
    if (!stream) {
        base::LogError("cannot read the picture " + what + ": " + SDL_GetError());
        return std::nullopt;
    }
    return Decode(stream, what);
}

std::optional<Image> ReadImageFile(const std::filesystem::path& file) {
    auto picture = ReadPictureFile(file);
    if (!picture) return std::nullopt;
    return picture->ToImage();
}

std::optional<DecodedPicture> ReadPictureFile(const std::filesystem::path& file) {
    // Read as the decoder goes, a little at a time: a whole landscape's file read first is megabytes of fresh memory,
    // whose pages cost as much as the decoding.
    SDL_RWops* stream = SDL_RWFromFile(file.string().c_str(), "rb");
    if (!stream) {
        base::LogError("cannot read the picture " + file.string());
        return std::nullopt;
    }
    return Decode(stream, file.string());
}

std::optional<std::pair<int, int>> ReadPngSize(const std::filesystem::path& file) {
    // The signature, then the header chunk: its length, its type, and the width and height, big-endian.
    constexpr std::array<unsigned char, 16> kStart{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n',
                                                   0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    std::array<unsigned char, 24> header{};
    std::ifstream in(file, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) return std::nullopt;
    if (!std::equal(kStart.begin(), kStart.end(), header.begin())) return std::nullopt;
    const auto number = [&](std::size_t at) {
        return (std::uint32_t{header[at]} << 24U) | (std::uint32_t{header[at + 1]} << 16U) |
               (std::uint32_t{header[at + 2]} << 8U) | std::uint32_t{header[at + 3]};
    };
    const std::uint32_t width = number(16);
    const std::uint32_t height = number(20);
    // The format allows up to 2^31 - 1 on each side.
    constexpr auto kLargest = static_cast<std::uint32_t>(std::numeric_limits<int>::max());
    if (width == 0 || height == 0 || width > kLargest || height > kLargest) return std::nullopt;
    return std::pair{static_cast<int>(width), static_cast<int>(height)};
}

std::optional<Image> ResizeImage(const Image& image, int width, int height) {
    if (width <= 0 || height <= 0 || image.width <= 0 || image.height <= 0 ||
        image.pixels.size() < static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height)) {
        base::LogError("cannot resize a picture of " + std::to_string(image.width) + "x" +
                       std::to_string(image.height) + " to " + std::to_string(width) + "x" + std::to_string(height));
        return std::nullopt;
    }
    Image resized{width, height, {}};
    resized.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    // The same filter as the renderer's resized copies, so that a picture held at its shown size looks as its copy.
    ResizePixels({image.pixels.data(), image.width}, {0, 0, image.width, image.height}, {resized.pixels.data(), width},
                 width, height, {});
    return resized;
}

bool WritePng(const std::filesystem::path& file, const Image& image) {
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() < static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height)) {
        base::LogError("cannot write " + file.string() + ": the picture is empty");
        return false;
    }
    std::error_code error;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
    // SDL only reads the pixels, but its interface takes them as writable.
    const SurfacePointer surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(image.pixels.data()), image.width, image.height,
                                           32, image.width * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        base::LogError("cannot write " + file.string() + ": " + IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
