#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

namespace PELQ {

/// A ring queue for one producer thread and one consumer thread, without a lock: the producer only moves the tail and
/// the consumer only the head, each published to the other with release and acquire.
template <class T>
class LockFreeQueue {
public:
    explicit LockFreeQueue(int capacity = 64) : capacity(capacity > 0 ? capacity : 64), items(this->capacity) {}

    int Count() const {
        return static_cast<int>(tail.load(std::memory_order_acquire) - head.load(std::memory_order_acquire));
    }
    bool IsEmpty() const { return Count() == 0; }
    bool IsFull() const { return Count() >= capacity; }

    /// Waits, 1 ms at a time, while the queue is full.
    void Enqueue(T item) {
        while (IsFull()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        const std::uint32_t at = tail.load(std::memory_order_relaxed);
        items[at % static_cast<std::uint32_t>(capacity)] = std::move(item);
        tail.store(at + 1, std::memory_order_release);
    }

    /// The oldest item, or an empty T when there is none.
    T Dequeue() {
        const std::uint32_t at = head.load(std::memory_order_relaxed);
        if (at == tail.load(std::memory_order_acquire)) return T{};
        T item = std::move(items[at % static_cast<std::uint32_t>(capacity)]);
        head.store(at + 1, std::memory_order_release);
        return item;
    }

    /// Only while neither side is using the queue.
    void Clear() {
        head.store(0);
        tail.store(0);
    }

private:
    // Unsigned, so that the counts keep working when the counters wrap around.
    std::atomic<std::uint32_t> head{0};
    std::atomic<std::uint32_t> tail{0};
    int capacity;
    std::vector<T> items;
};

}  // namespace PELQ
