#include "engine/assets/ImageCodec.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <future>
#include <limits>
#include <memory>
#include <mutex>
#include <string>
#include <system_error>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

/// A file read at any offset, closed when the last holder lets go.
class ReadOnlyFile {
public:
    static std::shared_ptr<const ReadOnlyFile> Open(const std::filesystem::path& file) {
        const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        if (descriptor < 0) return nullptr;
        struct stat status {};
        if (::fstat(descriptor, &status) != 0 || status.st_size <= 0) {
            ::close(descriptor);
            return nullptr;
        }
        return std::shared_ptr<const ReadOnlyFile>(
            new ReadOnlyFile(descriptor, static_cast<std::uint64_t>(status.st_size)));
    }
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;
    ~ReadOnlyFile() { ::close(descriptor_); }

    std::uint64_t Size() const { return size_; }
    /// Reads `size` bytes at `offset`; false when the file has fewer there now.
    bool Read(std::uint64_t offset, void* into, std::size_t size) const {
        auto* out = static_cast<unsigned char*>(into);
        while (size > 0) {
            const ssize_t got = ::pread(descriptor_, out, size, static_cast<off_t>(offset));
            if (got <= 0) return false;
            out += got;
            offset += static_cast<std::uint64_t>(got);
            size -= static_cast<std::size_t>(got);
        }
        return true;
    }

private:
    ReadOnlyFile(int descriptor, std::uint64_t size) : descriptor_(descriptor), size_(size) {}

    int descriptor_;
    std::uint64_t size_;
};

std::uint32_t BigEndian(const unsigned char* bytes) {
    return (std::uint32_t{bytes[0]} << 24U) | (std::uint32_t{bytes[1]} << 16U) | (std::uint32_t{bytes[2]} << 8U) |
           std::uint32_t{bytes[3]};
}

/// Where a stored PNG keeps its rows: the stored blocks of its pixel data, in order.
struct StoredRows {
    int width = 0;
    int height = 0;
    int channels = 0;
    /// The offset in the file and the length of each block's bytes.
    std::vector<std::pair<std::uint64_t, std::size_t>> blocks;
};

/// The stored blocks of `file` when it is an 8-bit RGB or RGBA PNG without interlacing, a transparent colour or a
/// palette, whose pixel data, in one chunk, is stored blocks that hold exactly its rows. The rows' filters are found
/// as they are read.
std::optional<StoredRows> FindStoredRows(const ReadOnlyFile& file) {
    constexpr std::array<unsigned char, 16> kStart{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n',
                                                   0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    std::array<unsigned char, 29> header{};
    if (!file.Read(0, header.data(), header.size()) || !std::equal(kStart.begin(), kStart.end(), header.begin())) {
        return std::nullopt;
    }
    StoredRows rows;
    const std::uint32_t width = BigEndian(&header[16]);
    const std::uint32_t height = BigEndian(&header[20]);
    rows.channels = header[25] == 2 ? 3 : header[25] == 6 ? 4 : 0;
    constexpr std::uint32_t kLargest = 1U << 15U;
    if (width == 0 || height == 0 || width > kLargest || height > kLargest || header[24] != 8 || rows.channels == 0 ||
        header[26] != 0 || header[27] != 0 || header[28] != 0) {
        return std::nullopt;
    }
    rows.width = static_cast<int>(width);
    rows.height = static_cast<int>(height);

    // The chunks after the header: one of pixel data, then the end; a transparent colour or any other chunk that a
    // reader must understand leaves the picture to the decoder.
    std::uint64_t at = 8 + 12 + 13;
    std::optional<std::pair<std::uint64_t, std::uint64_t>> data;
    for (bool ended = false; !ended;) {
        std::array<unsigned char, 8> chunk{};
        if (!file.Read(at, chunk.data(), chunk.size())) return std::nullopt;
        const std::uint64_t length = BigEndian(chunk.data());
        const std::string_view kind(reinterpret_cast<const char*>(&chunk[4]), 4);
        if (kind == "IDAT") {
            if (data) return std::nullopt;
            data = {at + 8, length};
        } else if (kind == "IEND") {
            ended = true;
        } else if (kind == "tRNS" || (chunk[4] & 0x20U) == 0) {
            return std::nullopt;
        }
        at += 12 + length;
        if (at > file.Size()) return std::nullopt;
    }
    if (!data || data->second < 2 + 4) return std::nullopt;

    // The zlib stream: its header, with no preset dictionary, then stored blocks, each starting on a byte, up to the
    // last; its checksum follows.
    std::array<unsigned char, 5> bytes{};
    if (!file.Read(data->first, bytes.data(), 2) || (bytes[0] & 0x0FU) != 8 || (bytes[1] & 0x20U) != 0 ||
        ((bytes[0] << 8U) | bytes[1]) % 31 != 0) {
        return std::nullopt;
    }
    const std::uint64_t end = data->first + data->second - 4;
    const std::uint64_t stride = 1 + std::uint64_t{width} * static_cast<std::uint64_t>(rows.channels);
    std::uint64_t held = 0;
    for (std::uint64_t block = data->first + 2;;) {
        if (block + 5 > end || !file.Read(block, bytes.data(), bytes.size()) || ((bytes[0] >> 1U) & 3U) != 0) {
            return std::nullopt;
        }
        const std::size_t length = bytes[1] | (bytes[2] << 8U);
        if ((length ^ (bytes[3] | (bytes[4] << 8U))) != 0xFFFFU || block + 5 + length > end) return std::nullopt;
        if (length > 0) rows.blocks.emplace_back(block + 5, length);
        held += length;
        block += 5 + length;
        if ((bytes[0] & 1U) != 0) break;
    }
    if (held != stride * height) return std::nullopt;
    return rows;
}

/// Writes rows `first` to `last` (not included) of a stored PNG into `rows`, `pitch` pixels apart, reading only the
/// bytes of the blocks that hold them; false, having written some of them, when a row is filtered or the file has
/// changed since it was looked at.
bool WriteStoredRows(const ReadOnlyFile& file, const StoredRows& stored, std::size_t first, std::size_t last,
                     std::uint32_t* rows, std::size_t pitch) {
    const auto width = static_cast<std::size_t>(stored.width);
    const std::size_t stride = 1 + width * static_cast<std::size_t>(stored.channels);
    const std::size_t begin = first * stride;
    const std::size_t end = last * stride;
    std::vector<unsigned char> block(0xFFFF);
    std::vector<unsigned char> straddling(stride);
    std::size_t filled = 0;
    std::size_t row = first;
    std::size_t blockStart = 0;
    for (const auto& [offset, length] : stored.blocks) {
        // The part of this block's bytes within the band.
        const std::size_t start = blockStart;
        blockStart += length;
        const std::size_t from = std::max(begin, start);
        const std::size_t to = std::min(end, blockStart);
        if (from >= to) continue;
        const std::size_t size = to - from;
        if (!file.Read(offset + (from - start), block.data(), size)) return false;
        for (std::size_t at = 0; at < size;) {
            const unsigned char* source = nullptr;
            if (filled == 0 && size - at >= stride) {
                source = block.data() + at;
                at += stride;
            } else {
                // A row that goes on into the next block.
                const std::size_t taken = std::min(stride - filled, size - at);
                std::memcpy(straddling.data() + filled, block.data() + at, taken);
                filled += taken;
                at += taken;
                if (filled < stride) continue;
                filled = 0;
                source = straddling.data();
            }
            if (source[0] != 0) return false;
            auto* out = reinterpret_cast<unsigned char*>(rows + row * pitch);
            if (stored.channels == 3) {
                WidenRow(source + 1, out, width);
            } else {
                std::memcpy(out, source + 1, width * 4);
            }
            ++row;
        }
        if (to == end) break;
    }
    return row == last;
}

/// Writes every row of a stored PNG, a big picture's bands side by side on other threads as well as this one, as a
/// landscape brought back must be ready within the frame that shows it.
bool WriteStoredPicture(const ReadOnlyFile& file, const StoredRows& stored, std::uint32_t* rows, std::size_t pitch) {
    constexpr std::size_t kBandPixels = 192 * 1024;
    constexpr std::size_t kMostBands = 4;
    const auto height = static_cast<std::size_t>(stored.height);
    const std::size_t pixels = height * static_cast<std::size_t>(stored.width);
    const std::size_t bands = std::clamp<std::size_t>(pixels / kBandPixels, 1, std::min(kMostBands, height));
    std::vector<std::future<bool>> others;
    for (std::size_t band = 1; band < bands; ++band) {
        others.push_back(std::async(std::launch::async, [&, band] {
            return WriteStoredRows(file, stored, height * band / bands, height * (band + 1) / bands, rows, pitch);
        }));
    }
    bool written = WriteStoredRows(file, stored, 0, height / bands, rows, pitch);
    for (std::future<bool>& other : others) written = other.get() && written;
    return written;
}

}  // namespace

std::optional<DecodedPicture> ReadStoredPng(const std::filesystem::path& file) {
    auto opened = ReadOnlyFile::Open(file);
    if (!opened) return std::nullopt;
    auto stored = FindStoredRows(*opened);
    if (!stored) return std::nullopt;
    const int width = stored->width;
    const int height = stored->height;
    auto rows = std::make_shared<const StoredRows>(std::move(*stored));
    return DecodedPicture{width, height,
                          [opened = std::move(opened), rows, file](std::uint32_t* out, std::size_t pitch) {
                              if (WriteStoredPicture(*opened, *rows, out, pitch)) return;
                              // Not as it looked: the decoder has it, or the picture is left clear rather than half
                              // written.
                              SDL_RWops* stream = SDL_RWFromFile(file.string().c_str(), "rb");
                              auto decoded = stream ? Decode(stream, file.string()) : std::nullopt;
                              if (decoded && decoded->width == rows->width && decoded->height == rows->height) {
                                  decoded->write(out, pitch);
                                  return;
                              }
                              base::LogError("the picture " + file.string() + " changed as it was read");
                              for (int row = 0; row < rows->height; ++row) {
                                  std::fill_n(out + static_cast<std::size_t>(row) * pitch, rows->width, 0U);
                              }
                          }};
}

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
    if (auto stored = ReadStoredPng(file)) return stored;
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
