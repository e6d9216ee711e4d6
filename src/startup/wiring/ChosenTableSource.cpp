#include "startup/wiring/ChosenTableSource.h"

#include "app/util/FileUtils.h"
#include "base/Log.h"
#include "resources/manifest/AssetFileToolUtil.h"
#include "resources/manifest/PathTool.h"

namespace PELQ {

std::optional<std::string> ChosenTableSource::ReadTableFile(std::string_view filePath) {
    const std::size_t slash = filePath.rfind('/');
    const std::string_view name = slash == std::string_view::npos ? filePath : filePath.substr(slash + 1);
    bool inner = true;
    const std::string chosen = AssetFileToolUtilManager::Instance().txt.GetRealSettingTxtMd5FileName(name, inner);
    if (!inner) {
        if (auto bytes = FileUtils::ReadBinary(PathTool::TxtSavePath() + chosen)) return bytes;
        base::LogError("downloaded file " + chosen + " of " + std::string(name) +
                       " is missing; the built-in copy is read");
    }
    return ResTools::ReadBytes(store_, filePath);
}

}  // namespace PELQ
