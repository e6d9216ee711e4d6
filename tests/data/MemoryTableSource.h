#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/DictFileWriter.h"
#include "data/TableFileSource.h"

namespace PELQ::test {

/// Table files held in memory by path, packed with the default key unless told otherwise. Remembers what was read.
class MemoryTableSource final : public TableFileSource {
public:
    void Put(std::string_view filePath, std::string_view text, int key = kDefaultTableScrambleKey) {
        files_[std::string(filePath)] = DictFileWriter::Pack(text, key);
    }
    void PutBytes(std::string_view filePath, std::string bytes) { files_[std::string(filePath)] = std::move(bytes); }

    std::optional<std::string> ReadTableFile(std::string_view filePath) override {
        reads.emplace_back(filePath);
        const auto found = files_.find(std::string(filePath));
        if (found == files_.end()) return std::nullopt;
        return found->second;
    }

    std::vector<std::string> reads;

private:
    std::map<std::string, std::string> files_;
};

}  // namespace PELQ::test
