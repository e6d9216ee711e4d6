#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace base {

/// All bytes of a regular file, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Replaces the file so that a crash at any moment leaves the old content or the new. Makes missing folders.
/// Throws std::system_error.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view content);

/// The packed content of this build, found from the running executable.
std::filesystem::path AssetFolder();

/// The game's own folders below $XDG_DATA_HOME and $XDG_CONFIG_HOME. They may not exist yet.
std::filesystem::path UserDataFolder();
std::filesystem::path UserConfigFolder();

}  // namespace base
