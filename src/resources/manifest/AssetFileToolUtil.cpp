/*
 * Decides whether a replaceable file is read from its built-in copy or its downloaded one, by
 * comparing the hashes in the two manifests. The built-in copy is the answer whenever either
 * manifest is absent.
 */
#include "resources/manifest/AssetFileToolUtil.h"

#include "base/Log.h"
#include "engine/assets/AssetStore.h"

namespace PELQ {

void AssetFileToolUtil::InitInnerSetting(const engine::AssetStore& store, std::string_view md5Path) {
    const auto text = store.Text(md5Path);
    // Also replaces an earlier manifest, with nullptr if the text is missing or does not parse.
    innerSettingTxtAssetFileTool = text ? AssetFileTool::LoadFromString(*text) : nullptr;
}

std::string AssetFileToolUtil::GetRealSettingTxtMd5FileName(std::string_view settingTxtName,
                                                            bool& useInnerSettingTxt) const {
    useInnerSettingTxt = true;
    const std::string name(settingTxtName);
    if (!innerSettingTxtAssetFileTool) return name;
    const AssetCell* inner = innerSettingTxtAssetFileTool->GetAssetByName(name);
    if (!remoteSettingTxtAssetFileTool) return name;
    const AssetCell* remote = remoteSettingTxtAssetFileTool->GetAssetByName(name);
    if (remote) {
        // With hash "a1" built in and "b2" remote, "b2" is returned as the file name; equal hashes
        // keep the built-in copy.
        if (!inner || inner->hashCode != remote->hashCode) {
            useInnerSettingTxt = false;
            return remote->hashCode;
        }
        return name;
    }
    // A name known only to the built-in manifest is normal; one in neither is logged, yet still
    // answered as built-in.
    if (!inner) base::LogError("不可能远程和本地都没有本表:" + name);
    return name;
}

AssetFileToolUtilManager& AssetFileToolUtilManager::Instance() {
    static AssetFileToolUtilManager instance;
    return instance;
}

}  // namespace PELQ
