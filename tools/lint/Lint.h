#pragma once

#include <filesystem>
#include <vector>

#include "tools/lint/LintReport.h"

namespace PELQ {

struct LintOptions {
    /// Folders of table sources, searched in order: the hand-written ones and the computed curves.
    std::vector<std::filesystem::path> tableFolders;
    /// The packed assets that the tables and templates name.
    std::filesystem::path assets;
    /// The sources of the interface's templates, packed as "ui/".
    std::filesystem::path templates;
};

/// Loads the content through the real loaders and checks what the game relies on: references, templates, the shapes
/// that the rules need, and that every shipped copy can be fought.
LintReport RunLint(const LintOptions& options);

}  // namespace PELQ
