/*
 * Brings a local folder up to date with a remote manifest, one step per Tick. StartPreDownLoad
 * requests the manifest, and PollManifest leads to WAIT_REQUEST_DOWNLOAD when files are needed or
 * to SUCESS_DOWNLOAD when none are. While DOWNLOADING, a cell moves from preDownLoadList to
 * downLoadList, with a transfer in sigDownLoadList, and a failed one goes on to errorList for
 * another try. Once these lists of cells are empty, the next Tick saves the manifest and ends in
 * COMPLETE.
 */
#include "resources/download/AssetResDownloadTool.h"

#include <algorithm>
#include <filesystem>

#include "app/util/FileUtils.h"
#include "base/Log.h"
#include "base/PELQDebug.h"
#include "resources/download/WebClient.h"

namespace PELQ {
namespace {

std::vector<AssetResDownloadTool*>& Registry() {
    static std::vector<AssetResDownloadTool*> tools;
    return tools;
}

void RemoveCell(std::vector<AssetCell>& cells, const AssetCell& cell) {
    const auto found = std::find(cells.begin(), cells.end(), cell);
    if (found != cells.end()) cells.erase(found);
}

// An unreadable file gives -1, which matches no real size, so CheckIfDownload treats it as
// incomplete. The error-code overload keeps such a file from throwing.
std::int64_t LengthOf(const std::string& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    return error ? -1 : static_cast<std::int64_t>(size);
}

}  // namespace

AssetResDownloadTool::AssetResDownloadTool(WebClient& web, base::Clock& clock) : web_(web), clock_(clock) {}

AssetResDownloadTool::~AssetResDownloadTool() {
    // The registry holds bare pointers, so a tool must leave it when it dies. For a tool that was
    // never registered this does nothing.
    std::erase(Registry(), this);
}

AssetResDownloadTool& AssetResDownloadTool::Init(std::string localSavePath, std::string localTmpSavePath,
                                                 std::string remoteServerPath, std::string assetFileToolName,
                                                 std::string remoteCdnPath, AssetFileToolUtil& util) {
    localSavePath_ = std::move(localSavePath);
    localTmpSavePath_ = std::move(localTmpSavePath);
    this->remoteServerPath = std::move(remoteServerPath);
    this->assetFileToolName = std::move(assetFileToolName);
    this->remoteCdnPath = std::move(remoteCdnPath);
    // Only the address is kept, so util must outlive its use by this tool.
    afToolManager = &util;
    downLoadState_ = DownLoadState::NONE;
    PELQDebug::LogWarning("this.localSavePath = " + localSavePath_ + "\n\t\tthis.localTmpSavePath = " +
                          localTmpSavePath_ + "\n\t\tthis.remoteServerPath = " + this->remoteServerPath +
                          "\n\t\tthis.assetFileToolName =" + this->assetFileToolName +
                          "\n\t\tthis.remoteCdnPath = " + this->remoteCdnPath);
    return *this;
}

void AssetResDownloadTool::StartPreDownLoad() {
    downLoadState_ = DownLoadState::PREDOWNLOADING;
    manifestRequest_ = web_.Get(remoteServerPath + "?fileName=" + EncodeUrlPath(assetFileToolName));
}

void AssetResDownloadTool::PollManifest() {
    if (!manifestRequest_ || !manifestRequest_->Done()) return;
    const auto request = std::move(manifestRequest_);
    PELQDebug::LogWarning("over");
    if (const auto error = request->Error()) {
        downLoadState_ = DownLoadState::PREERROR;
        base::LogError("download file error:" + remoteServerPath + "/" + assetFileToolName + "   " + *error);
        return;
    }
    remoteAssetFileTool = AssetFileTool::LoadFromString(request->Body());
    if (CheckNeedUpdateAsset()) {
        totalDownloadCount = static_cast<int>(preDownLoadList.size());
        for (const auto& cell : preDownLoadList) totalSize += cell.size;
        downLoadState_ = DownLoadState::WAIT_REQUEST_DOWNLOAD;
    } else {
        // Even with nothing to fetch, the next Tick passes through SuccessHandler and saves the
        // new manifest.
        downLoadState_ = DownLoadState::SUCESS_DOWNLOAD;
    }
}

// True means that the cell must be fetched. False with needMove unset means that the saved file is
// complete; false with needMove set means that a complete file waits in the temporary folder.
// Complete means here that the length equals cell.size. A file of another length is deleted,
// though the method is const: 900 bytes of a 1000-byte cell in the temporary folder are dropped
// and the cell is fetched.
bool AssetResDownloadTool::CheckIfDownload(const AssetCell& cell, bool& needMove) const {
    needMove = false;
    const std::string saved = localSavePath_ + "/" + cell.hashCode;
    if (FileUtils::Exists(saved)) {
        if (LengthOf(saved) == cell.size) return false;
        FileUtils::DeleteFile(saved);
    }
    const std::string tmp = localTmpSavePath_ + "/" + cell.hashCode;
    if (!FileUtils::Exists(tmp)) return true;
    if (LengthOf(tmp) == cell.size) {
        needMove = true;
        return false;
    }
    FileUtils::DeleteFile(tmp);
    return true;
}

void AssetResDownloadTool::Tick() {
    if (downLoadState_ == DownLoadState::SUCESS_DOWNLOAD) {
        SuccessHandler();
        return;
    }
    if (downLoadState_ == DownLoadState::PREDOWNLOADING) {
        PollManifest();
        return;
    }
    if (downLoadState_ != DownLoadState::DOWNLOADING) return;
    // At most one transfer starts per Tick, so the number running builds up over several ticks
    // towards MAX_DOWNLOADING.
    if (downLoadList.size() < MAX_DOWNLOADING) DownloadPackage();

    // A transfer that is over leaves the list during the walk.
    std::vector<AssetResSignalDownloadTool*> walk;
    for (const auto& transfer : sigDownLoadList) walk.push_back(transfer.get());
    speed = 0;
    for (AssetResSignalDownloadTool* transfer : walk) {
        speed += transfer->speed();
        transfer->Tick();
        // This call may destroy the transfer, so its speed is read before and it must not be used
        // afterwards.
        CheckDownloadPackageOver(*transfer);
    }
    // The result is the mean per transfer, not the sum: transfers at 100 and 300 give 200.
    if (!walk.empty()) speed /= static_cast<float>(walk.size());
    // A cell in errorList keeps the state at DOWNLOADING, so the manifest is not saved while a
    // failed file is outstanding.
    if (preDownLoadList.empty() && downLoadList.empty() && errorList.empty()) {
        downLoadState_ = DownLoadState::SUCESS_DOWNLOAD;
    }
}

void AssetResDownloadTool::DownloadPackage() {
    // Failed cells wait until each fresh cell has been started, so one bad file does not hold up
    // the others.
    std::vector<AssetCell>& source = preDownLoadList.empty() ? errorList : preDownLoadList;
    if (source.empty()) return;
    // A copy is needed, because the erase on the next line would leave a reference on the wrong
    // cell or on none.
    const AssetCell cell = source.front();
    source.erase(source.begin());
    downLoadList.push_back(cell);
    sigDownLoadList.push_back(std::make_unique<AssetResSignalDownloadTool>(*this, cell, web_, clock_));
    StartOneModeDownload(*sigDownLoadList.back());
}

// Returns true when the transfer was over, and by then it has been destroyed. In any state but the
// three tested here, the lists and totals stay as they are.
bool AssetResDownloadTool::CheckDownloadPackageOver(AssetResSignalDownloadTool& transfer) {
    using State = AssetResSignalDownloadTool::DownLoadState;
    const State state = transfer.downloadState();
    if (state != State::SUCESS && state != State::FAILED && state != State::TIMEOUT) return false;
    const AssetCell cell = transfer.ac();
    if (state == State::SUCESS) {
        transfer.MoveCoverage();
        downloadedCount += 1;
        downloadedSize += cell.size;
    } else {
        errorList.push_back(cell);
    }
    RemoveCell(downLoadList, cell);
    std::erase_if(sigDownLoadList, [&](const auto& held) { return held.get() == &transfer; });
    return true;
}

void AssetResDownloadTool::StartOneModeDownload(AssetResSignalDownloadTool& transfer) {
    transfer.StartBaseHttpDownLoad(remoteCdnPath + "/" + EncodeUrlPath(transfer.ac().hashCode));
}

void AssetResDownloadTool::SuccessHandler() {
    // The manifest is written last, so a download that stops halfway leaves the local one as it
    // was and does not claim files that never arrived.
    if (remoteAssetFileTool) remoteAssetFileTool->SaveToFile(localSavePath_ + "/" + assetFileToolName);
    downLoadState_ = DownLoadState::COMPLETE;
}

// Finished cells count with their full size and running ones with what they have loaded: 300 bytes
// finished and 40 loaded give 340. The sum can fall when a transfer fails, since its part is
// dropped with it.
std::int64_t AssetResDownloadTool::GetDownloadedSize() const {
    std::int64_t size = downloadedSize;
    for (const auto& transfer : sigDownLoadList) size += transfer->loadedSize();
    return size;
}

std::string AssetResDownloadTool::GetCurrentDownloadFile() const {
    // The front transfer is the one that has been running longest, as new ones are added at the
    // back.
    return sigDownLoadList.empty() ? std::string() : sigDownLoadList.front()->ac().hashCode;
}

void AssetResDownloadTool::OnApplicationQuit() {
    for (const auto& transfer : sigDownLoadList) transfer->OnApplicationQuit();
}

void AssetResDownloadTool::AddPreLoadAssetDownLoadTool(AssetResDownloadTool& tool) {
    Registry().push_back(&tool);
}

bool AssetResDownloadTool::NeedDownLoadAsset() {
    // True while a registered tool exists, whatever its state, because entries leave only through
    // the destructor.
    return !Registry().empty();
}

}  // namespace PELQ
