#pragma once

#include <cstdint>
#include <filesystem>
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
    /// The width and height of the image at `path` when they can be told without decoding it, so that a picture can be
    /// measured at once and decoded only when it is drawn; nothing otherwise.
    virtual std::optional<std::pair<int, int>> ImageSize(std::string_view /*path*/) const { return std::nullopt; }
    /// The sprites of the atlas at `path`, in the atlas's order.
    virtual std::optional<std::vector<SpriteInfo>> Atlas(std::string_view path) const = 0;
    /// A file that the sound player can open.
    virtual std::optional<std::filesystem::path> SoundFile(std::string_view path) const = 0;
};

}  // namespace engine
