/*
 * Writes a header and one line per row as tab-separated text, then packs it and loads it into the
 * table.
 */
#include "tests/support/TableRows.h"

#include "data/DictFileWriter.h"

namespace test {

void Load(PELQ::TableBase& table, const std::vector<Cells>& rows) {
    std::string text;
    const auto columns = table.Columns();
    for (const PELQ::ColumnInfo& column : columns) text += std::string(column.name) + "\t";
    // Turns the last tab into the line end, so the table needs at least one column.
    text.back() = '\n';
    for (const Cells& row : rows) {
        for (const PELQ::ColumnInfo& column : columns) {
            // Looks up by column, so a cell whose name matches no column is ignored.
            const auto cell = row.find(std::string(column.name));
            const bool number =
                column.type == "int" || column.type == "long" || column.type == "double" || column.type == "float";
            text += (cell != row.end() ? cell->second : number ? "0" : "") + "\t";
        }
        text.back() = '\n';
    }
    table.LoadBytes(PELQ::DictFileWriter::Pack(text), nullptr);
}

}  // namespace test
