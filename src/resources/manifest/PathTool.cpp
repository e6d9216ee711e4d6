/*
 * Holds the one data folder from which the save paths are built, and brings paths to a single form
 * with forward slashes.
 */
#include "resources/manifest/PathTool.h"

#include <optional>

#include "base/Files.h"
#include "base/Strings.h"

namespace PELQ {
namespace {

std::optional<std::string>& Folder() {
    static std::optional<std::string> folder;
    return folder;
}

}  // namespace

void PathTool::SetPersistentDataPath(const std::filesystem::path& folder) {
    Folder() = FixedPath(folder.generic_string());
}

std::string PathTool::PersistentDataPath() {
    auto& folder = Folder();
    // The default is looked up on first use and then kept, until SetPersistentDataPath replaces
    // it.
    if (!folder) folder = FixedPath(base::UserDataFolder().generic_string());
    // Trailing slashes are dropped because the save paths add their own; a lone "/" stays.
    std::string path = *folder;
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

std::string PathTool::FixedPath(std::string_view sourcePath) {
    // Backslashes go first, as they can form new double slashes. The loop is needed because one
    // pass may leave pairs: "a////b" becomes "a//b", then "a/b".
    std::string path = base::Replace(sourcePath, "\\", "/");
    while (path.find("//") != std::string::npos) path = base::Replace(path, "//", "/");
    return path;
}

}  // namespace PELQ
