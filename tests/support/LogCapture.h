#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "base/Log.h"

namespace test {

/// Collects the log for as long as it lives, and keeps it off the terminal.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    std::vector<std::string> Messages() const;
    std::vector<std::string> Messages(base::LogKind kind) const;
    std::vector<std::string> Errors() const { return Messages(base::LogKind::Error); }
    std::vector<std::string> Exceptions() const { return Messages(base::LogKind::Exception); }
    void Clear();

private:
    mutable std::mutex mutex_;
    std::vector<base::LogEntry> entries_;
    bool formerEcho_;
    base::LogListener listener_;
};

}  // namespace test
