#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "resources/manifest/AssetFileTool.h"

namespace engine {
class AssetStore;
}

namespace PELQ {

/// The two manifests of one kind of replaceable file, built-in and fetched, and the choice between the built-in copy
/// of a file and its downloaded one.
class AssetFileToolUtil {
public:
    /// Reads the built-in manifest at `md5Path`; it stays absent when the store has none.
    void InitInnerSetting(const engine::AssetStore& store, std::string_view md5Path);
    void InitInnerSettingFromText(std::string_view text) {
        innerSettingTxtAssetFileTool = AssetFileTool::LoadFromString(text);
    }
    void SetRemoteSetting(std::shared_ptr<AssetFileTool> remote) { remoteSettingTxtAssetFileTool = std::move(remote); }

    /// The name to read: `settingTxtName` itself for the built-in copy, or the hash of the newer downloaded copy.
    std::string GetRealSettingTxtMd5FileName(std::string_view settingTxtName, bool& useInnerSettingTxt) const;

    std::shared_ptr<AssetFileTool> innerSettingTxtAssetFileTool;
    std::shared_ptr<AssetFileTool> remoteSettingTxtAssetFileTool;
};

/// The file choice of the three replaceable kinds: data tables, big textures and atlases.
class AssetFileToolUtilManager {
public:
    static AssetFileToolUtilManager& Instance();

    AssetFileToolUtil txt;
    AssetFileToolUtil texture;
    AssetFileToolUtil atlas;
};

}  // namespace PELQ
