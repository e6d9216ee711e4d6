/*
 * Either lists the registry's tables or packs one source, working on the single registry that main
 * builds. For packing, the source's file name selects the table, the header is compared with that
 * table's columns, and the text is packed in memory and loaded while a listener gathers logged
 * errors. The output is written only after all of this passes, so a failed check leaves an earlier
 * output file untouched.
 */
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "base/CommandLine.h"
#include "base/Files.h"
#include "base/Log.h"
#include "data/DictDataManager.h"
#include "data/DictFileWriter.h"
#include "data/TableLoadError.h"

// Packs one readable table source (content/tables/dict_*.tsv) into the data table file that the game ships. The source
// is checked on the way: its header must name every column of its table, and its rows must load through the table's
// own parser without an error line, so that a broken table stops the build instead of the game.

namespace {

namespace fs = std::filesystem;

const PELQ::TableBase* TableOfFile(const PELQ::DictDataManager& registry, const std::string& fileName) {
    for (const PELQ::TableBase* table : registry.Tables()) {
        if (table->GetFileName() == fileName) return table;
    }
    return nullptr;
}

// Cuts the first line at its tabs, leaving out a trailing carriage return. Empty cells are kept as
// empty names, so "a", tab, tab, "b" gives three, and an empty text gives one empty name.
std::vector<std::string> SplitHeader(const std::string& text) {
    const std::string line = text.substr(0, text.find_first_of("\r\n"));
    std::vector<std::string> names;
    std::size_t start = 0;
    while (true) {
        const std::size_t tab = line.find('\t', start);
        names.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos) return names;
        start = tab + 1;
    }
}

int Describe(const PELQ::DictDataManager& registry) {
    for (const PELQ::TableBase* table : registry.Tables()) {
        std::string line = table->GetFileName();
        for (const PELQ::ColumnInfo& column : table->Columns())
            line += fmt::format("\t{}:{}", column.name, column.type);
        std::puts(line.c_str());
    }
    return 0;
}

int Pack(PELQ::DictDataManager& registry, const fs::path& source, const fs::path& output) {
    // The table is found by name alone: dict_item.tsv looks for the table that reads
    // dict_item.txt, whatever folder it lies in.
    const std::string fileName = source.stem().string() + ".txt";
    const PELQ::TableBase* found = TableOfFile(registry, fileName);
    if (!found) throw std::runtime_error(fmt::format("{}: no table reads the file {}", source.string(), fileName));
    // The registry lists its tables as const, but loading needs a mutable one.
    auto* table = const_cast<PELQ::TableBase*>(found);
    const std::optional<std::string> text = base::ReadFile(source);
    if (!text) throw std::runtime_error(source.string() + ": cannot be read");

    const std::vector<std::string> header = SplitHeader(*text);
    // Checks one direction only: column order is free, and extra header names pass this check.
    for (const PELQ::ColumnInfo& column : table->Columns()) {
        if (std::find(header.begin(), header.end(), column.name) == header.end()) {
            throw std::runtime_error(fmt::format("{}:1: the header lacks the column \"{}\" of {}", source.string(),
                                                 column.name, table->ClassName()));
        }
    }

    // Declared outside the block below because the listener writes to it by reference and must be
    // gone before it does. The block also ends the listening before the errors are read.
    std::vector<std::string> errors;
    base::SetLogEcho(false);
    {
        const base::LogListener listener([&errors](const base::LogEntry& entry) {
            if (entry.kind == base::LogKind::Error) errors.push_back(entry.message);
        });
        try {
            // Loads the packed form rather than the readable text, so the table's own reading of
            // packed bytes is tried too. Faults can surface in two ways, as an exception or as
            // logged errors, and both end in a throw.
            table->LoadBytes(PELQ::DictFileWriter::Pack(*text), nullptr);
        } catch (const PELQ::TableLoadError& error) {
            throw std::runtime_error(fmt::format("{}: {}", source.string(), error.what()));
        }
    }
    if (!errors.empty()) {
        std::string message = source.string() + ": loading logs errors (cloudstair-lint gives their lines):";
        // All logged errors go into one message, so a single run shows them together.
        for (const std::string& error : errors) message += "\n  " + error;
        throw std::runtime_error(message);
    }
    fs::create_directories(output.parent_path());
    PELQ::DictFileWriter::Write(output, *text);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Packs a readable table source into the data table file that the game ships", "cloudstair-tablepack");
    bool describe = false;
    fs::path source;
    fs::path output;
    app.add_flag("--describe", describe, "print every table file with its columns and their types, and stop");
    app.add_option("source", source, "the table source, content/tables/dict_*.tsv");
    app.add_option("output", output, "the packed file, assets/Dict/dict_*.txt");
    return base::RunProgram(app, argc, argv, [&] {
        PELQ::DictDataManager registry;
        if (describe) return Describe(registry);
        // The two paths are not marked as required in the parser because --describe works without
        // them, so their presence is checked here.
        if (source.empty() || output.empty()) throw CLI::RequiredError("source and output");
        return Pack(registry, source, output);
    });
}
