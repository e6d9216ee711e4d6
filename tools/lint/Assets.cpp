/*
 * Indexes an asset folder once, at construction, and answers lookups from memory afterwards.
 * Atlas, texture and sound names are stored in lower case, and each query is lowered the same way
 * before the search. Files added later are not seen, and a missing subfolder just leaves its index
 * empty.
 */
#include "tools/lint/Assets.h"

#include "base/Files.h"
#include "base/Strings.h"

namespace PELQ {

Assets::Assets(std::filesystem::path root) : root_(std::move(root)) {
    namespace fs = std::filesystem;
    std::error_code error;
    // Makes the lookup key: the path below base, without extension, in lower case and with forward
    // slashes. HeroPic/Hero-1.png below textures becomes "heropic/hero-1".
    const auto key = [](const fs::path& base, const fs::path& file) {
        return base::ToLower(fs::relative(file, base).replace_extension().generic_string());
    };
    if (fs::is_directory(root_ / "atlas")) {
        for (const auto& entry : fs::recursive_directory_iterator(root_ / "atlas", error)) {
            if (entry.path().extension() != ".sprites") continue;
            // Creates the entry even when the file has no names, so HasAtlas still finds that
            // atlas.
            std::set<std::string>& names = sprites_[key(root_ / "atlas", entry.path())];
            const std::string text = base::ReadFile(entry.path()).value_or("");
            for (const std::string& line : base::Split(text, "\n")) {
                if (line.empty() || line[0] == '#') continue;
                // The name ends at the first tab; without one, find gives npos and the whole line
                // is the name.
                names.insert(base::ToLower(line.substr(0, line.find('\t'))));
            }
        }
    }
    if (fs::is_directory(root_ / "textures")) {
        for (const auto& entry : fs::recursive_directory_iterator(root_ / "textures", error)) {
            if (entry.path().extension() == ".png") textures_.insert(key(root_ / "textures", entry.path()));
        }
    }
    if (fs::is_directory(root_ / "audio")) {
        for (const auto& entry : fs::recursive_directory_iterator(root_ / "audio", error)) {
            // Relative to the root, unlike textures, so the key keeps its "audio/" prefix.
            if (entry.path().extension() == ".wav") sounds_.insert(key(root_, entry.path()));
        }
    }
}

bool Assets::HasAtlas(std::string_view atlas) const {
    return sprites_.find(base::ToLower(atlas)) != sprites_.end();
}

bool Assets::HasSprite(std::string_view atlas, std::string_view sprite) const {
    const auto found = sprites_.find(base::ToLower(atlas));
    return found != sprites_.end() && found->second.contains(base::ToLower(sprite));
}

bool Assets::HasTexture(std::string_view path) const {
    return textures_.contains(base::ToLower(path));
}

bool Assets::HasSound(std::string_view path) const {
    return sounds_.contains(base::ToLower(path));
}

}  // namespace PELQ
