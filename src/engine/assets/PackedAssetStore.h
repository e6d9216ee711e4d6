#pragma once

#include <filesystem>
#include <string>
#include <unordered_map>

#include "engine/assets/AssetStore.h"

namespace engine {

/// The asset store over the folder that the build packs `content/` into. It indexes the folder once: each packed file
/// is known by its path below the folder, in lower case and without its extension, and by its kind (text, image, atlas
/// or sound), so that a template and a picture of the same name do not hide each other.
class PackedAssetStore final : public AssetStore {
public:
    /// The packed content of this build, wherever the executable was started from.
    static PackedAssetStore BuiltIn();

    explicit PackedAssetStore(std::filesystem::path folder);

    std::optional<std::string> Text(std::string_view path) const override;
    std::optional<Image> LoadImage(std::string_view path) const override;
    std::optional<DecodedPicture> LoadPicture(std::string_view path) const override;
    /// Read from a PNG file's header.
    std::optional<std::pair<int, int>> ImageSize(std::string_view path) const override;
    std::optional<std::vector<SpriteInfo>> Atlas(std::string_view path) const override;
    std::optional<std::filesystem::path> SoundFile(std::string_view path) const override;

    const std::filesystem::path& Folder() const { return folder_; }

private:
    struct Entry {
        std::filesystem::path file;
        /// The path as it was packed, without extension.
        std::string name;
    };
    using Index = std::unordered_map<std::string, Entry>;

    const Entry* Find(const Index& index, std::string_view path) const;

    std::filesystem::path folder_;
    Index texts_;
    Index images_;
    Index atlases_;
    Index sounds_;
};

/// Reads a sprite table as the packer writes it: a line a sprite, fields separated by tabs (name, x, y, width,
/// height, pivot x, pivot y, then the left, bottom, right and top borders), and lines starting with "#" ignored.
/// A bad line is logged with `source` and its number, and skipped.
std::vector<SpriteInfo> ParseSpriteTable(std::string_view table, const std::string& atlas, const std::string& source);

}  // namespace engine
