#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "data/TableSettings.h"

namespace PELQ {

/// Writes data table files: the inverse of DictFileReader. The packer turns the readable table sources into the files
/// that the game ships with it.
class DictFileWriter {
public:
    /// What stands in the 16 bytes that the reader skips.
    static constexpr std::string_view kPrefix = "Cloudstair table";

    /// The stored bytes for `text` (UTF-8, header line first, cells split by TAB). Throws std::invalid_argument for a
    /// key outside 0 to 255.
    static std::string Pack(std::string_view text, int key = kDefaultTableScrambleKey);
    /// Packs `text` into the file at `path`, replacing it atomically. Throws std::invalid_argument and
    /// std::system_error.
    static void Write(const std::filesystem::path& path, std::string_view text, int key = kDefaultTableScrambleKey);
};

}  // namespace PELQ
