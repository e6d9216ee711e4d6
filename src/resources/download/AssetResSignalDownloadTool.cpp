/*
 * Brings one file from a web address into the temporary folder in one of two ways, both reporting
 * through the same shared atomics. StartWWWDownload leaves a request that Tick polls, and the
 * whole body is written at once; StartBaseHttpDownLoad detaches a thread that asks for the length,
 * then extends the partial file chunk by chunk. Either way Begin runs first, since it resets the
 * times that Tick's time-out compares. Tick publishes the current time, and the poll or the thread
 * copies it back as its sign of life. Once the state is SUCESS, MoveCoverage can put the file into
 * the save folder.
 */
#include "resources/download/AssetResSignalDownloadTool.h"

#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "app/util/FileUtils.h"
#include "base/Clock.h"
#include "base/Log.h"
#include "resources/download/AssetResDownloadTool.h"
#include "resources/download/WebClient.h"

namespace PELQ {
namespace {

using State = AssetResSignalDownloadTool::DownLoadState;

/// Temporary files that a transfer thread is writing. An attempt whose predecessor still holds the file fails at once
/// and is tried again later, so that two threads never write one file.
class FilesInUse {
public:
    // The insertion reports false when the path is already present, so testing and taking are one
    // step under the lock.
    bool TryTake(const std::string& path) {
        const std::lock_guard lock(mutex_);
        return paths_.insert(path).second;
    }
    void Give(const std::string& path) {
        const std::lock_guard lock(mutex_);
        paths_.erase(path);
    }

private:
    std::mutex mutex_;
    std::set<std::string> paths_;
};

// The object is allocated once and not destroyed at exit, because a detached thread may still call
// Give while other statics are being torn down.
FilesInUse& InUse() {
    static auto* const files = new FilesInUse;
    return *files;
}

}  // namespace

std::string EncodeUrlPath(std::string_view path) {
    std::string encoded;
    for (const char c : path) {
        // A plain char may be signed, so bytes above 0x7F go through unsigned char to be formatted
        // as two hex digits: a space gives "%20", and UTF-8 "é" gives "%C3%A9". "%" itself becomes
        // "%25", so a path must be encoded only once.
        const auto byte = static_cast<unsigned char>(c);
        const bool keep = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                          (byte >= '0' && byte <= '9') || c == '-' || c == '.' || c == '_' || c == '~' || c == '/';
        if (keep) {
            encoded.push_back(c);
        } else {
            fmt::format_to(std::back_inserter(encoded), "%{:02X}", byte);
        }
    }
    return encoded;
}

// The folders are copied here, so the owner needs its paths set before it creates a transfer.
AssetResSignalDownloadTool::AssetResSignalDownloadTool(AssetResDownloadTool& owner, AssetCell cell, WebClient& web,
                                                       base::Clock& clock)
    : localTmpSavePath_(owner.localTmpSavePath()),
      localSavePath_(owner.localSavePath()),
      ac_(std::move(cell)),
      web_(web),
      clock_(clock) {}

AssetResSignalDownloadTool::~AssetResSignalDownloadTool() {
    shared_->requestDownLoad = false;
}

// The file is named by its hash, not its path, so cells with equal hashes share one temporary
// file.
std::string AssetResSignalDownloadTool::TmpPath() const {
    return localTmpSavePath_ + "/" + ac_.hashCode;
}

std::string AssetResSignalDownloadTool::SavePath() const {
    return localSavePath_ + "/" + ac_.hashCode;
}

void AssetResSignalDownloadTool::Begin(const char* mode, const std::string& webUrl) {
    base::LogInfo(std::string(mode) + webUrl);
    shared_->requestDownLoad = true;
    shared_->state = State::DOWNLOADING;
    // Both times start equal. Were threadRunTickTime left at 0, the first Tick on a clock past 30
    // seconds would report a time-out.
    const double now = clock_.Seconds();
    shared_->unscaledTime = now;
    shared_->threadRunTickTime = now;
}

void AssetResSignalDownloadTool::StartWWWDownload(const std::string& webUrl, bool expectExactSize) {
    Begin("StartWWWDownload:", webUrl);
    expectExactSize_ = expectExactSize;
    polls_ = 0;
    request_ = web_.Get(webUrl);
    nextPoll_ = clock_.Seconds() + kPollSeconds;
}

void AssetResSignalDownloadTool::Tick() {
    const double now = clock_.Seconds();
    shared_->unscaledTime = now;
    if (now - shared_->threadRunTickTime > kHeartbeatSeconds) {
        base::LogError("Tick下载超时：" + ac_.path + " saveFileName:" + ac_.hashCode);
        // The old state must be tested before FAILED overwrites it, or a running thread would not
        // be told to stop.
        if (shared_->state == State::DOWNLOADING) shared_->requestDownLoad = false;
        shared_->state = State::FAILED;
        request_.reset();
        return;
    }
    while (request_ && now >= nextPoll_) Poll();
}

void AssetResSignalDownloadTool::Poll() {
    shared_->threadRunTickTime = shared_->unscaledTime.load();
    if (!request_->Done()) {
        shared_->loadedSize = request_->BytesReceived();
        ++polls_;
        // Average bytes per half second, doubled to bytes per second: 1,000,000 bytes after 4
        // polls give 500,000. polls_ was just raised, so the divisor is at least 1.
        shared_->speed = static_cast<float>(shared_->loadedSize / polls_ * 2);
        nextPoll_ += kPollSeconds;
        return;
    }
    // Emptying request_ ends the loop in Tick and frees the request on every return below.
    const auto request = std::move(request_);
    if (request->Error()) {
        base::LogError("下载超时：" + ac_.path + " saveFileName:" + ac_.hashCode + " " + *request->Error());
        shared_->state = State::FAILED;
        return;
    }
    const std::string& body = request->Body();
    if (expectExactSize_ && static_cast<std::int64_t>(body.size()) != ac_.size) {
        base::LogError(
            fmt::format("file lengh error！{} fileLength={} totalLength={}", ac_.hashCode, body.size(), ac_.size));
        shared_->state = State::FAILED;
        return;
    }
    try {
        FileUtils::WriteAllBytes(TmpPath(), body);
    } catch (const std::exception& error) {
        base::LogError(ac_.path + " saveFileName:" + ac_.hashCode + "下载中断，收到错误信息：" + error.what());
        shared_->state = State::FAILED;
        return;
    }
    shared_->loadedSize = static_cast<std::int64_t>(body.size());
    base::LogInfo("加入移动列表：" + ac_.path + " saveFileName:" + ac_.hashCode);
    shared_->state = State::SUCESS;
}

// An exception and an absent answer both become -1, the one value that RunThread tests for.
std::int64_t AssetResSignalDownloadTool::GetLength(WebClient& web, const std::string& fileUrl) {
    try {
        const auto length = web.Head(fileUrl, kTimeoutMillis);
        if (!length) {
            base::LogError("res is null! _fileUrl=" + fileUrl);
            return -1;
        }
        return *length;
    } catch (const std::exception& error) {
        base::LogError("连接错误！ _fileUrl=" + fileUrl + " e:" + error.what());
        return -1;
    }
}

void AssetResSignalDownloadTool::StartBaseHttpDownLoad(const std::string& webUrl) {
    Begin("StartBaseHttpDownLoad:", webUrl);
    // The thread gets copies and its own share of Shared, so this object may be destroyed first.
    // The web client is passed by reference and must outlive the thread.
    std::thread(RunThread, shared_, std::ref(web_), ac_, webUrl, localTmpSavePath_).detach();
}

void AssetResSignalDownloadTool::RunThread(std::shared_ptr<Shared> shared, WebClient& web, AssetCell ac,
                                           std::string webUrl, std::string tmpFolder) {
    // The thread does not read the clock; it echoes the time last published by Tick, so both sides
    // compare values from one source.
    const auto heartbeat = [&] { shared->threadRunTickTime = shared->unscaledTime.load(); };
    const std::string tmpPath = tmpFolder + "/" + ac.hashCode;
    const auto finish = [&](State state) {
        shared->state = state;
        shared->threadDone = true;
    };

    heartbeat();
    const std::int64_t totalLength = GetLength(web, webUrl);
    if (totalLength == -1) {
        base::LogError("get file error！" + ac.hashCode);
        return finish(State::FAILED);
    }
    // Once the path is taken, every way out must give it back, or later attempts at this file
    // would be refused.
    if (!InUse().TryTake(tmpPath)) {
        base::LogError("an earlier attempt is still writing " + tmpPath);
        return finish(State::FAILED);
    }
    std::int64_t fileLength = 0;
    try {
        FileUtils::CreateDir(tmpFolder);
        // Reading the size throws if the file does not exist, so creation comes first.
        FileUtils::CreateFile(tmpPath);
        fileLength = static_cast<std::int64_t>(std::filesystem::file_size(tmpPath));
    } catch (const std::exception& error) {
        InUse().Give(tmpPath);
        base::LogError(ac.path + " saveFileName:" + ac.hashCode + "下载中断，收到错误信息：" + error.what());
        return finish(State::FAILED);
    }

    // With a total of 1000, a file of 400 bytes is continued from byte 400, one of 1000 needs no
    // request, and one of 1200 is deleted further down.
    if (fileLength < totalLength) {
        base::LogInfo(
            fmt::format("开始下载资源,ac.path ={} ac.size:{} saveFileName:{} toPath={}    webUrl={} "
                        "totalLength={}    fileLength={}",
                        ac.path, ac.size, ac.hashCode, tmpPath, webUrl, totalLength, fileLength));
        try {
            const auto response = web.GetRange(webUrl, fileLength, kTimeoutMillis);
            // Status 206 means the server honoured the range. Otherwise the body begins at byte 0,
            // and appending it to the partial file would corrupt it, so the count restarts.
            if (response->Status() != 206 && fileLength > 0) {
                fileLength = 0;
                base::LogError("server not support partialcontent");
            }
            // Opening for both reading and writing keeps the existing bytes; opening for output
            // alone would truncate them.
            std::fstream file(tmpPath, std::ios::binary | std::ios::in | std::ios::out);
            if (fileLength == 0) file = std::fstream(tmpPath, std::ios::binary | std::ios::out | std::ios::trunc);
            if (!file) throw std::runtime_error("the temporary file cannot be opened");
            heartbeat();
            file.seekp(fileLength);
            std::vector<char> buffer(kChunkBytes);
            std::size_t read = response->Read(buffer);
            float lastLength = static_cast<float>(fileLength);
            double lastChange = shared->unscaledTime;
            std::int64_t chunks = 0;
            // Cancellation is noticed between chunks. What has been written stays on disk for a
            // later attempt to continue.
            while (read > 0 && shared->requestDownLoad) {
                heartbeat();
                file.write(buffer.data(), static_cast<std::streamsize>(read));
                if (!file) throw std::runtime_error("the temporary file cannot be written");
                fileLength += static_cast<std::int64_t>(read);
                shared->loadedSize += static_cast<std::int64_t>(read);
                const auto asFloat = static_cast<float>(fileLength);
                if (asFloat == lastLength && shared->unscaledTime - lastChange > kHeartbeatSeconds) {
                    base::LogError("下载超时：" + ac.path + " saveFileName:" + ac.hashCode);
                    shared->state = State::TIMEOUT;
                    break;
                }
                if (asFloat != lastLength) {
                    lastLength = asFloat;
                    lastChange = shared->unscaledTime;
                }
                ++chunks;
                // The 20 ms pause allows about 50 chunks a second, so the average chunk is
                // multiplied by 50: 10 chunks of 65536 bytes give 3,276,800. Time spent reading is
                // not counted.
                shared->speed = static_cast<float>(shared->loadedSize / chunks * 50);
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                read = response->Read(buffer);
            }
            file.flush();
            base::LogInfo(fmt::format("download over fileLength={} totalLength={}", fileLength, totalLength));
        } catch (const std::exception& error) {
            base::LogError(ac.path + " saveFileName:" + ac.hashCode + "下载中断，收到错误信息：" + error.what());
            shared->state = State::FAILED;
        }
    }

    // The stream went out of scope with the try block, so the file is closed before another
    // attempt can take it.
    InUse().Give(tmpPath);
    if (!shared->requestDownLoad) {
        base::LogError("cancle downlaod:" + ac.path + " saveFileName:" + ac.hashCode);
        return finish(State::FAILED);
    }
    if (fileLength == totalLength && totalLength >= 0) {
        base::LogInfo("加入移动列表：" + ac.path + " saveFileName:" + ac.hashCode);
        return finish(State::SUCESS);
    }
    // An oversized file cannot be continued, so it is removed and the next attempt starts from
    // nothing; a short one is kept.
    if (fileLength > totalLength) {
        std::error_code ignored;
        std::filesystem::remove(tmpPath, ignored);
        base::LogError(fmt::format("file lengh large delete！{} fileLength={} totalLength={}", ac.hashCode, fileLength,
                                   totalLength));
    }
    base::LogError(
        fmt::format("file lengh error！{} fileLength={} totalLength={}", ac.hashCode, fileLength, totalLength));
    finish(State::FAILED);
}

// The state is not checked here, so the caller must have seen SUCESS first.
void AssetResSignalDownloadTool::MoveCoverage() const {
    FileUtils::MoveCoverage(TmpPath(), SavePath());
}

void AssetResSignalDownloadTool::OnApplicationQuit() {
    if (shared_->state == State::DOWNLOADING) shared_->requestDownLoad = false;
    shared_->state = State::FAILED;
    request_.reset();
}

}  // namespace PELQ
