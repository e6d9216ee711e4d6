#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/OrderedMap.h"
#include "engine/draw/Texture.h"
#include "resources/atlas/DownloadedAtlasFile.h"

namespace PELQ {

/// One atlas: its texture and its named sprites, from the built-in store or from a downloaded file. Sprites of a
/// downloaded atlas are built when they are first asked for.
class SpritePacker {
public:
    /// Reads the downloaded copy when the manifests name a newer one and it is sound; the built-in copy otherwise.
    void Load(std::string_view atlasName);
    /// The named sprite, or nothing.
    std::shared_ptr<const engine::Sprite> GetSprite(std::string_view spriteName);
    /// Every sprite in the order in which it was first stored, building the rows not built yet.
    std::vector<std::shared_ptr<const engine::Sprite>> GetCacheSprites();
    void Destory();

    const std::shared_ptr<engine::Texture>& mainTexture() const { return mianTexture; }
    bool useInnerSettingTxt() const { return useInnerSettingTxt_; }
    const std::string& atlasPath() const { return atlasPath_; }

private:
    void LoadBuiltIn();
    /// False, after an error line, when the downloaded file is missing or unsound.
    bool LoadDownloaded(const std::string& fileName);
    std::shared_ptr<const engine::Sprite> Build(const SpriteData& row, bool withBorder) const;

    std::string atlasPath_;
    std::shared_ptr<engine::Texture> mianTexture;
    base::OrderedMap<std::string, std::shared_ptr<const engine::Sprite>> spriteDict;
    base::OrderedMap<std::string, SpriteData> spriteDataDict;
    bool useInnerSettingTxt_ = true;
};

/// Makes a texture of the picture of the downloaded file `fileName`; nothing, after an error line, when the bytes are
/// not a picture of the header's size.
std::shared_ptr<engine::Texture> CreateTexture(std::string name, std::int32_t width, std::int32_t height,
                                               std::string_view bytes, std::string_view fileName);

}  // namespace PELQ
