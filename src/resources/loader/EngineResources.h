#pragma once

#include <memory>
#include <string_view>

#include "resources/loader/Asset.h"

namespace engine {
class Application;
class AssetStore;
class Texture;
class Templates;
}  // namespace engine

namespace PELQ {

/// The built-in store over the engine: templates through its template loader, pictures, atlases and sound clips from
/// its packed content.
class EngineResources final : public BuiltInResources {
public:
    EngineResources(engine::Application& app, engine::Templates& templates);

    AssetRef Load(std::string_view path) override;
    AssetArray LoadAll(std::string_view path) override;
    void UnloadUnused() override;

private:
    std::shared_ptr<engine::Texture> Picture(std::string_view path);

    engine::Application& app_;
    engine::Templates& templates_;
};

}  // namespace PELQ
