/*
 * Passes every entry through one function, which prints it to standard error while echo is on and
 * then calls the registered listeners in order of their ids. The echo flag, the id counter and the
 * listener table share one mutex. It is held for the whole of a write, so a listener's destructor
 * waits for a write running on another thread.
 */
#include "base/Log.h"

#include <cstdio>
#include <map>
#include <mutex>
#include <utility>

namespace base {
namespace {

struct LogState {
    std::recursive_mutex mutex;  // A listener may log.
    std::map<std::uint64_t, std::function<void(const LogEntry&)>> listeners;
    std::uint64_t nextId = 0;
    bool echo = true;
};

LogState& State() {
    // Never destroyed, because the destructors of other statics may still log.
    static auto* const state = new LogState;
    return *state;
}

const char* Label(LogKind kind) {
    switch (kind) {
        case LogKind::Error: return "error";
        case LogKind::Assertion: return "assertion";
        case LogKind::Warning: return "warning";
        case LogKind::Exception: return "exception";
        case LogKind::Info: break;
    }
    return "info";
}

void Write(LogKind kind, std::string_view message, std::string_view trace = {}) {
    const LogEntry entry{kind, std::string(message), std::string(trace)};
    LogState& state = State();
    const std::lock_guard lock(state.mutex);
    if (state.echo) {
        std::fprintf(stderr, "[%s] %s%s%s\n", Label(kind), entry.message.c_str(), trace.empty() ? "" : "\n    ",
                     entry.trace.c_str());
    }
    // Walked by id, since a listener may add or remove listeners.
    for (auto next = state.listeners.begin(); next != state.listeners.end();) {
        // The pair is copied, so a listener that removes itself does not destroy the function that
        // is still running.
        const auto [id, listener] = *next;
        listener(entry);
        // If listener 0 removes listener 1, the search above id 0 finds 2. A listener added
        // meanwhile has a higher id and hears this entry too.
        next = state.listeners.upper_bound(id);
    }
}

}  // namespace

void LogInfo(std::string_view message) {
    Write(LogKind::Info, message);
}

void LogWarning(std::string_view message) {
    Write(LogKind::Warning, message);
}

void LogError(std::string_view message) {
    Write(LogKind::Error, message);
}

void LogException(std::string_view message, std::string_view trace) {
    Write(LogKind::Exception, message, trace);
}

bool SetLogEcho(bool enabled) {
    const std::lock_guard lock(State().mutex);
    return std::exchange(State().echo, enabled);
}

LogListener::LogListener(std::function<void(const LogEntry&)> handler) {
    const std::lock_guard lock(State().mutex);
    id_ = State().nextId++;
    State().listeners.emplace(id_, std::move(handler));
}

LogListener::~LogListener() {
    const std::lock_guard lock(State().mutex);
    State().listeners.erase(id_);
}

}  // namespace base
