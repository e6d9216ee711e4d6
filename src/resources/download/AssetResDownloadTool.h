#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "resources/download/AssetResSignalDownloadTool.h"
#include "resources/manifest/AssetFileTool.h"

namespace base {
class Clock;
}

namespace PELQ {

class AssetFileToolUtil;
class WebClient;
class WebDownload;

/// Brings one kind of replaceable file up to date: fetches the kind's manifest, lists what must be fetched, waits for
/// its owner's go-ahead, then fetches the files at most five at a time, retrying failures without end. It has no loop
/// of its own: the owner calls `Tick` every frame and reads the state and the progress.
class AssetResDownloadTool {
public:
    enum class DownLoadState : std::int32_t {
        NONE = 0,
        PREERROR = 1,
        PREDOWNLOADING = 2,
        WAIT_REQUEST_DOWNLOAD = 3,
        DOWNLOADING = 4,
        SUCESS_DOWNLOAD = 5,
        COMPLETE = 6,
    };
    static constexpr std::size_t MAX_DOWNLOADING = 5;

    AssetResDownloadTool(WebClient& web, base::Clock& clock);
    virtual ~AssetResDownloadTool();
    AssetResDownloadTool(const AssetResDownloadTool&) = delete;
    AssetResDownloadTool& operator=(const AssetResDownloadTool&) = delete;

    AssetResDownloadTool& Init(std::string localSavePath, std::string localTmpSavePath, std::string remoteServerPath,
                               std::string assetFileToolName, std::string remoteCdnPath, AssetFileToolUtil& util);

    virtual void StartPreDownLoad();
    void RequestDownload() { downLoadState_ = DownLoadState::DOWNLOADING; }
    void Tick();

    DownLoadState downLoadState() const { return downLoadState_; }
    std::int64_t GetTotalSize() const { return totalSize; }
    std::int64_t GetDownloadedSize() const;
    std::string GetCurrentDownloadFile() const;
    float GetDownloadSpeed() const { return speed; }
    int DownloadedCount() const { return downloadedCount; }
    int TotalDownloadCount() const { return totalDownloadCount; }

    /// Whether the file must be fetched. A complete file in the temporary folder sets `needMove` instead; a file of
    /// the wrong length in either folder is deleted.
    bool CheckIfDownload(const AssetCell& cell, bool& needMove) const;

    void OnApplicationQuit();

    static void AddPreLoadAssetDownLoadTool(AssetResDownloadTool& tool);
    static bool NeedDownLoadAsset();

    const std::string& localSavePath() const { return localSavePath_; }
    const std::string& localTmpSavePath() const { return localTmpSavePath_; }

protected:
    /// Lists every file to fetch into `preDownLoadList`; says whether there is any.
    virtual bool CheckNeedUpdateAsset() { return false; }
    virtual void StartOneModeDownload(AssetResSignalDownloadTool& transfer);
    virtual void SuccessHandler();

    void PollManifest();
    void DownloadPackage();
    /// Whether the transfer is over; a finished one has been moved into place or queued for another attempt.
    bool CheckDownloadPackageOver(AssetResSignalDownloadTool& transfer);

    WebClient& web_;
    base::Clock& clock_;
    std::string localSavePath_;
    std::string localTmpSavePath_;
    std::string remoteServerPath;
    std::string remoteCdnPath;
    std::string assetFileToolName;
    AssetFileToolUtil* afToolManager = nullptr;
    std::shared_ptr<AssetFileTool> remoteAssetFileTool;
    std::vector<AssetCell> preDownLoadList;
    std::vector<AssetCell> errorList;
    std::vector<AssetCell> downLoadList;
    std::vector<std::unique_ptr<AssetResSignalDownloadTool>> sigDownLoadList;
    std::int64_t totalSize = 0;
    int totalDownloadCount = 0;
    std::int64_t downloadedSize = 0;
    int downloadedCount = 0;
    float speed = 0;
    DownLoadState downLoadState_ = DownLoadState::NONE;

private:
    std::unique_ptr<WebDownload> manifestRequest_;
};

}  // namespace PELQ
