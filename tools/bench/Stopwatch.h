#pragma once

#include <chrono>
#include <ctime>

namespace bench {

/// How long a piece of work took, by the wall clock and in processor time of the thread that did it. On a busy
/// machine the wall clock also counts the turns of other programs; the processor time does not.
struct Took {
    double wall = 0;
    double processor = 0;

    Took& operator+=(const Took& other) {
        wall += other.wall;
        processor += other.processor;
        return *this;
    }
    Took operator-(const Took& other) const { return {wall - other.wall, processor - other.processor}; }
};

inline double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

template <class Work>
Took Time(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    const double processor = ThreadSeconds();
    work();
    return {std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
            ThreadSeconds() - processor};
}

}  // namespace bench
