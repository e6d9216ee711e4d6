#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace PELQ {

/// Where the stored bytes of a data table file come from. The game plugs in its choice between the built-in and the
/// downloaded copy; tools, tests and the server read a folder.
class TableFileSource {
public:
    virtual ~TableFileSource() = default;
    /// The stored bytes of the file at `filePath` (the folder, "/" and the file name: "Dict/dict_good.txt"), or
    /// nothing when it cannot be read.
    virtual std::optional<std::string> ReadTableFile(std::string_view filePath) = 0;
    /// Whether the one table that the designers tune is traced whole into the log as it loads. The game does; the
    /// server, where nobody tunes it, does not.
    virtual bool TracesTunedTable() const { return true; }
};

/// Reads table files below one folder, such as the packed content of a build.
class FolderTableSource final : public TableFileSource {
public:
    explicit FolderTableSource(std::filesystem::path root, bool tracesTunedTable = true)
        : root_(std::move(root)), tracesTunedTable_(tracesTunedTable) {}
    std::optional<std::string> ReadTableFile(std::string_view filePath) override;
    bool TracesTunedTable() const override { return tracesTunedTable_; }

private:
    std::filesystem::path root_;
    bool tracesTunedTable_;
};

}  // namespace PELQ
