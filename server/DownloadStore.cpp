#include "server/DownloadStore.h"

#include "base/Files.h"
#include "base/Strings.h"

namespace PELQ {
namespace {

constexpr std::string_view manifestName = "md5.txt";

/// A listed path that stays inside its folder: relative, without "..", "." or empty parts.
bool IsInsidePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find('\0') != std::string_view::npos) {
        return false;
    }
    for (const auto& part : base::Split(path, "/")) {
        if (part.empty() || part == "." || part == "..") return false;
    }
    return true;
}

bool Lists(std::string_view manifest, std::string_view fileName) {
    const auto lines = base::Split(manifest, "\n");
    // The first two lines are the version and a free line; each further line starts with a file's path.
    for (std::size_t i = 2; i < lines.size(); ++i) {
        const auto fields = base::Split(base::Trim(lines[i]), "\t");
        if (fields.size() == 4 && fields[0] == fileName) return true;
    }
    return false;
}

}  // namespace

std::optional<std::filesystem::path> DownloadStore::KindFolder(std::string_view kind) const {
    if (kind == "txt") return root_ / "Dict";
    if (kind == "texture") return root_ / "textures";
    if (kind == "atlas") return root_ / "atlas";
    return std::nullopt;
}

std::optional<std::string> DownloadStore::Read(std::string_view kind, std::string_view fileName) const {
    const auto folder = KindFolder(kind);
    if (!folder) return std::nullopt;
    const auto manifest = base::ReadFile(*folder / manifestName);
    if (!manifest) return std::nullopt;
    if (fileName == manifestName) return manifest;
    if (!IsInsidePath(fileName) || !Lists(*manifest, fileName)) return std::nullopt;
    return base::ReadFile(*folder / std::filesystem::path(std::string(fileName)));
}

}  // namespace PELQ
