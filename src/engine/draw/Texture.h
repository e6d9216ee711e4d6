#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Geometry.h"
#include "engine/assets/AssetStore.h"
#include "engine/render/Renderer.h"

namespace engine {

/// A picture that graphics draw from: an image asset (an atlas or a big texture) or pixels made at run time. The
/// renderer's copy is made when it is first drawn and dropped when the last holder lets go.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    /// Null when the asset store has no image at `path`.
    static std::shared_ptr<Texture> FromAsset(const AssetStore& assets, std::string_view path);
    static std::shared_ptr<Texture> FromImage(std::string name, Image image);

    const std::string& Name() const { return name_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Smooth() const { return smooth_; }
    void SetSmooth(bool smooth) { smooth_ = smooth; }
    /// The pixels, for the upload; released after it.
    std::optional<Image> TakePixels();

private:
    std::string name_;
    int width_ = 0;
    int height_ = 0;
    bool smooth_ = true;
    std::optional<Image> pixels_;
    const AssetStore* assets_ = nullptr;
};

/// One sprite of an atlas: its part of the atlas texture, pivot and nine-slice borders. One sprite pixel is one unit.
struct Sprite {
    SpriteInfo info;
    std::shared_ptr<Texture> atlas;

    Vec2 Size() const { return {static_cast<float>(info.area.width), static_cast<float>(info.area.height)}; }
    /// The sprite's part of its atlas as texture coordinates, v downwards.
    Rect Uv() const;
    bool Sliced() const { return info.border[0] > 0 || info.border[1] > 0 || info.border[2] > 0 || info.border[3] > 0; }
};

/// The textures and atlases that the scene has loaded, and their copies on the renderer.
class TextureCache {
public:
    explicit TextureCache(const AssetStore* assets) : assets_(assets) {}

    const AssetStore* Assets() const { return assets_; }
    /// The image asset at `path`, loaded once; null when missing.
    std::shared_ptr<Texture> Load(std::string_view path);
    /// The image asset at `path` if it is loaded already, without loading it; null otherwise.
    std::shared_ptr<Texture> Loaded(std::string_view path) const;
    /// The sprites of the atlas at `path` in the atlas's order; empty when missing.
    const std::vector<std::shared_ptr<const Sprite>>& Atlas(std::string_view path);
    /// A sprite written "atlas/name", the atlas path below "atlas/": null when there is none.
    std::shared_ptr<const Sprite> FindSprite(std::string_view atlasAndName);
    std::shared_ptr<const Sprite> FindSprite(std::string_view atlasPath, std::string_view name);
    /// Forgets every texture and atlas loaded from assets.
    void Clear();

    /// The renderer's copy of `texture`, made on first use.
    TextureId Upload(Renderer& renderer, Texture& texture);
    /// The pixel size of a texture that this cache made.
    std::optional<std::pair<int, int>> SizeOf(TextureId id) const;
    /// Frees the renderer's copies of textures that nobody holds any more.
    void Collect(Renderer& renderer);
    /// Frees every copy that this cache made on `renderer`, as its scene goes while the renderer stays.
    void Release(Renderer& renderer);

private:
    struct Uploaded {
        std::weak_ptr<Texture> texture;
        TextureId id;
        int width;
        int height;
    };

    const AssetStore* assets_;
    std::unordered_map<std::string, std::shared_ptr<Texture>> loaded_;
    std::unordered_map<std::string, std::vector<std::shared_ptr<const Sprite>>> atlases_;
    std::unordered_map<const Texture*, Uploaded> uploaded_;
};

}  // namespace engine
