/*
 * Builds the stored bytes in memory, a plain prefix and then the text XORed with the key, and
 * hands them over as one write.
 */
#include "data/DictFileWriter.h"

#include <stdexcept>

#include "base/Files.h"
#include "data/DictFileReader.h"

namespace PELQ {

static_assert(DictFileWriter::kPrefix.size() == DictFileReader::kPrefixSize);

std::string DictFileWriter::Pack(std::string_view text, int key) {
    if (key < 0 || key > 255) throw std::invalid_argument("a table scramble key lies within 0 to 255");
    std::string bytes(kPrefix);
    bytes.reserve(kPrefix.size() + text.size());
    // XOR undoes itself, so the same key restores the text: with key 3, byte 65 becomes 66, and 66
    // becomes 65 again.
    for (const char c : text) bytes += static_cast<char>(static_cast<unsigned char>(c) ^ key);
    return bytes;
}

void DictFileWriter::Write(const std::filesystem::path& path, std::string_view text, int key) {
    base::WriteFileAtomically(path, Pack(text, key));
}

}  // namespace PELQ
