/*
 * Fills one atlas from a downloaded file or the built-in store and serves its sprites by name. A
 * built-in atlas puts finished sprites straight into spriteDict. A downloaded one leaves rows in
 * spriteDataDict, and GetSprite and GetCacheSprites turn these into sprites that they keep in
 * spriteDict. Load has to come first, and it records which source was used, because Destory gives
 * a resource back only for the built-in one.
 */
#include "resources/atlas/SpritePacker.h"

#include <cmath>
#include <span>

#include <fmt/format.h>

#include "app/util/FileUtils.h"
#include "base/Log.h"
#include "base/PELQDebug.h"
#include "engine/assets/ImageCodec.h"
#include "resources/loader/AssetLoaderManager.h"
#include "resources/manifest/AssetFileToolUtil.h"
#include "resources/manifest/PathTool.h"

namespace PELQ {

std::shared_ptr<engine::Texture> CreateTexture(std::string name, std::int32_t width, std::int32_t height,
                                               std::string_view bytes, std::string_view fileName) {
    auto image = engine::DecodeImage(std::as_bytes(std::span(bytes.data(), bytes.size())));
    if (!image) {
        base::LogError("downloaded file " + std::string(fileName) + " is not used: its picture cannot be read");
        return nullptr;
    }
    // Build measures rows from the texture's real height, so a picture that disagrees with its
    // header would put sprites in the wrong place.
    if (image->width != width || image->height != height) {
        base::LogError(fmt::format("downloaded file {} is not used: its picture is {}x{}, its header says {}x{}",
                                   fileName, image->width, image->height, width, height));
        return nullptr;
    }
    return engine::Texture::FromImage(std::move(name), std::move(*image));
}

void SpritePacker::Load(std::string_view atlasName) {
    atlasPath_ = "atlas/" + std::string(atlasName);
    bool inner = true;
    const std::string fileName =
        AssetFileToolUtilManager::Instance().atlas.GetRealSettingTxtMd5FileName(std::string(atlasName) + ".txt", inner);
    // The flag holds the source really used, not just the manifest's answer: a downloaded file
    // that fails turns it to true, and the built-in copy is read instead.
    useInnerSettingTxt_ = inner || !LoadDownloaded(fileName);
    if (useInnerSettingTxt_) LoadBuiltIn();
}

void SpritePacker::LoadBuiltIn() {
    const AssetArray all = AssetLoaderManager::Instance().LoadAllResourceBlock(atlasPath_);
    if (all.empty()) return;
    if (all.front()->kind == Asset::Kind::Texture) mianTexture = all.front()->texture;
    // The first asset is reserved for the texture, so the sprites start at index 1.
    for (std::size_t i = 1; i < all.size(); ++i) {
        const Asset& asset = *all[i];
        // An asset of another kind keeps its name with a null sprite, and GetSprite returns that
        // null.
        spriteDict.Set(asset.name, asset.kind == Asset::Kind::Sprite ? asset.sprite : nullptr);
    }
}

bool SpritePacker::LoadDownloaded(const std::string& fileName) {
    PELQDebug::LogWarning("use update file:" + fileName);
    const auto bytes = FileUtils::ReadBinary(PathTool::AtlasSavePath() + fileName);
    if (!bytes) {
        base::LogError("downloaded file " + fileName + " is not used: it is missing");
        return false;
    }
    auto file = DownloadedAtlasFile::Read(*bytes, fileName);
    if (!file) return false;
    mianTexture = CreateTexture(atlasPath_, file->width, file->height, file->image, fileName);
    if (!mianTexture) return false;
    // The rows are stored last, so a failure above leaves none to mix with the built-in sprites
    // that Load reads next.
    spriteDataDict = std::move(file->sprites);
    return true;
}

std::shared_ptr<const engine::Sprite> SpritePacker::Build(const SpriteData& row, bool withBorder) const {
    engine::Sprite sprite;
    sprite.atlas = mianTexture;
    sprite.info.name = row.name;
    sprite.info.atlas = atlasPath_;
    // The table counts rows from the picture's bottom edge; the engine from its top.
    const int height = mianTexture ? mianTexture->Height() : 0;
    // In a picture 512 high, a row with y 100 and height 50 ends 150 above the bottom, so its top
    // is 512 - 150 = 362. The sum is rounded once, as one edge.
    sprite.info.area = {static_cast<int>(std::lround(row.x)),
                        height - static_cast<int>(std::lround(row.y + row.height)),
                        static_cast<int>(std::lround(row.width)), static_cast<int>(std::lround(row.height))};
    sprite.info.pivot = {row.pivotX, row.pivotY};
    for (int i = 0; i < 4; ++i) sprite.info.trim[i] = row.trim[i];
    if (withBorder) {
        for (int i = 0; i < 4; ++i) sprite.info.border[i] = row.border[i];
    }
    return std::make_shared<const engine::Sprite>(std::move(sprite));
}

std::shared_ptr<const engine::Sprite> SpritePacker::GetSprite(std::string_view spriteName) {
    // This also answers for a built-in atlas, which has no rows to build from.
    if (const auto found = spriteDict.Find(spriteName)) return *found;
    const auto row = spriteDataDict.Find(spriteName);
    if (!row) return nullptr;
    auto sprite = Build(*row, true);
    spriteDict.Set(row->name, sprite);
    return sprite;
}

std::vector<std::shared_ptr<const engine::Sprite>> SpritePacker::GetCacheSprites() {
    // For a downloaded atlas, equal counts mean that each row is built, since spriteDict gets only
    // names from the table. A built-in atlas may enter the branch, but finds no rows to walk.
    if (spriteDict.size() != spriteDataDict.size()) {
        for (const auto& [name, row] : spriteDataDict) {
            if (!spriteDict.Contains(name)) spriteDict.Set(name, Build(row, false));
        }
    }
    std::vector<std::shared_ptr<const engine::Sprite>> sprites;
    for (const auto& [name, sprite] : spriteDict) sprites.push_back(sprite);
    return sprites;
}

// Sprites handed out earlier stay alive through their shared pointers; only this object's shares
// are dropped.
void SpritePacker::Destory() {
    mianTexture.reset();
    if (useInnerSettingTxt_ && AssetLoaderManager::Exists()) AssetLoaderManager::Instance().UnloadResource(atlasPath_);
    spriteDict.Clear();
    spriteDataDict.Clear();
}

}  // namespace PELQ
