#include "startup/wiring/ChosenTableSource.h"

#include "app/util/FileUtils.h"
#include "base/Log.h"
#include "base/PELQDebug.h"
#include "resources/manifest/AssetFileToolUtil.h"
#include "resources/manifest/PathTool.h"

namespace PELQ {

std::optional<std::string> ChosenTableSource::ReadTableFile(std::string_view filePath) {
    const std::size_t slash = filePath.rfind('/');
    const std::string_view name = slash == std::string_view::npos ? filePath : filePath.substr(slash + 1);
    bool inner = true;
    const std::string chosen = AssetFileToolUtilManager::Instance().txt.GetRealSettingTxtMd5FileName(name, inner);
    if (!inner) {
        PELQDebug::LogWarning("use update file:" + std::string(name) + " save:" + chosen);
        const std::string saved = PathTool::TxtSavePath() + chosen;
        if (auto bytes = FileUtils::ReadBinary(saved)) return bytes;
        // The built-in copy is older than the manifest says, so the load ends. The update trusts any saved file of
        // the listed size and never hashes it again: the broken one goes, and the next login fetches it anew.
        FileUtils::DeleteFile(saved);
        base::LogError("downloaded file " + chosen + " of " + std::string(name) +
                       " cannot be read; it is dropped, to be fetched again at the next login");
        return std::nullopt;
    }
    return ResTools::ReadBytes(store_, filePath);
}

}  // namespace PELQ
