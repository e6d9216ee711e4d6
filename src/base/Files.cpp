/*
 * Reads whole files, replaces files in one step and finds the program's folders on Linux. User
 * folders follow the XDG variables with a fallback below the home folder; assets are found
 * relative to the executable.
 */
#include "base/Files.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <system_error>

#include <unistd.h>

namespace base {
namespace {

namespace fs = std::filesystem;

fs::path XdgFolder(const char* variable, const char* belowHome) {
    const char* configured = std::getenv(variable);
    // A relative or empty value is ignored, as the XDG convention asks, and the home folder is
    // used instead.
    if (configured && fs::path(configured).is_absolute()) return fs::path(configured) / "cloudstair";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / belowHome / "cloudstair";
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return std::nullopt;
    std::string content(size, '\0');
    std::ifstream file(path, std::ios::binary);
    // An empty file succeeds with empty text. A file that shrank after its size was taken fails
    // the read and gives nothing.
    if (!file.read(content.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return content;
}

void WriteFileAtomically(const fs::path& path, std::string_view content) {
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    // The draft lies beside the target so that the rename stays within one file system and swaps
    // the content at once. Until then the old file is untouched.
    const fs::path draft = path.string() + ".new";
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(draft.c_str(), "wb"), std::fclose);
    // The empty case is separate because fwrite returns 0 for a size of 0. fflush must precede
    // fsync, which only sees data that has left the stdio buffer.
    const bool written = file && (content.empty() || std::fwrite(content.data(), content.size(), 1, file.get()) == 1) &&
                         std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
    if (!written) throw std::system_error(errno, std::generic_category(), "cannot write " + path.string());
    fs::rename(draft, path);
}

fs::path AssetFolder() {
    // Independent of the working directory: a program at /opt/app/bin/tool finds /opt/app/assets.
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
}

fs::path UserDataFolder() {
    return XdgFolder("XDG_DATA_HOME", ".local/share");
}

fs::path UserConfigFolder() {
    return XdgFolder("XDG_CONFIG_HOME", ".config");
}

}  // namespace base
