/*
 * Sets up a download tool for each of three kinds and supplies the steps in which they differ from
 * the base class. CheckNeedUpdateAsset turns a manifest comparison into preDownLoadList,
 * StartOneModeDownload picks the address for each attempt, and SuccessHandler passes the manifest
 * on. VersionTool needs its url and configuration before ForLogin runs, because the addresses are
 * built there.
 */
#include "resources/download/DynamicResDownload.h"

#include <algorithm>

#include "app/util/FileUtils.h"
#include "base/Log.h"
#include "base/PELQDebug.h"
#include "resources/download/VersionTool.h"
#include "resources/download/WebClient.h"
#include "resources/manifest/AssetFileToolUtil.h"
#include "resources/manifest/PathTool.h"

namespace PELQ {

std::vector<std::unique_ptr<DynamicResDownload>> DynamicResDownload::ForLogin(WebClient& web, base::Clock& clock) {
    auto& kinds = AssetFileToolUtilManager::Instance();
    const std::string cdn = VersionTool::cdnDownloadUrl();
    const struct {
        const char* folder;
        std::string save;
        std::string tmp;
        AssetFileToolUtil& util;
    } setups[] = {
        {"txt", PathTool::TxtSavePath(), PathTool::TxtTmpSavePath(), kinds.txt},
        {"texture", PathTool::TextureSavePath(), PathTool::TextureTmpSavePath(), kinds.texture},
        {"atlas", PathTool::AtlasSavePath(), PathTool::AtlasTmpSavePath(), kinds.atlas},
    };
    std::vector<std::unique_ptr<DynamicResDownload>> tools;
    for (const auto& setup : setups) {
        const std::string folder = std::string("download/") + setup.folder;
        auto tool = std::make_unique<DynamicResDownload>(web, clock);
        // The server path ends in "/" because "?fileName=" follows it, while the delivery path has
        // no final slash because StartOneModeDownload adds one. An empty root stays empty, which
        // sends every attempt to the server.
        tool->Init(setup.save, setup.tmp, VersionTool::url + folder + "/", "md5.txt", cdn.empty() ? "" : cdn + folder,
                   setup.util);
        tools.push_back(std::move(tool));
    }
    return tools;
}

bool DynamicResDownload::CheckNeedUpdateAsset() {
    if (!remoteAssetFileTool) {
        base::LogError("remote txt config null");
        return false;
    }
    std::vector<AssetCell> unnecessary, lack, unCorrect;
    AssetFileTool::Compare(afToolManager->innerSettingTxtAssetFileTool.get(), *remoteAssetFileTool, unnecessary, lack,
                           unCorrect);
    lack.insert(lack.end(), unCorrect.begin(), unCorrect.end());
    for (const auto& cell : lack) {
        bool needMove = false;
        // A cell has three outcomes: it is queued, its complete temporary file is moved into place
        // at once, or, with both answers false, nothing is done.
        if (CheckIfDownload(cell, needMove)) {
            // Keeps a cell that is already listed from being queued twice.
            if (std::find(preDownLoadList.begin(), preDownLoadList.end(), cell) == preDownLoadList.end()) {
                preDownLoadList.push_back(cell);
            }
            PELQDebug::LogWarning("数据包需要更新的的bundle数据为:" + cell.path + " saveFileName:" + cell.hashCode);
        } else if (needMove) {
            FileUtils::MoveCoverage(localTmpSavePath_ + "/" + cell.hashCode, localSavePath_ + "/" + cell.hashCode);
        }
    }
    if (preDownLoadList.empty()) PELQDebug::LogWarning("不需要更新资源" + localSavePath_);
    return !preDownLoadList.empty();
}

void DynamicResDownload::StartOneModeDownload(AssetResSignalDownloadTool& transfer) {
    const AssetCell& cell = transfer.ac();
    // A new map entry starts at 0, so the first attempt counts as 1 and may use the delivery
    // address; the second counts as 2 and goes to the server. Cells with equal hashes share the
    // count.
    const int attempts = ++fileLoadCount[cell.hashCode];
    if (attempts > 1 || remoteCdnPath.empty()) {
        transfer.StartWWWDownload(remoteServerPath + "?fileName=" + EncodeUrlPath(cell.path));
    } else {
        // A short or long body from the content-delivery address fails, so that the next attempt asks the server.
        transfer.StartWWWDownload(remoteCdnPath + "/" + EncodeUrlPath(cell.path), true);
    }
}

// Without a manifest the state still becomes COMPLETE, and the kind's setting is left as it was.
void DynamicResDownload::SuccessHandler() {
    downLoadState_ = DownLoadState::COMPLETE;
    if (remoteAssetFileTool) afToolManager->SetRemoteSetting(remoteAssetFileTool);
}

}  // namespace PELQ
