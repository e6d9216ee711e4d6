#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/OrderedMap.h"
#include "data/TableFileSource.h"
#include "data/TableSettings.h"

namespace PELQ {

/// Turns one data table file into rows of text cells: it gets the stored bytes, removes the scramble, decodes the text,
/// reads the header into a column index and then hands itself to the table's parser, which pulls the rows.
class DictFileReader {
public:
    using LoadFinishedCallBack = std::function<void(DictFileReader&)>;

    /// The stored bytes before the scrambled text; never interpreted.
    static constexpr std::size_t kPrefixSize = 16;
    /// The table scramble key, one for all tables. The version check replaces it with the server's "encry_code"
    /// before any table is loaded; a key outside 0 to 255 makes every load fail.
    static inline std::atomic<int> lala = kDefaultTableScrambleKey;

    /// Does the whole load, ending with `callBack`, which parses the rows. Throws TableLoadError.
    DictFileReader(std::string_view filePath, LoadFinishedCallBack callBack, TableFileSource& source);
    /// The same over bytes already at hand; `fileName` names them in errors.
    DictFileReader(std::string_view fileName, std::string_view storedBytes, LoadFinishedCallBack callBack);

    /// The next line split at TAB, empty cells kept; nothing at the end of the text. Never zero cells.
    std::optional<std::vector<std::string>> ReadRow();
    /// As ReadRow, into views that stay valid while the reader lives. Gives false at the end of the text.
    bool ReadRow(std::vector<std::string_view>& cells);
    /// Cell `i` of every remaining line, in order. Throws TableLoadError for a line without that cell.
    std::vector<std::string> ReadLine(int i);
    void Dispose();

    /// Column name to column position from the header; a repeated name maps to its last position.
    base::OrderedMap<std::string, int> typeName2Index;

    const std::string& FileName() const { return fileName_; }
    /// The line of the text that ReadRow gave last, from 1 for the header.
    int LineNumber() const { return lineNumber_; }
    /// Throws TableLoadError with this file's name and the current line in front of `message`.
    [[noreturn]] void Fail(std::string_view message) const;

private:
    void Open(std::string_view storedBytes, LoadFinishedCallBack callBack);

    std::string fileName_;
    bool tracesTunedTable_ = true;
    std::string text_;
    std::size_t position_ = 0;
    int lineNumber_ = 0;
    std::vector<std::string_view> cells_;
};

}  // namespace PELQ
