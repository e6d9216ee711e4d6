/*
 * Rewrites files on disk by reading the whole text, building the new one in memory and writing it
 * back in one call. One function edits a settings file line by line; the other unpacks a shipped
 * table, changes one cell, packs it again and writes it out with manifests that match. The shipped
 * content is only read, so each publish starts from the shipped table and does not add to an
 * earlier one.
 */
#include "tools/drive/ServerFolder.h"

#include <stdexcept>
#include <vector>

#include <fmt/format.h>
#include <openssl/evp.h>

#include "base/Files.h"
#include "base/Numbers.h"
#include "base/Strings.h"
#include "data/DictFileReader.h"
#include "data/DictFileWriter.h"

namespace ServerFolder {
namespace {

std::string Joined(const std::vector<std::string>& cells) {
    std::string line;
    for (const std::string& cell : cells) line += (line.empty() ? "" : "\t") + cell;
    return line;
}

/// The digest that the manifests name a file by, in lower-case hexadecimal.
std::string Md5Hex(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_md5(), nullptr) != 1)
        throw std::runtime_error("no MD5 digest");
    std::string hex;
    for (unsigned int i = 0; i < size; ++i) hex += fmt::format("{:02x}", digest[i]);
    return hex;
}

}  // namespace

void WriteSetting(const std::filesystem::path& folder, const std::string& name, std::string_view value) {
    const std::string entry = name + " = " + std::string(value);
    const std::filesystem::path file = folder / "server.conf";
    const auto text = base::ReadFile(file);
    if (!text) throw std::runtime_error("the server has no settings file");
    std::string written;
    bool replaced = false;
    for (const std::string& line : base::Split(*text, "\n")) {
        const std::string_view trimmed = base::Trim(line);
        // The equals sign must follow the name directly or after blanks, so setting "port" leaves
        // a line "port_range = 5" alone: what remains there is "_range = 5".
        const bool same = trimmed.starts_with(name) && base::Trim(trimmed.substr(name.size())).starts_with("=");
        if (same && !replaced) {
            written += entry + "\n";
            replaced = true;
        } else if (!same) {
            written += line + "\n";
        }
    }
    if (!replaced) written += entry + "\n";
    base::WriteFileAtomically(file, written);
}

std::filesystem::path PublishTable(const std::filesystem::path& folder, std::string_view argument) {
    const auto parts = base::Split(argument, " ");
    if (parts.size() < 3) throw std::runtime_error("server publish takes TABLE KEY VALUE");
    const std::string table = parts[0];
    const std::string key = parts[1];
    // Cut from the argument rather than taken from the parts, so that a value may hold spaces: in
    // "Shop 12 a b" the offset is 4 + 2 + 2 = 8, which gives "a b".
    const std::string value(base::Trim(argument.substr(table.size() + key.size() + 2)));
    const std::filesystem::path packed = base::AssetFolder();
    const auto stored = base::ReadFile(packed / "Dict" / table);
    if (!stored) throw std::runtime_error("the content has no table " + table);

    // Unpacked with the scramble key of the shipped tables, changed in one cell and packed again.
    std::string text;
    bool changed = false;
    // The callback fills the text and the flag while the reader is constructed; both are used
    // right after it.
    PELQ::DictFileReader reader(table, *stored, [&](PELQ::DictFileReader& rows) {
        std::vector<std::string> header;
        for (const auto& [name, index] : rows.typeName2Index) {
            // Names come in the map's order, not by column, so the header grows to fit: index 3
            // arriving first makes four slots, and the others are filled later.
            if (static_cast<std::size_t>(index) >= header.size()) header.resize(static_cast<std::size_t>(index) + 1);
            header[static_cast<std::size_t>(index)] = name;
        }
        text = Joined(header) + "\n";
        while (auto cells = rows.ReadRow()) {
            // There is no break after a match: each row with this key is changed, and rows of a
            // single cell pass through as they are.
            if (cells->size() >= 2 && cells->front() == key) {
                (*cells)[1] = value;
                changed = true;
            }
            text += Joined(*cells) + "\n";
        }
    });
    // Thrown before the download folder is touched, so an unknown key leaves earlier downloads as
    // they were.
    if (!changed) throw std::runtime_error(table + " has no row " + key);
    const std::string bytes = PELQ::DictFileWriter::Pack(text);

    // The download folder offers the shipped manifests, with the changed table's line and a higher version.
    const std::filesystem::path download = folder / "download";
    for (const char* kind : {"Dict", "textures", "atlas"}) {
        std::filesystem::create_directories(download / kind);
        const auto manifest = base::ReadFile(packed / kind / "md5.txt");
        if (!manifest) throw std::runtime_error(std::string("the content has no manifest ") + kind + "/md5.txt");
        std::string written;
        int lineNumber = 0;
        for (const std::string& line : base::Split(*manifest, "\n")) {
            if (line.empty()) continue;
            const auto fields = base::Split(line, "\t");
            // The first line that is not empty holds the version, so 41 becomes 42. The other two
            // manifests keep theirs, as their files do not change.
            if (lineNumber++ == 0 && std::string_view(kind) == "Dict") {
                written += std::to_string(base::Parse<int>(line) + 1) + "\n";
            } else if (fields.size() == 4 && fields[0] == table && std::string_view(kind) == "Dict") {
                // Digest and size are those of the packed bytes, the same ones written to the
                // table file below, not of the plain text.
                written += fmt::format("{}\t{}\t{}\t0\n", table, Md5Hex(bytes), bytes.size());
            } else {
                written += line + "\n";
            }
        }
        base::WriteFileAtomically(download / kind / "md5.txt", written);
    }
    base::WriteFileAtomically(download / "Dict" / table, bytes);
    return download;
}

}  // namespace ServerFolder
