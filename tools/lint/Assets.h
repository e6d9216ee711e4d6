#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace PELQ {

/// The packed assets of a build, as far as the tables name them: the sprites of each atlas, the textures and the
/// sounds. Paths ignore letter case, as the asset store does.
class Assets {
public:
    explicit Assets(std::filesystem::path root);

    bool HasAtlas(std::string_view atlas) const;
    bool HasSprite(std::string_view atlas, std::string_view sprite) const;
    /// `path` below textures/, without extension ("HeroPic/hero-1").
    bool HasTexture(std::string_view path) const;
    /// `path` below the asset folder, without extension ("audio/girl/hello").
    bool HasSound(std::string_view path) const;
    const std::filesystem::path& Root() const { return root_; }

private:
    std::filesystem::path root_;
    std::map<std::string, std::set<std::string>, std::less<>> sprites_;
    std::set<std::string, std::less<>> textures_;
    std::set<std::string, std::less<>> sounds_;
};

}  // namespace PELQ
