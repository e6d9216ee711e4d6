#include "engine/draw/Texture.h"

#include "base/Strings.h"

namespace engine {

std::shared_ptr<Texture> Texture::FromAsset(const AssetStore& assets, std::string_view path) {
    auto image = assets.LoadImage(path);
    if (!image) return nullptr;
    return FromImage(std::string(path), std::move(*image));
}

std::shared_ptr<Texture> Texture::FromImage(std::string name, Image image) {
    auto texture = std::make_shared<Texture>();
    texture->name_ = std::move(name);
    texture->width_ = image.width;
    texture->height_ = image.height;
    texture->pixels_ = std::move(image);
    return texture;
}

std::optional<Image> Texture::TakePixels() {
    return std::exchange(pixels_, std::nullopt);
}

Rect Sprite::Uv() const {
    if (!atlas || atlas->Width() <= 0 || atlas->Height() <= 0) return {0, 0, 1, 1};
    const auto width = static_cast<float>(atlas->Width());
    const auto height = static_cast<float>(atlas->Height());
    return {static_cast<float>(info.area.x) / width, static_cast<float>(info.area.y) / height,
            static_cast<float>(info.area.width) / width, static_cast<float>(info.area.height) / height};
}

std::shared_ptr<Texture> TextureCache::Load(std::string_view path) {
    const std::string key = base::ToLower(path);
    if (const auto found = loaded_.find(key); found != loaded_.end()) return found->second;
    std::shared_ptr<Texture> texture = assets_ ? Texture::FromAsset(*assets_, path) : nullptr;
    loaded_[key] = texture;
    return texture;
}

std::shared_ptr<Texture> TextureCache::Loaded(std::string_view path) const {
    const auto found = loaded_.find(base::ToLower(path));
    return found == loaded_.end() ? nullptr : found->second;
}

const std::vector<std::shared_ptr<const Sprite>>& TextureCache::Atlas(std::string_view path) {
    const std::string key = base::ToLower(path);
    if (const auto found = atlases_.find(key); found != atlases_.end()) return found->second;
    std::vector<std::shared_ptr<const Sprite>> sprites;
    if (assets_) {
        if (const auto infos = assets_->Atlas(path)) {
            std::unordered_map<std::string, std::shared_ptr<Texture>> images;
            for (const SpriteInfo& info : *infos) {
                auto& image = images[info.atlas];
                if (!image) image = Load(info.atlas);
                if (!image) continue;
                sprites.push_back(std::make_shared<const Sprite>(Sprite{info, image}));
            }
        }
    }
    return atlases_[key] = std::move(sprites);
}

std::shared_ptr<const Sprite> TextureCache::FindSprite(std::string_view atlasPath, std::string_view name) {
    for (const auto& sprite : Atlas(atlasPath)) {
        if (sprite->info.name == name) return sprite;
    }
    return nullptr;
}

std::shared_ptr<const Sprite> TextureCache::FindSprite(std::string_view atlasAndName) {
    const std::size_t slash = atlasAndName.rfind('/');
    if (slash == std::string_view::npos) return nullptr;
    return FindSprite("atlas/" + std::string(atlasAndName.substr(0, slash)), atlasAndName.substr(slash + 1));
}

void TextureCache::Clear() {
    loaded_.clear();
    atlases_.clear();
}

TextureId TextureCache::Upload(Renderer& renderer, Texture& texture) {
    if (const auto found = uploaded_.find(&texture); found != uploaded_.end()) {
        if (!found->second.texture.expired()) return found->second.id;
        // A new texture at the address of a freed one.
        renderer.DestroyTexture(found->second.id);
        uploaded_.erase(found);
    }
    auto pixels = texture.TakePixels();
    if (!pixels) return kNoTexture;
    const TextureId id = renderer.CreateTexture(pixels->width, pixels->height, pixels->pixels, texture.Smooth());
    uploaded_[&texture] = {texture.weak_from_this(), id, pixels->width, pixels->height};
    return id;
}

std::optional<std::pair<int, int>> TextureCache::SizeOf(TextureId id) const {
    for (const auto& [texture, uploaded] : uploaded_) {
        if (uploaded.id == id) return std::pair{uploaded.width, uploaded.height};
    }
    return std::nullopt;
}

void TextureCache::Collect(Renderer& renderer) {
    for (auto it = uploaded_.begin(); it != uploaded_.end();) {
        if (it->second.texture.expired()) {
            renderer.DestroyTexture(it->second.id);
            it = uploaded_.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::Release(Renderer& renderer) {
    for (const auto& [texture, uploaded] : uploaded_) renderer.DestroyTexture(uploaded.id);
    uploaded_.clear();
}

}  // namespace engine
