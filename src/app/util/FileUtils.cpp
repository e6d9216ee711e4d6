/*
 * Wraps std::filesystem and the standard streams in static routines for moving, reading, writing,
 * copying, deleting and searching files, and computes MD5 texts through OpenSSL. No state is kept
 * between calls, so each routine looks at the disk afresh. Read, ReadLine, Write and DeleteFile go
 * through Exists first and report a missing file by their result, while the text and byte variants
 * share one body. The writers meet in Replace, whose open mode decides between overwriting and
 * appending. Calls to std::filesystem without an error code throw fs::filesystem_error, so a
 * caller has to expect that besides a false result.
 */
#include "app/util/FileUtils.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

#include <openssl/evp.h>

#include "base/Clock.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "engine/assets/AssetStore.h"
#include "engine/device/DeviceInfo.h"

namespace fs = std::filesystem;

namespace PELQ {
namespace {

bool Blank(std::string_view text) {
    return base::Trim(text).empty();
}

// Shared by GetStringMd5 and GetByteMd5, so equal bytes give equal text whichever one is called.
std::string Md5Text(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    engine::StartCryptoLibrary();
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr) != 1) {
        throw std::runtime_error("the MD5 digest failed");
    }
    std::string text;
    // Each byte is formatted without padding, so 0x0A adds "A" and 0xA0 adds "A0". Texts made this
    // way match only digests written in the same form; padding the bytes here would change the
    // results.
    for (unsigned int i = 0; i < length; ++i) fmt::format_to(std::back_inserter(text), "{:X}", digest[i]);
    return text;
}

// An empty file gives empty text, while nothing is returned only when the file cannot be opened.
std::optional<std::string> ReadWhole(const std::string& fileName) {
    std::ifstream in(fileName, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void MakeParent(const std::string& filePath) {
    // A bare name such as "a.txt" has an empty parent, and create_directories must not be called
    // with that.
    const fs::path parent = fs::path(filePath).parent_path();
    if (!parent.empty()) fs::create_directories(parent);
}

// The mode chooses the effect: trunc discards the old content, app keeps it and writes at the end.
// Both create a missing file, so callers that must not create one check first.
void Replace(const std::string& fileName, std::string_view content, std::ios::openmode mode) {
    std::ofstream out(fileName, std::ios::binary | mode);
    if (!out) throw std::runtime_error("文件fileName=" + fileName + "是只读文件不能写入!");
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    // Small writes may still sit in the stream's buffer. Flushing before the test lets a failure
    // such as a full disk show up here; the destructor would swallow it.
    out.flush();
    if (!out) throw std::runtime_error("文件fileName=" + fileName + "是只读文件不能写入!");
}

}  // namespace

void FileUtils::MoveCoverage(const std::string& source, const std::string& dest) {
    if (!fs::exists(source)) {
        base::LogError("source not exist:" + source);
        return;
    }
    std::error_code ignored;
    // A dest that is not there is the normal case and no error. If an obstacle remains at dest,
    // the rename below throws.
    fs::remove(dest, ignored);
    MakeParent(dest);
    fs::rename(source, dest);
}

std::string FileUtils::GetHttpReqPlus() {
    const std::int64_t ticks = base::Clock::Default().LocalNow().Ticks();
    return std::to_string(ticks / static_cast<std::int64_t>(0xFFFFFFFFB2D05E00));
}

bool FileUtils::Exists(std::string_view fileName) {
    if (Blank(fileName)) return false;
    std::error_code ignored;
    // Only regular files count, or links that lead to one. A folder gives false, so Read, Write
    // and DeleteFile treat a folder like a missing file.
    return fs::is_regular_file(fs::path(fileName), ignored);
}

std::string FileUtils::GetStringMd5(std::string_view strValue) {
    return Md5Text(strValue);
}

std::string FileUtils::GetByteMd5(std::string_view bytes) {
    return Md5Text(bytes);
}

bool FileUtils::CreateDir(const std::string& dirName) {
    if (!fs::exists(dirName)) fs::create_directories(dirName);
    return true;
}

bool FileUtils::CreateFile(const std::string& fileName) {
    if (!fs::exists(fileName)) std::ofstream(fileName, std::ios::binary);
    return true;
}

std::optional<std::string> FileUtils::Read(const std::string& fileName) {
    if (!Exists(fileName)) return std::nullopt;
    return ReadWhole(fileName);
}

std::optional<std::string> FileUtils::ReadBinary(const std::string& fileName) {
    return Read(fileName);
}

std::optional<std::string> FileUtils::ReadLine(const std::string& fileName) {
    if (!Exists(fileName)) return std::nullopt;
    std::ifstream in(fileName, std::ios::binary);
    std::string line;
    // An empty file has no first line and gives nothing, whereas a file that starts with a line
    // break gives empty text.
    if (!std::getline(in, line)) return std::nullopt;
    // The file is opened in binary mode, so a "\r\n" ending leaves its "\r" in the line, and it is
    // taken off here.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

bool FileUtils::Write(const std::string& fileName, std::string_view content) {
    if (!Exists(fileName)) return false;
    Replace(fileName, content, std::ios::trunc);
    return true;
}

bool FileUtils::WriteBytes(const std::string& fileName, std::string_view bytes) {
    return Write(fileName, bytes);
}

bool FileUtils::WriteLine(const std::string& fileName, std::string_view content) {
    // Content and line break are joined first, so that both go out in a single write call.
    Replace(fileName, std::string(content) + "\n", std::ios::app);
    return true;
}

bool FileUtils::CopyDir(const std::string& fromDir, const std::string& toDir) {
    if (fromDir.empty() || toDir.empty()) throw std::invalid_argument("参数为空");
    if (fromDir == toDir) throw std::invalid_argument("两个目录都是" + fromDir);
    if (!fs::is_directory(fromDir)) throw std::invalid_argument("目录fromDir=" + fromDir + "不存在");
    const fs::path root = fs::absolute(fromDir);
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        // Folders are not copied by themselves. They come into being through MakeParent when a
        // file inside them is copied, so an empty folder has no counterpart in the target.
        if (!entry.is_regular_file()) continue;
        // Entries begin with the text of root, so cutting that length leaves the relative part
        // with its leading slash. With root "/data/a" and toDir "/b", the entry "/data/a/x/y.txt"
        // becomes "/b/x/y.txt".
        const std::string target = toDir + entry.path().generic_string().substr(root.generic_string().size());
        MakeParent(target);
        fs::copy_file(entry.path(), target, fs::copy_options::overwrite_existing);
    }
    return true;
}

bool FileUtils::DeleteFile(const std::string& fileName) {
    if (!Exists(fileName)) return false;
    fs::remove(fileName);
    return true;
}

void FileUtils::DeleteDir(const fs::path& dir) {
    if (dir.empty() || !fs::is_directory(dir)) throw std::invalid_argument("目录不存在");
    fs::remove_all(dir);
}

bool FileUtils::DeleteDir(const std::string& dir, bool onlyDir) {
    if (Blank(dir)) throw std::invalid_argument("目录dir=" + dir + "不存在");
    if (!fs::is_directory(dir)) return false;
    if (fs::is_empty(dir)) {
        fs::remove(dir);
        return true;
    }
    // False therefore stands for a full folder left in place as well as for a missing one.
    if (!onlyDir) return false;
    fs::remove_all(dir);
    return true;
}

bool FileUtils::FindFile(const std::string& dir, std::string_view fileName) {
    if (Blank(dir) || Blank(fileName) || !fs::is_directory(dir)) return false;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (!entry.is_directory()) continue;
        const std::string sub = entry.path().generic_string();
        // The name is tested directly in each subfolder before the search goes deeper, and the
        // first hit ends the whole recursion.
        if (fs::exists(sub + "/" + std::string(fileName))) return true;
        if (FindFile(sub, fileName)) return true;
    }
    return false;
}

void FileUtils::WriteAllText(const std::string& filePath, std::string_view currentVersion) {
    MakeParent(filePath);
    Replace(filePath, currentVersion, std::ios::trunc);
}

void FileUtils::WriteAllBytes(const std::string& filePath, std::string_view data) {
    WriteAllText(filePath, data);
}

std::optional<std::string> ResTools::ReadBytes(const engine::AssetStore& store, std::string_view filePath) {
    std::string_view path = filePath;
    // Cuts at the last dot only: "config/map.txt" is looked up as "config/map", and "a.b.txt" as
    // "a.b".
    if (const auto dot = path.rfind('.'); dot != std::string_view::npos) path = path.substr(0, dot);
    auto bytes = store.Text(path);
    if (!bytes) base::LogError("ResTools.ReadBytes: no built-in text asset at " + std::string(path));
    return bytes;
}

}  // namespace PELQ
