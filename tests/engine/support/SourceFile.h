#pragma once

#include <filesystem>
#include <string>

#include "base/Files.h"

namespace test {

/// The text of a file of the source tree, found upwards from the working folder; empty when missing.
inline std::string SourceFile(const std::string& relative) {
    for (auto folder = std::filesystem::current_path(); !folder.empty(); folder = folder.parent_path()) {
        if (const auto text = base::ReadFile(folder / relative)) return *text;
        if (folder == folder.parent_path()) break;
    }
    return {};
}

}  // namespace test
