#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine {

/// A slot of handlers, called in the order they were added. Calling works on a copy, so that a handler may replace or
/// remove handlers (itself included) while it runs. Handlers set by code are not copied with their object.
template <class... Args>
class Handlers {
public:
    using Handler = std::function<void(Args...)>;
    using Id = unsigned long long;

    Handlers() = default;
    // Copying an object's fields leaves the copy's handlers empty.
    Handlers(const Handlers&) {}
    Handlers& operator=(const Handlers&) { return *this; }

    /// Replaces every handler by `handler` (or by none, for an empty one).
    void Set(Handler handler) {
        handlers_.clear();
        if (handler) Add(std::move(handler));
    }
    Id Add(Handler handler) {
        handlers_.emplace_back(++lastId_, std::move(handler));
        return lastId_;
    }
    /// Removing a handler that was never added does nothing.
    void Remove(Id id) {
        std::erase_if(handlers_, [id](const auto& entry) { return entry.first == id; });
    }
    void Clear() { handlers_.clear(); }
    bool Empty() const { return handlers_.empty(); }

    void operator()(Args... args) const {
        const auto handlers = handlers_;
        for (const auto& [id, handler] : handlers) handler(args...);
    }

private:
    std::vector<std::pair<Id, Handler>> handlers_;
    Id lastId_ = 0;
};

}  // namespace engine
