#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/OrderedMap.h"
#include "engine/draw/Texture.h"

namespace PELQ {

/// The folder prefixes of big textures.
struct TexturePicPath {
    static constexpr std::string_view HeroPic = "HeroPic/";
    static constexpr std::string_view GirlPic = "GirlPic/";
    static constexpr std::string_view MapPic = "ChapterScene/";
};

/// One big texture, from the built-in store or from a downloaded file.
class TexturePacker {
public:
    /// Reads the downloaded copy when the manifests name a newer one and it is sound; the built-in copy otherwise.
    void LoadTexture(std::string_view textureName);
    const std::shared_ptr<engine::Texture>& GetMainTex() const { return mainTexture; }
    void Destroy();

    bool useInnerSettingTxt() const { return useInnerSettingTxt_; }

private:
    bool LoadDownloaded(const std::string& fileName);

    std::string texturePath;
    std::shared_ptr<engine::Texture> mainTexture;
    bool useInnerSettingTxt_ = true;
};

/// Caches one big texture per name, loaded at its first request and kept until the client returns to login. A load
/// that found nothing is cached like one that did.
class TextureManager {
public:
    static TextureManager& Instance();

    std::shared_ptr<engine::Texture> GetMainTex(std::string_view textureName);
    void Release();

private:
    base::OrderedMap<std::string, std::unique_ptr<TexturePacker>> textureDict;
};

}  // namespace PELQ
