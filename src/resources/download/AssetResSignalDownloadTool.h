#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "resources/manifest/AssetFileTool.h"

namespace base {
class Clock;
}

namespace PELQ {

class AssetResDownloadTool;
class WebClient;
class WebDownload;

/// Fetches one file of an update manifest, in one attempt, into its owner's temporary folder, and moves it into the
/// save folder when asked. Either it polls a web request from the main thread, or it runs a background thread that
/// resumes a partial file by byte range. A heartbeat tells the owner's tick whether the transfer is still alive.
class AssetResSignalDownloadTool {
public:
    enum class DownLoadState : std::int32_t { NONE = 0, DOWNLOADING = 1, SUCESS = 2, FAILED = 3, TIMEOUT = 4 };

    static constexpr double kHeartbeatSeconds = 30;
    static constexpr double kPollSeconds = 0.5;
    static constexpr int kTimeoutMillis = 5000;
    static constexpr std::size_t kChunkBytes = 65536;

    AssetResSignalDownloadTool(AssetResDownloadTool& owner, AssetCell cell, WebClient& web, base::Clock& clock);
    /// A running thread is left to finish on its own; it notices the cancellation at its next chunk.
    ~AssetResSignalDownloadTool();
    AssetResSignalDownloadTool(const AssetResSignalDownloadTool&) = delete;
    AssetResSignalDownloadTool& operator=(const AssetResSignalDownloadTool&) = delete;

    /// Polls a web request every half second. With `expectExactSize` a body of another length than the manifest's
    /// fails the attempt instead of being kept.
    void StartWWWDownload(const std::string& webUrl, bool expectExactSize = false);
    /// Resumes the temporary file from a thread of its own.
    void StartBaseHttpDownLoad(const std::string& webUrl);

    /// Main thread, once per owner tick.
    void Tick();
    void MoveCoverage() const;
    void OnApplicationQuit();

    /// The content length from a HEAD request, or -1.
    static std::int64_t GetLength(WebClient& web, const std::string& fileUrl);

    DownLoadState downloadState() const { return shared_->state.load(); }
    void SetDownloadState(DownLoadState state) { shared_->state = state; }
    std::int64_t loadedSize() const { return shared_->loadedSize.load(); }
    float speed() const { return shared_->speed.load(); }
    const AssetCell& ac() const { return ac_; }

private:
    /// What the main thread and a transfer thread share; it lives as long as either of them.
    struct Shared {
        std::atomic<std::int64_t> loadedSize{0};
        std::atomic<float> speed{0};
        std::atomic<double> unscaledTime{0};
        std::atomic<double> threadRunTickTime{0};
        std::atomic<DownLoadState> state{DownLoadState::NONE};
        std::atomic<bool> requestDownLoad{false};
        std::atomic<bool> threadDone{false};
    };

    void Begin(const char* mode, const std::string& webUrl);
    void Poll();
    static void RunThread(std::shared_ptr<Shared> shared, WebClient& web, AssetCell cell, std::string webUrl,
                          std::string tmpFolder);
    std::string TmpPath() const;
    std::string SavePath() const;

    std::string localTmpSavePath_;
    std::string localSavePath_;
    AssetCell ac_;
    WebClient& web_;
    base::Clock& clock_;
    std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
    std::unique_ptr<WebDownload> request_;
    bool expectExactSize_ = false;
    double nextPoll_ = 0;
    int polls_ = 0;
};

}  // namespace PELQ
