// How long loading all tables takes for a given number of rows in all, spread evenly over the 83 tables.

#include <map>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "base/Log.h"
#include "data/DictDataManager.h"
#include "data/DictFileWriter.h"

namespace PELQ {
namespace {

// Serves the packed tables from memory, so that no disk access enters the measured time. A path
// must match its key exactly; an unknown one yields nullopt.
class PackedTables final : public TableFileSource {
public:
    std::optional<std::string> ReadTableFile(std::string_view filePath) override {
        const auto found = files.find(std::string(filePath));
        if (found == files.end()) return std::nullopt;
        return found->second;
    }

    std::map<std::string, std::string> files;
};

// Values vary with the row: row 5 of a number list gives 5&&6&&7, and row 1234 of a double 234.25.
// The exact test for a list of strings must come before the prefix test, which would match it too.
std::string Cell(std::string_view type, int row, std::string_view column) {
    if (type == "string") return fmt::format("{}{}文字", column, row);
    if (type == "list of string") return fmt::format("a{}&&b{}&&c", row, row);
    if (type.starts_with("list of")) return fmt::format("{}&&{}&&7", row, row + 1);
    if (type == "double" || type == "float") return fmt::format("{}.25", row % 1000);
    return std::to_string(row);
}

PackedTables MakeTables(const DictDataManager& registry, int rowsInAll) {
    PackedTables packed;
    // Whole division drops the remainder: 100,000 rows over 83 tables give 1,204 each.
    const int rowsEach = rowsInAll / DictDataManager::kTableCount;
    for (const TableBase* table : registry.Tables()) {
        const auto columns = table->Columns();
        std::string text;
        for (const ColumnInfo& column : columns) text += (text.empty() ? "" : "\t") + std::string(column.name);
        text += '\n';
        for (int row = 1; row <= rowsEach; ++row) {
            std::string line;
            for (const ColumnInfo& column : columns) {
                // An empty line marks the first column, which works because Cell never returns an
                // empty text.
                line += (line.empty() ? "" : "\t") + Cell(column.type, row, column.name);
            }
            text += line + '\n';
        }
        // The prefix must equal the folder that LoadAllTables hands to Init.
        packed.files["Dict/" + table->GetFileName()] = DictFileWriter::Pack(text);
    }
    return packed;
}

void LoadAllTables(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    PackedTables tables = MakeTables(DictDataManager(), rows);
    for (auto _ : state) {
        // A new registry for each iteration makes every load start from unloaded tables.
        auto registry = std::make_unique<DictDataManager>();
        registry->Init("Dict", nullptr, tables);
        benchmark::DoNotOptimize(registry->IsDictDataInited());
        // Dropping the tables belongs to the next login, not to this load.
        state.PauseTiming();
        registry.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * rows);
}
// Processor time is taken for the whole process, so work on other threads would count as well.
BENCHMARK(LoadAllTables)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
}  // namespace PELQ
