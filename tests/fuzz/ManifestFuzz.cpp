// Update manifests as the download server sends them: read, compared with themselves, written and read again.
#include "resources/manifest/AssetFileTool.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    // These two calls run on every input, even one that LoadFromString rejects below. Their
    // results are dropped: it is enough that they return.
    PELQ::AssetFileTool::GetResVersionFromString(text);
    PELQ::AssetFileTool::GetAssetCellsFromString(text);
    const auto manifest = PELQ::AssetFileTool::LoadFromString(text);
    if (!manifest) return 0;
    std::vector<PELQ::AssetCell> unnecessary, lack, unCorrect;
    std::map<int, std::vector<PELQ::AssetCell>> levels;
    // The two calls share the output containers, so the second starts with whatever the first left
    // in them. Its null first argument stands for having no manifest to compare with.
    PELQ::AssetFileTool::Compare(manifest.get(), *manifest, unnecessary, lack, unCorrect, levels);
    PELQ::AssetFileTool::Compare(nullptr, *manifest, unnecessary, lack, unCorrect, levels);
    for (const auto& [path, cell] : manifest->Cells()) {
        PELQ::IsPlainFileName(cell.saveFileName());
        PELQ::AssetCell::GetAssetCellByStr(cell.ToString());
    }
    return 0;
}
