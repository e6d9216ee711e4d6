#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace base {

enum class LogKind { Error = 0, Assertion = 1, Warning = 2, Info = 3, Exception = 4 };

struct LogEntry {
    LogKind kind;
    std::string message;
    /// For an exception, where it was caught; empty otherwise.
    std::string trace;
};

/// Each of these writes one entry to standard error and hands it to the listeners. They are safe on any thread.
void LogInfo(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);
void LogException(std::string_view message, std::string_view trace);

/// Turns the writing to standard error on or off and returns the former setting. Listeners hear everything regardless.
bool SetLogEcho(bool enabled);

/// Hears every log entry for as long as it lives, on the thread that wrote the entry and never on two at once.
class LogListener {
public:
    explicit LogListener(std::function<void(const LogEntry&)> handler);
    ~LogListener();
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;

private:
    std::uint64_t id_;
};

}  // namespace base
