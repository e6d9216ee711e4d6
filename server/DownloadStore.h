#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace PELQ {

/// The files that clients may download, by kind ("txt", "texture", "atlas"): each kind's manifest "md5.txt" and the
/// files it lists, and nothing else, so that no name a client sends reaches any other file.
class DownloadStore {
public:
    explicit DownloadStore(std::filesystem::path root) : root_(std::move(root)) {}

    /// The bytes of a kind's manifest or of a file it lists; nothing for anything else.
    std::optional<std::string> Read(std::string_view kind, std::string_view fileName) const;

private:
    std::optional<std::filesystem::path> KindFolder(std::string_view kind) const;

    std::filesystem::path root_;
};

}  // namespace PELQ
