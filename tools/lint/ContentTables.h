#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/DictDataManager.h"
#include "tools/lint/LintReport.h"

namespace PELQ {

/// The readable table sources, loaded through each table's own parser into the current registry, with what the
/// checks need to point at a line: the source file of each table and the line of each key and each raw cell.
class ContentTables {
public:
    /// Loads every table from the first folder that has its source (dict_*.tsv). A table without a source, or one
    /// that fails to load, is a fault; it then stays empty.
    ContentTables(const std::vector<std::filesystem::path>& folders, LintReport& report);

    const DictDataManager& Registry() const { return DictDataManager::Instance(); }

    /// The source file of a table, by its file name ("dict_good.txt").
    std::string FileOf(std::string_view tableFile) const;
    /// The line of the first row whose first column is `key`; 0 when none.
    int LineOf(std::string_view tableFile, std::string_view key) const;
    /// Reports a fault at the row `key` of the table.
    void Fault(std::string_view tableFile, std::string_view key, std::string message) const;

    /// The raw cells of a table's source, the header first; for the checks that look at the text itself.
    struct Source {
        std::string path;
        std::vector<std::vector<std::string>> lines;
    };
    const std::map<std::string, Source, std::less<>>& Sources() const { return sources_; }
    LintReport& Report() const { return report_; }

private:
    LintReport& report_;
    std::map<std::string, Source, std::less<>> sources_;
};

}  // namespace PELQ
