/*
 * Turns the stored bytes of a table file into checked UTF-8 text and hands it out as lines of
 * tab-separated cells. Both constructors go through Open, which drops the prefix, undoes the XOR,
 * decodes by byte-order mark, checks the text, indexes the header and then runs the callback.
 * Reading only moves forward: both forms of ReadRow and ReadLine share one position. Cells handed
 * out as views point into the reader's text and must not be used after Dispose.
 */
#include "data/DictFileReader.h"

#include <algorithm>
#include <mutex>
#include <string>

#include <fmt/format.h>

#include "base/Log.h"
#include "base/Strings.h"
#include "data/TableLoadError.h"

namespace PELQ {
namespace {

// "Dict/A.txt" gives "A.txt"; a path without a slash is returned whole. The result is a view into
// the argument.
std::string_view FileNameOf(std::string_view filePath) {
    const std::size_t slash = filePath.rfind('/');
    return slash == std::string_view::npos ? filePath : filePath.substr(slash + 1);
}

enum class Encoding { Utf8, Utf16Le, Utf16Be, Utf32Le, Utf32Be };

// The byte-order mark picks the encoding; without one the text is UTF-8.
Encoding DetectEncoding(std::string_view bytes, std::size_t& markSize) {
    const auto starts = [&](std::string_view mark) { return bytes.starts_with(mark); };
    using namespace std::string_view_literals;
    // The UTF-32 little-endian mark begins with the UTF-16 one, FF FE, so it must be tested first.
    // The sv suffix keeps the zero bytes, at which a plain literal would be cut short.
    if (starts("\xFF\xFE\x00\x00"sv)) return markSize = 4, Encoding::Utf32Le;
    if (starts("\x00\x00\xFE\xFF"sv)) return markSize = 4, Encoding::Utf32Be;
    if (starts("\xEF\xBB\xBF"sv)) return markSize = 3, Encoding::Utf8;
    if (starts("\xFF\xFE"sv)) return markSize = 2, Encoding::Utf16Le;
    if (starts("\xFE\xFF"sv)) return markSize = 2, Encoding::Utf16Be;
    markSize = 0;
    return Encoding::Utf8;
}

// Joins `size` bytes, most significant first. The little-endian pair 41 00 is read from its end,
// 00 then 41, and gives 0x0041. The caller must make sure that all the bytes exist.
std::uint32_t Unit(std::string_view bytes, std::size_t at, int size, bool bigEndian) {
    std::uint32_t unit = 0;
    for (int i = 0; i < size; ++i) {
        const auto byte = static_cast<unsigned char>(bytes[at + (bigEndian ? i : size - 1 - i)]);
        unit = unit << 8 | byte;
    }
    return unit;
}

// Gives nothing for a text that breaks its encoding.
std::optional<std::string> WideToUtf8(std::string_view bytes, int unitSize, bool bigEndian) {
    // With whole units only, each Unit call in the loop stays inside the bytes.
    if (bytes.size() % unitSize != 0) return std::nullopt;
    std::u32string codes;
    for (std::size_t at = 0; at < bytes.size(); at += unitSize) {
        std::uint32_t code = Unit(bytes, at, unitSize, bigEndian);
        if (unitSize == 2 && code >= 0xD800 && code <= 0xDBFF) {
            // A high surrogate takes the next unit too, so `at` moves here and again in the loop
            // header. D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
            at += 2;
            if (at >= bytes.size()) return std::nullopt;
            const std::uint32_t low = Unit(bytes, at, 2, bigEndian);
            if (low < 0xDC00 || low > 0xDFFF) return std::nullopt;
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        } else if ((code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) {
            // Reached by a low surrogate without a high one, by a surrogate in UTF-32, and by a
            // code above the Unicode range.
            return std::nullopt;
        }
        codes.push_back(static_cast<char32_t>(code));
    }
    return base::EncodeUtf8(codes);
}

// Table text is UTF-8 without control characters besides TAB and line ends; anything else means a wrong key or a
// damaged file. Gives the fault, or nothing.
std::optional<std::string> FindFault(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            if ((lead < 0x20 && lead != '\t' && lead != '\n' && lead != '\r') || lead == 0x7F) {
                return fmt::format("the text holds the control character {:#04x} at byte {}", lead, i);
            }
            ++i;
            continue;
        }
        int continuations = 0;
        std::uint32_t code = 0;
        // C0 and C1 could only start overlong forms, and leads above F4 only codes beyond
        // 0x10FFFF, so these ranges leave them out.
        if (lead >= 0xC2 && lead <= 0xDF) {
            continuations = 1, code = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            continuations = 2, code = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            continuations = 3, code = lead & 0x07;
        } else {
            return fmt::format("the text breaks UTF-8 at byte {}", i);
        }
        for (int k = 1; k <= continuations; ++k) {
            // Past the end the byte counts as 0, which is no continuation byte, so a sequence cut
            // off by the end of the text is reported as a fault.
            const auto next = i + k < text.size() ? static_cast<unsigned char>(text[i + k]) : 0;
            if ((next & 0xC0) != 0x80) return fmt::format("the text breaks UTF-8 at byte {}", i);
            // Each byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
            code = code << 6 | (next & 0x3F);
        }
        // E0 80 80 would give 0 in three bytes and is refused. Two-byte forms need no such test,
        // since their lowest lead, C2, already starts at 0x80.
        const bool overlong = (continuations == 2 && code < 0x800) || (continuations == 3 && code < 0x10000);
        if (overlong || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) {
            return fmt::format("the text breaks UTF-8 at byte {}", i);
        }
        i += continuations + 1;
    }
    return std::nullopt;
}

/// Whether `text` differs from the tuned table's text traced last in this process; it is then the last one.
bool FirstTraceOf(const std::string& text) {
    static std::mutex mutex;
    static std::string traced;
    // The comparison and the update happen under one lock, so of two readers with the same new
    // text only one gets true. Only the last text is kept: A, B, A gives true three times.
    const std::lock_guard lock(mutex);
    if (text == traced) return false;
    traced = text;
    return true;
}

}  // namespace

DictFileReader::DictFileReader(std::string_view filePath, LoadFinishedCallBack callBack, TableFileSource& source)
    : fileName_(FileNameOf(filePath)), tracesTunedTable_(source.TracesTunedTable()) {
    const std::optional<std::string> bytes = source.ReadTableFile(filePath);
    // Fail always throws, so the dereference below is reached only with bytes present.
    if (!bytes) Fail(fmt::format("the file \"{}\" cannot be read", filePath));
    Open(*bytes, std::move(callBack));
}

DictFileReader::DictFileReader(std::string_view fileName, std::string_view storedBytes, LoadFinishedCallBack callBack)
    : fileName_(fileName) {
    Open(storedBytes, std::move(callBack));
}

void DictFileReader::Open(std::string_view storedBytes, LoadFinishedCallBack callBack) {
    // Must come before the subtraction below, which would wrap around for a shorter input.
    if (storedBytes.size() < kPrefixSize) {
        Fail(fmt::format("{} bytes are fewer than the {}-byte prefix", storedBytes.size(), kPrefixSize));
    }
    // Read once, so a single key value is both range-checked and applied to all the bytes.
    const int key = lala.load();
    if (key < 0 || key > 255) Fail(fmt::format("the scramble key {} lies outside 0 to 255", key));

    std::string restored(storedBytes.size() - kPrefixSize, '\0');
    std::transform(storedBytes.begin() + kPrefixSize, storedBytes.end(), restored.begin(),
                   [key](char byte) { return static_cast<char>(static_cast<unsigned char>(byte) ^ key); });

    std::size_t markSize = 0;
    const Encoding encoding = DetectEncoding(restored, markSize);
    if (encoding == Encoding::Utf8) {
        restored.erase(0, markSize);
        text_ = std::move(restored);
    } else {
        const std::string_view body = std::string_view(restored).substr(markSize);
        const bool bigEndian = encoding == Encoding::Utf16Be || encoding == Encoding::Utf32Be;
        const int unitSize = encoding == Encoding::Utf16Le || encoding == Encoding::Utf16Be ? 2 : 4;
        std::optional<std::string> text = WideToUtf8(body, unitSize, bigEndian);
        if (!text) Fail("the text does not decode: a wrong scramble key or a damaged file");
        text_ = std::move(*text);
    }
    // Covers both branches, so decoded wide text is checked for control characters too. No line
    // has been read yet, so the message carries no line number.
    if (const auto fault = FindFault(text_)) Fail(*fault + ": a wrong scramble key or a damaged file");

    // This one table is traced whole, for the designers who tune it: once, and again when another text of it is
    // loaded. The game loads its tables at every login, and the same text each time says nothing new.
    if (tracesTunedTable_ && fileName_.find("shuangxiu") != std::string::npos && FirstTraceOf(text_)) {
        base::LogWarning(text_);
    }

    std::vector<std::string_view> header;
    // Reading the header moves the position on, so the callback's first ReadRow gives the second
    // line.
    if (!ReadRow(header)) Fail("the text has no header line");
    for (std::size_t i = 0; i < header.size(); ++i) typeName2Index.Set(header[i], static_cast<int>(i));

    // Runs inside the constructor, after the column index is filled, so the callback can look up
    // columns and read rows.
    if (callBack) callBack(*this);
}

// The line "a", TAB, TAB, "b", CR, LF gives the cells "a", "" and "b" and moves the position by 6.
// An empty line gives one empty cell and still returns true; false means the end of the text.
bool DictFileReader::ReadRow(std::vector<std::string_view>& cells) {
    cells.clear();
    if (position_ >= text_.size()) return false;
    // One pass finds the cells and the end of the line.
    const char* const begin = text_.data() + position_;
    const char* const stop = text_.data() + text_.size();
    const char* cell = begin;
    const char* end = begin;
    for (; end != stop && *end != '\n' && *end != '\r'; ++end) {
        if (*end == '\t') {
            cells.emplace_back(cell, static_cast<std::size_t>(end - cell));
            cell = end + 1;
        }
    }
    cells.emplace_back(cell, static_cast<std::size_t>(end - cell));
    position_ += static_cast<std::size_t>(end - begin);
    // CR LF counts as one line end, a lone CR or LF as well; a last line without one moves no
    // further.
    if (end != stop) position_ += (*end == '\r' && end + 1 != stop && end[1] == '\n') ? 2 : 1;
    ++lineNumber_;
    return true;
}

std::optional<std::vector<std::string>> DictFileReader::ReadRow() {
    if (!ReadRow(cells_)) return std::nullopt;
    // Copies the cells, so this result stays valid after later reads and after Dispose.
    return std::vector<std::string>(cells_.begin(), cells_.end());
}

// Collects cell `i` of each remaining line and so uses up the reader. A line too short for `i`
// ends the load with an error instead of being skipped.
std::vector<std::string> DictFileReader::ReadLine(int i) {
    std::vector<std::string> column;
    while (ReadRow(cells_)) {
        if (i < 0 || static_cast<std::size_t>(i) >= cells_.size()) {
            Fail(fmt::format("the line has {} cells and no cell {}", cells_.size(), i));
        }
        column.emplace_back(cells_[i]);
    }
    return column;
}

void DictFileReader::Dispose() {
    text_.clear();
    text_.shrink_to_fit();
    position_ = 0;
    // These views point into the text just cleared, so they go with it. Later ReadRow calls report
    // the end.
    cells_.clear();
}

void DictFileReader::Fail(std::string_view message) const {
    if (lineNumber_ > 0) throw TableLoadError(fmt::format("{} line {}: {}", fileName_, lineNumber_, message));
    throw TableLoadError(fmt::format("{}: {}", fileName_, message));
}

}  // namespace PELQ
