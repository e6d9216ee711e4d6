#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/draw/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace PELQ {

/// One thing of the built-in store as the asset loader hands it out: an object template, a picture, a sprite of a
/// built-in atlas, a sound clip or a plain text.
struct Asset {
    enum class Kind { Template, Texture, Sprite, Sound, Text };

    Kind kind = Kind::Template;
    /// The asset's own name: the last part of its path, or the sprite's name.
    std::string name;
    engine::Ref<const engine::GameObject> prefab;
    std::shared_ptr<engine::Texture> texture;
    std::shared_ptr<const engine::Sprite> sprite;
    std::filesystem::path sound;
    std::string text;
};

using AssetRef = std::shared_ptr<const Asset>;
using AssetArray = std::vector<AssetRef>;

/// The engine's built-in store as the asset loader asks it. The engine loads every asset where it is asked; a load
/// that is to finish later waits for a frame before asking.
class BuiltInResources {
public:
    virtual ~BuiltInResources() = default;
    /// The asset at `path`, or nothing.
    virtual AssetRef Load(std::string_view path) = 0;
    /// Everything stored at `path`: an atlas gives its picture first, then its sprites in the atlas's order. Empty
    /// when there is nothing.
    virtual AssetArray LoadAll(std::string_view path) = 0;
    /// Lets the engine free what nothing holds any more.
    virtual void UnloadUnused() = 0;
};

}  // namespace PELQ
