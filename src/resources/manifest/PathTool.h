#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace PELQ {

/// The folders in which downloaded files, and files still downloading, are kept, below the profile's data folder.
class PathTool {
public:
    /// The folder that the others lie in; the user's data folder until it is set.
    static void SetPersistentDataPath(const std::filesystem::path& folder);
    static std::string PersistentDataPath();

    static std::string TxtSavePath() { return PersistentDataPath() + "/Txt/"; }
    static std::string TxtTmpSavePath() { return PersistentDataPath() + "/TmpTxt/"; }
    static std::string TextureSavePath() { return PersistentDataPath() + "/Texture/"; }
    static std::string TextureTmpSavePath() { return PersistentDataPath() + "/TmpTexture/"; }
    static std::string AtlasSavePath() { return PersistentDataPath() + "/Atlas/"; }
    static std::string AtlasTmpSavePath() { return PersistentDataPath() + "/TmpAtlas/"; }

    /// "/" separators only, and never two in a row.
    static std::string FixedPath(std::string_view sourcePath);
};

}  // namespace PELQ
