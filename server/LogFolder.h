#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

namespace PELQ {

/// Folds the store's write-ahead log back into its file on a thread and a connection of its own. Left to the writer,
/// the fold runs inside the commit that crosses its threshold, and every request waiting behind that commit waits for
/// it too; here it runs beside the writer, which it never blocks.
class LogFolder {
public:
    /// How often the log is folded.
    static constexpr std::chrono::milliseconds period{100};

    explicit LogFolder(std::filesystem::path file);
    ~LogFolder();
    LogFolder(const LogFolder&) = delete;
    LogFolder& operator=(const LogFolder&) = delete;

private:
    void Run();

    std::filesystem::path file_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stop_ = false;
    std::thread thread_;
};

}  // namespace PELQ
