#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Geometry.h"

namespace engine {

/// Decoded pixels, rows from the top, RGBA bytes in memory order.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

/// A decoded picture whose pixels are not yet written out as RGBA: they are written once, straight into the memory
/// that holds them from then on (a texture's), instead of being widened into an image first and copied from it.
struct DecodedPicture {
    int width = 0;
    int height = 0;
    /// Writes the pixels, as an image holds them, into `height` rows `pitch` pixels apart. Safe on any thread.
    std::function<void(std::uint32_t* rows, std::size_t pitch)> write;
    /// The pixels when they are held as an image already, which is then not written out again to be read whole.
    std::shared_ptr<const Image> image;

    static DecodedPicture Of(Image image) {
        const int width = image.width;
        const int height = image.height;
        auto held = std::make_shared<const Image>(std::move(image));
        return {width, height,
                [held](std::uint32_t* rows, std::size_t pitch) {
                    const auto columns = static_cast<std::size_t>(held->width);
                    for (std::size_t row = 0; row < static_cast<std::size_t>(held->height); ++row) {
                        std::memcpy(rows + row * pitch, held->pixels.data() + row * columns, columns * 4);
                    }
                },
                held};
    }
    Image ToImage() const {
        Image image{width, height, {}};
        image.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
        if (!image.pixels.empty()) write(image.pixels.data(), static_cast<std::size_t>(width));
        return image;
    }
};

/// One sprite of an atlas: where it lies in the atlas image and how it is drawn.
struct SpriteInfo {
    std::string name;
    /// The atlas image's asset path.
    std::string atlas;
    /// Atlas pixels, upper-left origin.
    PixelRect area;
    /// Fractions of the sprite's size, from its lower-left corner.
    Vec2 pivot{0.5F, 0.5F};
    /// Nine-slice borders in pixels: left, bottom, right, top.
    float border[4] = {0, 0, 0, 0};
    /// Transparent columns and rows of the sprite's frame that the atlas leaves out around `area`: left, bottom,
    /// right, top. A trimmed frame of an effect is drawn where its whole frame would be.
    int trim[4] = {0, 0, 0, 0};
};

/// The built-in content, packed at build time: text assets (templates, tables, manifests), images, atlases and sound.
/// Paths have no extension and ignore letter case; a missing asset gives nothing.
class AssetStore {
public:
    virtual ~AssetStore() = default;

    virtual std::optional<std::string> Text(std::string_view path) const = 0;
    virtual std::optional<Image> LoadImage(std::string_view path) const = 0;
    /// The image at `path` decoded but not yet written out, for a holder that writes it where it keeps it.
    virtual std::optional<DecodedPicture> LoadPicture(std::string_view path) const {
        auto image = LoadImage(path);
        if (!image) return std::nullopt;
        return DecodedPicture::Of(std::move(*image));
    }
    /// The width and height of the image at `path` when they can be told without decoding it, so that a picture can be
    /// measured at once and decoded only when it is drawn; nothing otherwise.
    virtual std::optional<std::pair<int, int>> ImageSize(std::string_view /*path*/) const { return std::nullopt; }
    /// The sprites of the atlas at `path`, in the atlas's order.
    virtual std::optional<std::vector<SpriteInfo>> Atlas(std::string_view path) const = 0;
    /// A file that the sound player can open.
    virtual std::optional<std::filesystem::path> SoundFile(std::string_view path) const = 0;
};

}  // namespace engine
