/*
 * Goes over the raw cells of each table source and reports number cells that are empty or do not
 * parse, and ids that are empty or hold a separator. It works on the text that ContentTables kept,
 * because the text still has the line numbers and the cells as written. The tables supply the
 * column names and types, and the source's header row tells where each column stands.
 */
#include <algorithm>

#include <fmt/format.h>

#include "base/Numbers.h"
#include "tools/lint/Checks.h"

namespace PELQ {
namespace {

// The separators of the texts that carry ids: prop lists ("#"), page options ("&", "="), guide arguments (":"),
// login windows (","), and the cut of integer cells (".").
constexpr std::string_view kIdSeparators = "#&:,=.";

}  // namespace

void CheckCells(const ContentTables& tables) {
    LintReport& report = tables.Report();
    for (const TableBase* table : tables.Registry().Tables()) {
        const auto found = tables.Sources().find(table->GetFileName());
        // A table without a source has no entry, and an empty or unreadable one has no lines;
        // skipping both keeps lines[0] below valid.
        if (found == tables.Sources().end() || found->second.lines.empty()) continue;
        const ContentTables::Source& source = found->second;
        const std::vector<std::string>& header = source.lines[0];
        const std::vector<ColumnInfo> columns = table->Columns();
        for (std::size_t i = 1; i < source.lines.size(); ++i) {
            const std::vector<std::string>& cells = source.lines[i];
            const int line = static_cast<int>(i) + 1;
            if (cells.size() == 1 && cells[0].empty()) {
                // A blank line at the very end is accepted, and only one with more lines after it
                // is a fault.
                if (i + 1 < source.lines.size()) report.Fault(source.path, line, "an empty line");
                continue;
            }
            for (std::size_t c = 0; c < columns.size(); ++c) {
                const ColumnInfo& column = columns[c];
                const auto at = std::find(header.begin(), header.end(), column.name);
                // Columns are matched by header name, so their order in the file is free.
                if (at == header.end()) continue;
                const auto position = static_cast<std::size_t>(at - header.begin());
                // A row shorter than the header reads as empty cells at its end: with 5 columns
                // and 3 cells, a number column in the fourth place is reported as empty.
                const std::string cell = position < cells.size() ? cells[position] : std::string();
                const bool integer = column.type == "int" || column.type == "long";
                const bool floating = column.type == "double" || column.type == "float";
                if ((integer || floating) && cell.empty()) {
                    report.Fault(source.path, line, fmt::format("the number cell {} is empty", column.name));
                } else if (integer && !base::TryParse<std::int64_t>(cell)) {
                    report.Fault(source.path, line, fmt::format("{} is no whole number: \"{}\"", column.name, cell));
                } else if (floating && !base::TryParse<double>(cell)) {
                    report.Fault(source.path, line, fmt::format("{} is no number: \"{}\"", column.name, cell));
                }
                if (c == 0 && cell.find_first_of(kIdSeparators) != std::string::npos) {
                    report.Fault(source.path, line, fmt::format("the id \"{}\" holds one of {}", cell, kIdSeparators));
                }
                if (c == 0 && cell.empty()) report.Fault(source.path, line, "the id is empty");
            }
        }
    }
}

}  // namespace PELQ
