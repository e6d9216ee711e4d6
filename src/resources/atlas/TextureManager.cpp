/*
 * Loads big textures by name and keeps one packer for each. GetMainTex creates a packer at the
 * first request, and LoadTexture fills it from a downloaded file or, if that is not named or
 * fails, from the built-in store. Release has each packer give up its resource before the map is
 * emptied.
 */
#include "resources/atlas/TextureManager.h"

#include "app/util/FileUtils.h"
#include "base/Log.h"
#include "base/PELQDebug.h"
#include "resources/atlas/DownloadedAtlasFile.h"
#include "resources/atlas/SpritePacker.h"
#include "resources/loader/AssetLoaderManager.h"
#include "resources/manifest/AssetFileToolUtil.h"
#include "resources/manifest/PathTool.h"

namespace PELQ {

void TexturePacker::LoadTexture(std::string_view textureName) {
    texturePath = "textures/" + std::string(textureName);
    bool inner = true;
    const std::string fileName = AssetFileToolUtilManager::Instance().texture.GetRealSettingTxtMd5FileName(
        std::string(textureName) + ".txt", inner);
    // A failed download sets the flag to true as well, so Destroy later unloads the built-in
    // resource that is read below.
    useInnerSettingTxt_ = inner || !LoadDownloaded(fileName);
    if (!useInnerSettingTxt_) return;
    const AssetRef asset = AssetLoaderManager::Instance().LoadResourceBlock(texturePath);
    // With no asset, or one of another kind, mainTexture stays null and callers of GetMainTex get
    // null.
    if (asset && asset->kind == Asset::Kind::Texture) mainTexture = asset->texture;
}

bool TexturePacker::LoadDownloaded(const std::string& fileName) {
    PELQDebug::LogWarning("use update file:" + fileName);
    const auto bytes = FileUtils::ReadBinary(PathTool::TextureSavePath() + fileName);
    if (!bytes) {
        base::LogError("downloaded file " + fileName + " is not used: it is missing");
        return false;
    }
    const auto file = DownloadedTextureFile::Read(*bytes, fileName);
    if (!file) return false;
    mainTexture = CreateTexture(texturePath, file->width, file->height, file->image, fileName);
    return mainTexture != nullptr;
}

void TexturePacker::Destroy() {
    mainTexture.reset();
    // Only the built-in store has something to give back; a downloaded texture belongs to its
    // shared pointers alone.
    if (useInnerSettingTxt_ && AssetLoaderManager::Exists()) AssetLoaderManager::Instance().UnloadResource(texturePath);
}

TextureManager& TextureManager::Instance() {
    static TextureManager instance;
    return instance;
}

std::shared_ptr<engine::Texture> TextureManager::GetMainTex(std::string_view textureName) {
    if (const auto found = textureDict.Find(textureName)) return (*found)->GetMainTex();
    // The packer enters the map before it loads, so a failed load is not tried again until Release
    // has cleared the map.
    auto& packer = textureDict.Set(textureName, std::make_unique<TexturePacker>());
    packer->LoadTexture(textureName);
    return packer->GetMainTex();
}

void TextureManager::Release() {
    for (const auto& [name, packer] : textureDict) packer->Destroy();
    textureDict.Clear();
}

}  // namespace PELQ
