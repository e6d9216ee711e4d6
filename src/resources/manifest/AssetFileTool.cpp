/*
 * Reads, compares and writes manifests kept as text: the version on the first line, a free second
 * line, then one tab-separated cell per line. The readers share the line splitting, the cell
 * parsing and the hash check, but differ in what they do with a bad line or a repeated path.
 * Compare sorts the differences between two manifests into lists. A manifest is written either
 * whole by SaveToFile, or cell by cell through the stream that SetAlwaysFile opens and
 * AddAssetAndSave appends to.
 */
#include "resources/manifest/AssetFileTool.h"

#include <filesystem>
#include <stdexcept>

#include "app/util/FileUtils.h"
#include "base/Files.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "base/PELQDebug.h"
#include "base/Strings.h"

namespace PELQ {
namespace {

/// Splits at LF, CR or CR LF; a line break at the very end makes no further line.
std::vector<std::string_view> Lines(std::string_view text) {
    // The views point into `text`, which must outlive them. Blank lines in the middle are kept, so
    // a blank second line does not shift the cells.
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        // For "7\r\nx" the break is found at 1 and the next line starts at 3; a lone CR or LF
        // moves on by 1.
        start = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
    }
    return lines;
}

// Throws base::FormatError for a line that is no number, which the callers catch to reject the
// text.
int ReadVersion(std::string_view line) {
    return base::Parse<int>(line);
}

/// A cell whose hash would reach outside its folder, or into an address, is refused: its file is then read from the
/// built-in copy.
bool RefuseUnsafeHash(const AssetCell& cell) {
    if (IsPlainFileName(cell.hashCode)) return false;
    base::LogError("Asset file error: the hash of " + cell.path + " is not a plain file name: " + cell.hashCode);
    return true;
}

}  // namespace

bool IsPlainFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (const char c : name) {
        // The cast matters where char is signed: bytes from 0x80 up would be negative, fall below
        // 0x20, and make every UTF-8 name beyond ASCII fail.
        if (c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
    }
    return true;
}

bool AssetCell::ReadData(std::string_view line) {
    const auto fields = base::Split(line, "\t");
    if (fields.size() != 4) return false;
    // The text fields are set before the numbers are parsed, so a throw leaves the cell partly
    // filled; GetAssetCellByStr lets such a cell go with the exception.
    path = fields[0];
    hashCode = fields[1];
    size = base::Parse<std::int64_t>(fields[2]);
    loadLevel = base::Parse<int>(fields[3]);
    return true;
}

std::optional<AssetCell> AssetCell::GetAssetCellByStr(std::string_view line) {
    AssetCell cell;
    if (!cell.ReadData(line)) return std::nullopt;
    return cell;
}

// Writes the fields in the order ReadData expects, such as "ui/a", "ff01", 120 and 1 with tabs
// between. The line end is left to the caller.
std::string AssetCell::ToString() const {
    return path + "\t" + hashCode + "\t" + std::to_string(size) + "\t" + std::to_string(loadLevel);
}

std::shared_ptr<AssetFileTool> AssetFileTool::LoadFromString(std::string_view text) {
    if (text.empty()) return nullptr;
    const auto lines = Lines(text);
    auto tool = std::make_shared<AssetFileTool>();
    if (const auto version = base::TryParse<int>(lines.empty() ? "" : lines[0])) {
        tool->version = *version;
    } else {
        base::LogError("Asset file load error " + std::string(text));
        return nullptr;
    }
    // With a single line extenInfo stays unset; a blank second line sets it to an empty string.
    if (lines.size() > 1) tool->extenInfo = std::string(lines[1]);
    try {
        for (std::size_t i = 2; i < lines.size(); ++i) {
            const auto cell = AssetCell::GetAssetCellByStr(lines[i]);
            // A wrong number of fields costs only this line, whereas a size or level that is no
            // number throws and rejects the whole manifest.
            if (!cell) {
                PELQDebug::LogWarning("Asset file error " + std::string(lines[i]));
                continue;
            }
            if (RefuseUnsafeHash(*cell)) continue;
            // A repeated path is logged and loading goes on, unlike in LoadFromFile, which gives
            // up on the file.
            if (!tool->assetCells.TryAdd(cell->path, *cell)) {
                base::LogError(std::string(lines[i]) + ": an entry with the same path has already been added");
            }
        }
    } catch (const base::FormatError& error) {
        base::LogError(std::string("Asset file load error ") + error.what());
        return nullptr;
    }
    return tool;
}

std::shared_ptr<AssetFileTool> AssetFileTool::LoadFromFile(const std::string& path) {
    auto content = base::ReadFile(path);
    if (!content) {
        base::LogError("Loaded asset is not exist. Path: " + path);
        // This has version 0 and no cells. Compare treats it like a null local manifest: every
        // remote file is lacking.
        return std::make_shared<AssetFileTool>();
    }
    std::string_view text = *content;
    // A UTF-8 byte order mark would otherwise stand in front of the version number.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    try {
        const auto lines = Lines(text);
        auto tool = std::make_shared<AssetFileTool>();
        tool->version = ReadVersion(lines.empty() ? "" : lines[0]);
        if (lines.size() > 1) tool->extenInfo = std::string(lines[1]);
        for (std::size_t i = 2; i < lines.size(); ++i) {
            const auto cell = AssetCell::GetAssetCellByStr(lines[i]);
            if (!cell || RefuseUnsafeHash(*cell)) continue;
            if (!tool->assetCells.TryAdd(cell->path, *cell)) {
                base::LogError("key repeat: " + cell->path);
                // Caught just below, where it turns into a logged error and a null result.
                throw std::runtime_error("key repeat: " + cell->path);
            }
        }
        return tool;
    } catch (const std::exception& error) {
        base::LogError(std::string("Asset file load error ") + error.what());
        return nullptr;
    }
}

std::vector<AssetCell> AssetFileTool::GetAssetCellsFromString(std::string_view text) {
    std::vector<AssetCell> cells;
    try {
        const auto lines = Lines(text);
        // Called only for its exception: a bad version line means that no cells are returned.
        ReadVersion(lines.empty() ? "" : lines[0]);
        for (std::size_t i = 2; i < lines.size(); ++i) {
            const auto cell = AssetCell::GetAssetCellByStr(lines[i]);
            if (!cell) {
                PELQDebug::LogWarning("Asset file error " + std::string(lines[i]));
                continue;
            }
            if (!RefuseUnsafeHash(*cell)) cells.push_back(*cell);
        }
    } catch (const base::FormatError& error) {
        // Cells read before the bad number are still returned. Repeated paths also stay, as this
        // is a plain list.
        base::LogError(std::string("Asset file load error ") + error.what());
    }
    return cells;
}

// An unreadable version gives 0, which a caller cannot tell from a real version 0.
int AssetFileTool::GetResVersionFromString(std::string_view text) {
    const auto lines = Lines(text);
    return base::TryParse<int>(lines.empty() ? "" : lines[0]).value_or(0);
}

int AssetFileTool::GetResVersionFromFile(const std::string& path) {
    const auto content = base::ReadFile(path);
    if (!content) {
        base::LogError("Loaded asset is not exist. Path: " + path);
        return 0;
    }
    std::string_view text = *content;
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    return GetResVersionFromString(text);
}

// One pass over the remote cells finds new and changed files, a second over the local ones finds
// those that are gone. With a=1 and b=2 locally and b=3 and c=4 remotely, `lack` gets c,
// `unCorrect` gets b and `unnecessary` gets a.
void AssetFileTool::Compare(const AssetFileTool* local, const AssetFileTool& remote,
                            std::vector<AssetCell>& unnecessary, std::vector<AssetCell>& lack,
                            std::vector<AssetCell>& unCorrect) {
    std::map<int, std::vector<AssetCell>> ignored;
    unnecessary.clear();
    lack.clear();
    unCorrect.clear();
    if (!local || local->assetCells.empty()) {
        for (const auto& [path, cell] : remote.assetCells) lack.push_back(cell);
        return;
    }
    for (const auto& [path, cell] : remote.assetCells) {
        if (const AssetCell* mine = local->GetAssetByName(path)) {
            // The remote cell is listed, not the local one, because it carries the new hash.
            if (mine->hashCode != cell.hashCode) unCorrect.push_back(cell);
        } else {
            lack.push_back(cell);
        }
    }
    for (const auto& [path, cell] : local->assetCells) {
        if (!remote.assetCells.Contains(path)) unnecessary.push_back(cell);
    }
}

void AssetFileTool::Compare(const AssetFileTool* local, const AssetFileTool& remote,
                            std::vector<AssetCell>& unnecessary, std::vector<AssetCell>& lack,
                            std::vector<AssetCell>& unCorrect, std::map<int, std::vector<AssetCell>>& expandAssetDic) {
    Compare(local, remote, unnecessary, lack, unCorrect);
    // Without local cells every remote file is already in `lack`, and no groups are made.
    if (!local || local->assetCells.empty()) return;
    for (const auto& [path, cell] : remote.assetCells) {
        // Groups are appended to, not cleared as the three lists are, so the caller should pass an
        // empty map. Unchanged files are grouped too.
        if (cell.loadLevel > 0) expandAssetDic[cell.loadLevel].push_back(cell);
    }
}

void AssetFileTool::AddAsset(const AssetCell& cell) {
    if (!assetCells.TryAdd(cell.path, cell)) throw std::invalid_argument("the manifest already has " + cell.path);
}

AssetFileTool& AssetFileTool::ChangedAssets(const std::vector<AssetCell>& cells) {
    // Each cell is set by its path, so the last of several with the same path wins.
    for (const auto& cell : cells) ChangedAsset(cell);
    return *this;
}

bool AssetFileTool::SaveToFile(const std::string& path) const {
    try {
        // An unset second line is written as a blank one, because readers take cells from the
        // third line on.
        std::string text = std::to_string(version) + "\n" + extenInfo.value_or("") + "\n";
        for (const auto& [name, cell] : assetCells) text += cell.ToString() + "\n";
        base::WriteFileAtomically(path, text);
        return true;
    } catch (const std::exception& error) {
        std::error_code ignored;
        // The error_code overload keeps a failed removal from throwing out of this handler.
        std::filesystem::remove(path, ignored);
        base::LogError(std::string("asset save manifest file error") + error.what());
        return false;
    }
}

// The folder is made first because opening a stream does not create it. Appending keeps what the
// file holds; no version line is written here, so one must already be there if the file is to be
// read back as a manifest.
void AssetFileTool::SetAlwaysFile(const std::string& path) {
    const auto folder = std::filesystem::path(path).parent_path();
    if (!folder.empty()) FileUtils::CreateDir(folder.string());
    alwaysFileStream = std::make_unique<std::ofstream>(path, std::ios::binary | std::ios::app);
}

void AssetFileTool::AddAssetAndSave(const AssetCell& cell) {
    // Throws for a path already present, before anything reaches the file.
    AddAsset(cell);
    if (!alwaysFileStream) return;
    *alwaysFileStream << cell.ToString() << '\n';
    // Flushing after each cell hands it to the system at once, so it is not lost with the stream's
    // buffer if the program ends abruptly.
    alwaysFileStream->flush();
}

}  // namespace PELQ
