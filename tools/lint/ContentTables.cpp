/*
 * Loads the table sources into the global registry and keeps their raw cells, so that checks can
 * point at a file and a line. For each table the constructor finds the source, splits it into
 * cells, and packs the same text for the table's own parser, whose logged errors it turns into
 * faults. Later checks read parsed rows through Registry() and raw cells through Sources(). Fault
 * ties the two together by looking up the path and line of a row key.
 */
#include "tools/lint/ContentTables.h"

#include <fmt/format.h>

#include "base/Files.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "data/DictFileWriter.h"
#include "data/TableLoadError.h"

namespace PELQ {
namespace {

// Each line yields at least one cell, so code here may read lines[i][0] unchecked; an empty line
// is one empty cell. Empty cells in between are kept: "a", tab, tab, "b" gives three cells.
std::vector<std::vector<std::string>> SplitLines(const std::string& text) {
    std::vector<std::vector<std::string>> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::vector<std::string> cells;
        std::size_t from = 0;
        while (true) {
            const std::size_t tab = line.find('\t', from);
            cells.push_back(line.substr(from, tab == std::string::npos ? std::string::npos : tab - from));
            if (tab == std::string::npos) break;
            from = tab + 1;
        }
        lines.push_back(std::move(cells));
        // A newline at the end of the text adds no further line, because the loop stops once start
        // reaches the size.
        start = end + 1;
    }
    return lines;
}

}  // namespace

ContentTables::ContentTables(const std::vector<std::filesystem::path>& folders, LintReport& report) : report_(report) {
    DictDataManager::Release();
    DictDataManager& registry = DictDataManager::Instance();
    for (TableBase* table : registry.Tables()) {
        // Drops the four characters of the extension: "dict_good.txt" gives "dict_good", whose
        // source is "dict_good.tsv".
        const std::string stem = table->GetFileName().substr(0, table->GetFileName().size() - 4);
        std::filesystem::path found;
        for (const auto& folder : folders) {
            if (std::filesystem::exists(folder / (stem + ".tsv"))) {
                if (!found.empty()) {
                    report_.Fault((folder / (stem + ".tsv")).string(), 0,
                                  "a second source of the table beside " + found.string());
                    // The earlier folder wins; the second source is reported but not loaded.
                    continue;
                }
                found = folder / (stem + ".tsv");
            }
        }
        if (found.empty()) {
            report_.Fault(stem + ".tsv", 0, "no source for the table " + table->ClassName());
            continue;
        }
        const std::optional<std::string> text = base::ReadFile(found);
        // The entry is made before the text is tested, so FileOf knows the path even of a source
        // that cannot be read. Its lines then stay empty.
        Source& source = sources_[table->GetFileName()];
        source.path = found.string();
        if (!text) {
            report_.Fault(source.path, 0, "cannot be read");
            continue;
        }
        source.lines = SplitLines(*text);
        std::vector<std::string> errors;
        // Parser errors are gathered by the listener and come out as faults instead, so the echo
        // is off during the load and set back to its former value afterwards.
        const bool echo = base::SetLogEcho(false);
        {
            const base::LogListener listener([&errors](const base::LogEntry& entry) {
                // Bad number cells are reported by the cell checks, which know their lines.
                if (entry.kind == base::LogKind::Error && !entry.message.starts_with("错误表信息")) {
                    errors.push_back(entry.message);
                }
            });
            try {
                table->LoadBytes(DictFileWriter::Pack(*text), nullptr);
            } catch (const TableLoadError& error) {
                report_.Fault(source.path, 0, error.what());
            }
        }
        base::SetLogEcho(echo);
        for (const std::string& error : errors) {
            const std::string sameKey = " Parse:Same Key = ";
            const std::size_t at = error.find(sameKey);
            if (at != std::string::npos) {
                const std::string key = error.substr(at + sameKey.size());
                int line = 0;
                int seen = 0;
                for (std::size_t i = 1; i < source.lines.size(); ++i) {
                    if (source.lines[i][0] == key && ++seen == 2) line = static_cast<int>(i) + 1;
                }
                report_.Fault(source.path, line, "the key " + key + " stands twice");
            } else {
                report_.Fault(source.path, 0, error);
            }
        }
    }
}

std::string ContentTables::FileOf(std::string_view tableFile) const {
    // A table without a source is named by its table file instead, so a fault always has a file.
    const auto found = sources_.find(tableFile);
    return found == sources_.end() ? std::string(tableFile) : found->second.path;
}

int ContentTables::LineOf(std::string_view tableFile, std::string_view key) const {
    const auto found = sources_.find(tableFile);
    if (found == sources_.end()) return 0;
    const auto& lines = found->second.lines;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (lines[i][0] == key) return static_cast<int>(i) + 1;
    }
    return 0;
}

void ContentTables::Fault(std::string_view tableFile, std::string_view key, std::string message) const {
    report_.Fault(FileOf(tableFile), LineOf(tableFile, key), std::move(message));
}

}  // namespace PELQ
