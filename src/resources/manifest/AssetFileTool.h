#pragma once

#include <cstdint>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/OrderedMap.h"

namespace PELQ {

/// One entry of an update manifest: a file of its kind, the hash under which its downloaded copy is stored, its size
/// and its load group.
class AssetCell {
public:
    AssetCell() = default;
    AssetCell(std::string path, std::string hashCode, std::int64_t size, int level)
        : path(std::move(path)), hashCode(std::move(hashCode)), size(size), loadLevel(level) {}

    /// Fills the cell from a manifest line; false when the line does not have four fields. Throws base::FormatError
    /// for a size or level that is not a number.
    bool ReadData(std::string_view line);
    static std::optional<AssetCell> GetAssetCellByStr(std::string_view line);

    const std::string& localFileName() const { return path; }
    const std::string& saveFileName() const { return hashCode; }
    std::string ToString() const;

    friend bool operator==(const AssetCell&, const AssetCell&) = default;

    std::string path;
    std::string hashCode;
    std::int64_t size = 0;
    int loadLevel = 0;
};

/// Whether a hash may name a file in a save folder: a single plain name that cannot climb out of the folder.
bool IsPlainFileName(std::string_view name);

/// An update manifest: a version, a free second line and one cell per file, in the order of the lines.
class AssetFileTool {
public:
    /// Nothing for an empty text, a bad version line or a number field that does not parse.
    static std::shared_ptr<AssetFileTool> LoadFromString(std::string_view text);
    /// An empty manifest for a missing file; nothing when the file is malformed or repeats a path.
    static std::shared_ptr<AssetFileTool> LoadFromFile(const std::string& path);
    static std::vector<AssetCell> GetAssetCellsFromString(std::string_view text);
    static int GetResVersionFromString(std::string_view text);
    static int GetResVersionFromFile(const std::string& path);

    /// Which remote files are new (lack) or changed (unCorrect), and which local ones are gone (unnecessary). Only
    /// the hash decides a change.
    static void Compare(const AssetFileTool* local, const AssetFileTool& remote, std::vector<AssetCell>& unnecessary,
                        std::vector<AssetCell>& lack, std::vector<AssetCell>& unCorrect);
    /// The same, also grouping every remote cell with a load level above 0 under its level.
    static void Compare(const AssetFileTool* local, const AssetFileTool& remote, std::vector<AssetCell>& unnecessary,
                        std::vector<AssetCell>& lack, std::vector<AssetCell>& unCorrect,
                        std::map<int, std::vector<AssetCell>>& expandAssetDic);

    const AssetCell* GetAssetByName(std::string_view name) const { return assetCells.Find(name).Get(); }
    /// Throws std::invalid_argument when the path is present.
    void AddAsset(const AssetCell& cell);
    void ChangedAsset(const AssetCell& cell) { assetCells.Set(cell.path, cell); }
    AssetFileTool& ChangedAssets(const std::vector<AssetCell>& cells);

    bool SaveToFile(const std::string& path) const;
    void SetAlwaysFile(const std::string& path);
    void AddAssetAndSave(const AssetCell& cell);

    const std::optional<std::string>& appVersion() const { return extenInfo; }
    const base::OrderedMap<std::string, AssetCell>& Cells() const { return assetCells; }

    int version = 0;
    std::optional<std::string> extenInfo;

private:
    base::OrderedMap<std::string, AssetCell> assetCells;
    std::unique_ptr<std::ofstream> alwaysFileStream;
};

}  // namespace PELQ
