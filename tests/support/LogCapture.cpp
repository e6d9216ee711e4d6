/*
 * Keeps log entries in memory while the terminal echo is off. The listener and the readers share
 * one mutex, and Messages returns copies, so a result stays valid after Clear.
 */
#include "tests/support/LogCapture.h"

namespace test {

// The listener is the last member, so the mutex and the list exist before an entry can arrive and
// outlive the listener.
LogCapture::LogCapture()
    : formerEcho_(base::SetLogEcho(false)), listener_([this](const base::LogEntry& entry) {
          const std::lock_guard lock(mutex_);
          entries_.push_back(entry);
      }) {}

LogCapture::~LogCapture() {
    base::SetLogEcho(formerEcho_);
}

std::vector<std::string> LogCapture::Messages() const {
    const std::lock_guard lock(mutex_);
    std::vector<std::string> messages;
    for (const auto& entry : entries_) messages.push_back(entry.message);
    return messages;
}

std::vector<std::string> LogCapture::Messages(base::LogKind kind) const {
    const std::lock_guard lock(mutex_);
    std::vector<std::string> messages;
    for (const auto& entry : entries_) {
        if (entry.kind == kind) messages.push_back(entry.message);
    }
    return messages;
}

void LogCapture::Clear() {
    const std::lock_guard lock(mutex_);
    entries_.clear();
}

}  // namespace test
