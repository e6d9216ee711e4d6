/*
 * Turns a path into loader assets by asking the engine's sources in a fixed order: template,
 * texture, sound, then text. The first source that answers decides the asset's kind. LoadAll tries
 * the path as an atlas first and falls back on the single load. Both fetch the content store anew
 * on each call and give an empty result while the application has none.
 */
#include "resources/loader/EngineResources.h"

#include "base/Log.h"
#include "engine/assets/AssetStore.h"
#include "engine/frame/Application.h"
#include "engine/templates/Templates.h"

namespace PELQ {
namespace {

// "ui/icons/gold" gives "gold"; a path without a slash is its own name.
std::string LastPart(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace

EngineResources::EngineResources(engine::Application& app, engine::Templates& templates)
    : app_(app), templates_(templates) {}

AssetRef EngineResources::Load(std::string_view path) {
    const engine::AssetStore* store = app_.Assets();
    if (!store) return nullptr;
    auto asset = std::make_shared<Asset>();
    asset->name = LastPart(path);
    if (templates_.Exists(path)) {
        try {
            // Get runs before any field but the name is set, so when it throws, the same asset can
            // be filled by the branches below.
            asset->prefab = &templates_.Get(path);
            asset->kind = Asset::Kind::Template;
            return asset;
        } catch (const engine::TemplateError& error) {
            // A text asset that is no template, such as a table, is not an object of the loader.
            if (store->Text(path)->starts_with('<')) base::LogError(error.what());
        }
    }
    if (auto texture = app_.Textures().Share(path)) {
        asset->kind = Asset::Kind::Texture;
        asset->texture = std::move(texture);
        return asset;
    }
    if (auto sound = store->SoundFile(path)) {
        asset->kind = Asset::Kind::Sound;
        asset->sound = std::move(*sound);
        return asset;
    }
    if (auto text = store->Text(path)) {
        asset->kind = Asset::Kind::Text;
        asset->text = std::move(*text);
        return asset;
    }
    return nullptr;
}

AssetArray EngineResources::LoadAll(std::string_view path) {
    const engine::AssetStore* store = app_.Assets();
    if (!store) return {};
    const auto sprites = store->Atlas(path);
    if (!sprites) {
        // A path that is no atlas still answers as an array: one element, or none when nothing was
        // found.
        AssetRef single = Load(path);
        return single ? AssetArray{single} : AssetArray{};
    }
    auto picture = std::make_shared<Asset>();
    picture->kind = Asset::Kind::Texture;
    picture->name = LastPart(path);
    picture->texture = app_.Textures().Share(path);
    AssetArray all;
    // Without the texture the sprites have nothing to be cut from, so the whole result is empty.
    if (!picture->texture) return all;
    // The whole picture comes first and its sprites follow in atlas order: 3 sprites make 4
    // assets.
    all.push_back(picture);
    for (const engine::SpriteInfo& info : *sprites) {
        auto sprite = std::make_shared<Asset>();
        sprite->kind = Asset::Kind::Sprite;
        sprite->name = info.name;
        sprite->sprite = std::make_shared<const engine::Sprite>(engine::Sprite{info, picture->texture});
        all.push_back(std::move(sprite));
    }
    return all;
}

void EngineResources::UnloadUnused() {
    // Collecting needs the renderer, so the sweep is skipped while there is none.
    if (engine::Renderer* renderer = app_.GetRenderer()) app_.Textures().Collect(*renderer);
}

}  // namespace PELQ
