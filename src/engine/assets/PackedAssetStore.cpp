/*
 * Indexes a folder of content once, at construction, then answers lookups by path, reading a
 * file's contents only when its asset is asked for. Each file goes by its extension into one of
 * four indexes (texts, images, sounds, sprite tables), keyed by its relative path without the
 * extension. Lookups put their path through the same `Key`, so the two sides must keep agreeing on
 * it. Images are left to the codec functions, while an atlas joins a sprite table and an image
 * that share a key. `ParseSpriteTable` uses none of the store's state.
 */
#include "engine/assets/PackedAssetStore.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <system_error>
#include <utility>

#include "base/Files.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "base/Strings.h"
#include "engine/assets/ImageCodec.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Extensions are listed in lower case with their dot, as the constructor lowers a file's extension
// before comparing.
constexpr std::array kTextExtensions{".xml", ".txt", ".json", ".bytes"};
constexpr std::array kImageExtensions{".png", ".jpg", ".jpeg"};
constexpr std::array kSoundExtensions{".wav", ".ogg"};
constexpr const char* kSpriteTableExtension = ".sprites";

template <std::size_t N>
bool OneOf(const std::string& extension, const std::array<const char*, N>& choices) {
    return std::ranges::any_of(choices, [&](const char* choice) { return extension == choice; });
}

/// The key of a path as callers write it: lower case, forward slashes, no leading "/" or "./".
std::string Key(std::string_view path) {
    // Backslashes go first, so that the prefix tests below see one kind of slash: ".\UI\Icon"
    // becomes "./UI/Icon", then "UI/Icon", then "ui/icon".
    std::string key = base::Replace(path, "\\", "/");
    while (key.starts_with("./")) key.erase(0, 2);
    while (key.starts_with("/")) key.erase(0, 1);
    return base::ToLower(key);
}

}  // namespace

PackedAssetStore PackedAssetStore::BuiltIn() {
    return PackedAssetStore(base::AssetFolder());
}

// A missing folder is logged and leaves the four indexes empty, so that every lookup then gives
// nothing.
PackedAssetStore::PackedAssetStore(fs::path folder) : folder_(std::move(folder)) {
    std::error_code error;
    if (!fs::is_directory(folder_, error)) {
        base::LogError("the packed content is missing: no folder " + folder_.string());
        return;
    }
    std::vector<fs::path> files;
    // A step that fails ends the walk without throwing; the files gathered before it are still
    // indexed.
    for (fs::recursive_directory_iterator walk(folder_, error), end; !error && walk != end; walk.increment(error)) {
        if (walk->is_regular_file(error)) files.push_back(walk->path());
    }
    // Sorted, so that a clash of names always resolves the same way.
    std::ranges::sort(files);
    for (const fs::path& file : files) {
        const std::string extension = base::ToLower(file.extension().string());
        Index* index = OneOf(extension, kTextExtensions)    ? &texts_
                       : OneOf(extension, kImageExtensions) ? &images_
                       : OneOf(extension, kSoundExtensions) ? &sounds_
                       : extension == kSpriteTableExtension ? &atlases_
                                                            : nullptr;
        if (!index) continue;
        std::string name = fs::relative(file, folder_).replace_extension().generic_string();
        // An entry already there is kept: with "a.jpg" and "a.png" in one folder, the first in
        // sorted order, "a.jpg", answers to "a". "a.png" and "a.sprites" do not clash, being in
        // different indexes. The entry's name keeps the file's own letter case, unlike the key.
        const auto [entry, added] = index->try_emplace(Key(name), Entry{file, name});
        if (!added) {
            base::LogError("two packed assets answer to " + name + ": " + entry->second.file.string() + " and " +
                           file.string() + "; the first is used");
        }
    }
}

// The result points into the index and is null for an unknown path, which callers turn into an
// empty result without logging.
const PackedAssetStore::Entry* PackedAssetStore::Find(const Index& index, std::string_view path) const {
    const auto found = index.find(Key(path));
    return found == index.end() ? nullptr : &found->second;
}

std::optional<std::string> PackedAssetStore::Text(std::string_view path) const {
    const Entry* entry = Find(texts_, path);
    if (!entry) return std::nullopt;
    auto text = base::ReadFile(entry->file);
    if (!text) base::LogError("cannot read the packed asset " + entry->file.string());
    return text;
}

std::optional<Image> PackedAssetStore::LoadImage(std::string_view path) const {
    const Entry* entry = Find(images_, path);
    if (!entry) return std::nullopt;
    return ReadImageFile(entry->file);
}

std::optional<DecodedPicture> PackedAssetStore::LoadPicture(std::string_view path) const {
    const Entry* entry = Find(images_, path);
    if (!entry) return std::nullopt;
    return ReadPictureFile(entry->file);
}

std::optional<std::pair<int, int>> PackedAssetStore::ImageSize(std::string_view path) const {
    const Entry* entry = Find(images_, path);
    if (!entry) return std::nullopt;
    // Only a PNG header is understood, so a JPEG found here gives nothing and has to be decoded to
    // be measured.
    return ReadPngSize(entry->file);
}

std::optional<std::vector<SpriteInfo>> PackedAssetStore::Atlas(std::string_view path) const {
    const Entry* entry = Find(atlases_, path);
    // A table without its image counts as no atlas, since its sprites would have nothing to be cut
    // from.
    if (!entry || !Find(images_, path)) return std::nullopt;
    const auto table = base::ReadFile(entry->file);
    if (!table) {
        base::LogError("cannot read the packed asset " + entry->file.string());
        return std::nullopt;
    }
    return ParseSpriteTable(*table, entry->name, entry->file.string());
}

std::optional<fs::path> PackedAssetStore::SoundFile(std::string_view path) const {
    const Entry* entry = Find(sounds_, path);
    if (!entry) return std::nullopt;
    return entry->file;
}

namespace {

/// More transparent pixels than any frame has on one side.
constexpr float kLargestTrim = 65536;

}  // namespace

// A bad line is logged and skipped, and the rest of the table still counts. Sprites keep the order
// of their lines.
std::vector<SpriteInfo> ParseSpriteTable(std::string_view table, const std::string& atlas, const std::string& source) {
    std::vector<SpriteInfo> sprites;
    int lineNumber = 0;
    for (const std::string& line : base::Split(table, "\n")) {
        // Counted before blank and "#" lines are skipped, so that logged numbers match the file.
        ++lineNumber;
        const std::string_view text = base::Trim(line);
        if (text.empty() || text.starts_with("#")) continue;
        const auto fields = base::Split(text, "\t");
        // A trimmed frame's line goes on with the columns and rows cut from each side of it.
        std::array<float, 14> numbers{};
        const bool trimmed = fields.size() == 15;
        // A name and 10 numbers make 11 fields: area 4, pivot 2, border 4. Four trims make 15.
        // Checking the count first also keeps the loop below within the 14 numbers.
        bool valid = (fields.size() == 11 || trimmed) && !fields[0].empty();
        for (std::size_t i = 0; valid && i + 1 < fields.size(); ++i) {
            const auto number = base::TryParse<float>(fields[i + 1]);
            valid = number.has_value();
            numbers[i] = number.value_or(0);
        }
        if (!valid) {
            base::LogError(source + ":" + std::to_string(lineNumber) + ": not a sprite line: " + std::string(text));
            continue;
        }
        SpriteInfo sprite;
        sprite.name = fields[0];
        sprite.atlas = atlas;
        sprite.area = {base::Saturate<int>(numbers[0]), base::Saturate<int>(numbers[1]),
                       base::Saturate<int>(numbers[2]), base::Saturate<int>(numbers[3])};
        sprite.pivot = {numbers[4], numbers[5]};
        std::copy(numbers.begin() + 6, numbers.begin() + 10, std::begin(sprite.border));
        // An 11-field line leaves these four numbers at zero, which pass as no trim.
        for (std::size_t i = 0; i < 4; ++i) {
            const float cut = numbers[10 + i];
            // Written as a negated range so that not-a-number, which fails every comparison, is
            // refused too. A cut of 2.5 is refused because its floor is 2.
            if (!(cut >= 0 && cut <= kLargestTrim) || cut != std::floor(cut)) valid = false;
            sprite.trim[i] = base::Saturate<int>(cut);
        }
        if (!valid) {
            base::LogError(source + ":" + std::to_string(lineNumber) +
                           ": a trimmed side is not a whole count: " + std::string(text));
            continue;
        }
        sprites.push_back(std::move(sprite));
    }
    return sprites;
}

}  // namespace engine
