#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace engine {
class AssetStore;
}

namespace PELQ {

/// File, folder and digest routines over the device's file system. Paths are text with "/" separators. Routines that
/// check a path return false or nothing; failures of the streams themselves throw std::runtime_error.
class FileUtils {
public:
    /// Moves `source` over `dest`, making `dest`'s folder. A missing source is logged and leaves `dest` as it was.
    static void MoveCoverage(const std::string& source, const std::string& dest);

    /// The text forms of all arguments, joined without separator.
    template <class... Args>
    static std::string StringBuilder(const Args&... args) {
        std::string joined;
        (fmt::format_to(std::back_inserter(joined), "{}", args), ...);
        return joined;
    }

    /// A cache-busting number for request addresses, from the local time.
    static std::string GetHttpReqPlus();

    /// False for a blank name.
    static bool Exists(std::string_view fileName);

    /// The MD5 digest as upper-case hexadecimal bytes without leading zeros, so a digest may have fewer than 32 digits.
    static std::string GetStringMd5(std::string_view strValue);
    static std::string GetByteMd5(std::string_view bytes);

    static bool CreateDir(const std::string& dirName);
    static bool CreateFile(const std::string& fileName);

    static std::optional<std::string> Read(const std::string& fileName);
    static std::optional<std::string> ReadBinary(const std::string& fileName);
    static std::optional<std::string> ReadLine(const std::string& fileName);

    /// Replaces the content of an existing file; false when the file does not exist.
    static bool Write(const std::string& fileName, std::string_view content);
    static bool WriteBytes(const std::string& fileName, std::string_view bytes);
    /// Appends the content and a line break, making the file when it is missing.
    static bool WriteLine(const std::string& fileName, std::string_view content);

    /// Copies the tree below `fromDir` into `toDir`, over existing files. Throws std::invalid_argument for an empty
    /// path, equal folders or a missing source.
    static bool CopyDir(const std::string& fromDir, const std::string& toDir);

    static bool DeleteFile(const std::string& fileName);
    /// Deletes the folder and all it holds. Throws std::invalid_argument for a missing folder.
    static void DeleteDir(const std::filesystem::path& dir);
    /// An empty folder is deleted; a full one only when `onlyDir` is true. Throws std::invalid_argument for a blank
    /// path.
    static bool DeleteDir(const std::string& dir, bool onlyDir);

    /// Whether a file of that name lies in any folder below `dir`, at any depth; `dir` itself is not searched.
    static bool FindFile(const std::string& dir, std::string_view fileName);

    /// Replace the file's content, making its folder.
    static void WriteAllText(const std::string& filePath, std::string_view currentVersion);
    static void WriteAllBytes(const std::string& filePath, std::string_view data);
};

/// Reads built-in text assets as raw bytes.
class ResTools {
public:
    /// The path may carry an extension, which the store does not use. A missing asset is logged.
    static std::optional<std::string> ReadBytes(const engine::AssetStore& store, std::string_view filePath);
};

}  // namespace PELQ
