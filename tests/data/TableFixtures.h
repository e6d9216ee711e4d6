#pragma once

#include <string>
#include <string_view>

#include <fmt/format.h>

#include "data/DictDataManager.h"
#include "tests/data/MemoryTableSource.h"

namespace PELQ::test {

/// A cell that every converter reads, for a column of the given type.
inline std::string SampleCell(std::string_view type, int row) {
    if (type == "string") return fmt::format("s{}", row);
    if (type == "list of string") return fmt::format("a{}&&b{}", row, row);
    if (type.starts_with("list of")) return fmt::format("{}&&{}", row, row + 1);
    return std::to_string(row);
}

/// The text of `table`'s file with its own columns and `rows` rows of sample cells, keys 1, 2 ...
inline std::string SampleTableText(const TableBase& table, int rows) {
    std::string header;
    std::string lines;
    for (const ColumnInfo& column : table.Columns()) header += (header.empty() ? "" : "\t") + std::string(column.name);
    for (int row = 1; row <= rows; ++row) {
        std::string line;
        for (const ColumnInfo& column : table.Columns()) {
            line += (line.empty() ? "" : "\t") + SampleCell(column.type, row);
        }
        lines += line + "\n";
    }
    return header + "\n" + lines;
}

/// Puts a sample file of every table of `registry` under "Dict/".
inline void PutSampleTables(MemoryTableSource& source, const DictDataManager& registry, int rows) {
    for (const TableBase* table : registry.Tables()) {
        source.Put("Dict/" + table->GetFileName(), SampleTableText(*table, rows));
    }
}

}  // namespace PELQ::test
