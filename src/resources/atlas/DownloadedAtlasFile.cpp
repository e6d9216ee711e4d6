/*
 * Reads and writes the two downloaded picture formats, which share a 16-byte header followed by
 * the image. Both Read methods check a size before they slice by it, and they log each refusal
 * through Refuse, so the caller gets either a full object or nothing. An atlas carries a text
 * table behind its image, parsed line by line by ReadSpriteLine. Write lays out the same header
 * words and columns that Read expects.
 */
#include "resources/atlas/DownloadedAtlasFile.h"

#include <array>

#include <fmt/format.h>

#include "base/Log.h"
#include "base/Numbers.h"
#include "base/Strings.h"

namespace PELQ {
namespace {

constexpr std::size_t kHeaderSize = 16;
// The columns of an untrimmed sprite: four unread, the name, four for the rectangle, two for the
// pivot, the alignment and four for the border.
constexpr std::size_t kTableFields = 16;
/// More transparent pixels than any frame has on one side.
constexpr int kLargestTrim = 65536;

// Builds the value from the highest byte down, so the machine's own byte order does not matter:
// the bytes 2C 01 00 00 give 300. The caller makes sure that four bytes follow the offset.
std::int32_t ReadInt(std::string_view bytes, std::size_t offset) {
    std::uint32_t value = 0;
    // Without the cast to unsigned char, a byte of 0x80 or more could be sign-extended and
    // overwrite the higher bits.
    for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[offset + i]);
    return static_cast<std::int32_t>(value);
}

void WriteInt(std::string& out, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((bits >> (8 * i)) & 0xFF));
}

// The third word is the image length for an atlas and 0 for a texture.
std::string Header(std::int32_t width, std::int32_t height, std::int32_t third) {
    std::string out;
    WriteInt(out, width);
    WriteInt(out, height);
    WriteInt(out, third);
    WriteInt(out, 0);
    return out;
}

// Returns false so that a bool check can log and fail in one statement; the Read methods ignore
// the result and return nullopt themselves.
bool Refuse(std::string_view fileName, std::string_view why) {
    base::LogError(fmt::format("downloaded file {} is not used: {}", fileName, why));
    return false;
}

bool ReadSize(std::string_view bytes, std::string_view fileName, std::int32_t& width, std::int32_t& height) {
    // Exactly 16 bytes pass here. A file without an image is refused later, by each Read in its
    // own way.
    if (bytes.size() < kHeaderSize) return Refuse(fileName, "it is shorter than its header");
    width = ReadInt(bytes, 0);
    height = ReadInt(bytes, 4);
    if (width <= 0 || height <= 0) return Refuse(fileName, "its size is not positive");
    return true;
}

std::optional<SpriteData> ReadSpriteLine(std::string_view line) {
    // Dropped empty parts do not hold their place: a 16-column line with one blank column has 15
    // fields and is refused.
    const auto fields = base::Split(line, "\t", base::EmptyParts::Drop);
    if (fields.size() < kTableFields) return std::nullopt;
    std::array<float, 10> numbers{};
    // Column 11 is left out because the alignment is parsed as an integer below. In numbers, 0 to
    // 3 are the rectangle, 4 and 5 the pivot, and 6 to 9 the border.
    constexpr std::array<std::size_t, 10> kColumns = {5, 6, 7, 8, 9, 10, 12, 13, 14, 15};
    for (std::size_t i = 0; i < kColumns.size(); ++i) {
        const auto number = base::TryParse<float>(fields[kColumns[i]]);
        if (!number) return std::nullopt;
        numbers[i] = *number;
    }
    const auto alignment = base::TryParse<int>(fields[11]);
    if (!alignment) return std::nullopt;
    SpriteData sprite;
    sprite.name = fields[4];
    sprite.x = numbers[0];
    sprite.y = numbers[1];
    sprite.width = numbers[2];
    sprite.height = numbers[3];
    sprite.pivotX = numbers[4];
    sprite.pivotY = numbers[5];
    sprite.alignment = *alignment;
    for (int i = 0; i < 4; ++i) sprite.border[i] = numbers[6 + i];
    // A trimmed frame's line goes on with the columns and rows cut from each side of it.
    if (fields.size() >= kTableFields + 4) {
        // The cuts are taken only as a full set of four, from fields 16 to 19. A line with 17 to
        // 19 fields counts as untrimmed and its extra fields are ignored.
        for (std::size_t i = 0; i < 4; ++i) {
            const auto cut = base::TryParse<int>(fields[kTableFields + i]);
            if (!cut || *cut < 0 || *cut > kLargestTrim) return std::nullopt;
            sprite.trim[i] = *cut;
        }
    }
    return sprite;
}

}  // namespace

std::optional<DownloadedTextureFile> DownloadedTextureFile::Read(std::string_view bytes, std::string_view fileName) {
    DownloadedTextureFile file;
    if (!ReadSize(bytes, fileName, file.width, file.height)) return std::nullopt;
    if (bytes.size() == kHeaderSize) {
        Refuse(fileName, "it holds no image");
        return std::nullopt;
    }
    // This format states no image length, so everything behind the header is the image.
    file.image = std::string(bytes.substr(kHeaderSize));
    return file;
}

std::string DownloadedTextureFile::Write() const {
    return Header(width, height, 0) + image;
}

std::optional<DownloadedAtlasFile> DownloadedAtlasFile::Read(std::string_view bytes, std::string_view fileName) {
    DownloadedAtlasFile file;
    if (!ReadSize(bytes, fileName, file.width, file.height)) return std::nullopt;
    const std::int32_t imageLength = ReadInt(bytes, 8);
    // The sign is tested first, as the cast would make a negative length huge. The subtraction
    // cannot wrap, since ReadSize has made sure of 16 bytes: a file of 1000 bytes allows an image
    // of up to 984.
    if (imageLength <= 0 || static_cast<std::size_t>(imageLength) > bytes.size() - kHeaderSize) {
        Refuse(fileName, fmt::format("its image length {} runs past the end of the file", imageLength));
        return std::nullopt;
    }
    file.image = std::string(bytes.substr(kHeaderSize, static_cast<std::size_t>(imageLength)));
    const std::string_view table = bytes.substr(kHeaderSize + static_cast<std::size_t>(imageLength));
    int lineNumber = 0;
    for (const auto& line : base::Split(table, "\r\n")) {
        ++lineNumber;
        // Empty lines are passed over after they are counted, so the number in an error line
        // matches the table.
        if (line.empty()) continue;
        const auto sprite = ReadSpriteLine(line);
        if (!sprite) {
            Refuse(fileName, fmt::format("line {} of its sprite table is malformed", lineNumber));
            return std::nullopt;
        }
        file.sprites.Set(sprite->name, *sprite);
    }
    return file;
}

std::string DownloadedAtlasFile::Write() const {
    std::string out = Header(width, height, static_cast<std::int32_t>(image.size())) + image;
    for (const auto& [name, s] : sprites) {
        // The first four columns are not read; they hold 0 because a reader drops empty columns.
        out += fmt::format("0\t0\t0\t0\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\n", name, base::ToString(s.x),
                           base::ToString(s.y), base::ToString(s.width), base::ToString(s.height),
                           base::ToString(s.pivotX), base::ToString(s.pivotY), s.alignment, base::ToString(s.border[0]),
                           base::ToString(s.border[1]), base::ToString(s.border[2]), base::ToString(s.border[3]));
        if (s.trim[0] > 0 || s.trim[1] > 0 || s.trim[2] > 0 || s.trim[3] > 0) {
            // The line's newline becomes a tab so that the cuts continue the same line. All four
            // are written even if one side was cut, because the reader wants the full set.
            out.back() = '\t';
            out += fmt::format("{}\t{}\t{}\t{}\n", s.trim[0], s.trim[1], s.trim[2], s.trim[3]);
        }
    }
    return out;
}

}  // namespace PELQ
