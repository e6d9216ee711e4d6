// Table files, into every table of the registry: the first byte picks the table; the rest is taken once as the
// stored bytes and once as the text that a packed file would hold.
#include "data/DictDataManager.h"
#include "data/DictFileWriter.h"
#include "data/TableLoadError.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    if (text.empty()) return 0;
    const auto table = static_cast<std::size_t>(data[0]) % PELQ::DictDataManager::kTableCount;
    for (const bool packed : {false, true}) {
        PELQ::DictDataManager tables;
        try {
            const std::string_view rest = text.substr(1);
            tables.Tables()[table]->LoadBytes(packed ? PELQ::DictFileWriter::Pack(rest) : std::string(rest), nullptr);
        } catch (const PELQ::TableLoadError&) {
        }
    }
    return 0;
}
