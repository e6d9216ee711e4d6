#pragma once

#include <filesystem>
#include <string>

namespace engine {

/// Writes a crash report into a local folder when the process dies of a fatal signal or of an exception that nobody
/// caught: the application id, the time, the cause and the stack. Configured once at start-up.
class CrashReporter {
public:
    /// In debug mode every report is also written to standard error.
    static void SetDebugMode(bool on);
    /// Reports go into `folder`, made when the first report is written, as crash-<unix time>-<process>.txt.
    static void Init(const std::string& applicationId, const std::filesystem::path& folder);
    /// Catches fatal signals and uncaught exceptions from now on.
    static void EnableExceptionHandler();
};

}  // namespace engine
