#include "base/JRandom.h"

#include <cmath>
#include <stdexcept>

#include "base/Numbers.h"

namespace PELQ {

void JRandom::setSeed(std::int64_t newSeed) {
    const std::lock_guard lock(seedMutex_);
    seed = (static_cast<std::uint64_t>(newSeed) ^ multiplier) & mask;
}

int JRandom::next(int bits) {
    std::uint64_t state = seed.load(std::memory_order_relaxed);
    std::uint64_t advanced = 0;
    do {
        advanced = (state * multiplier + addend) & mask;
    } while (!seed.compare_exchange_weak(state, advanced, std::memory_order_relaxed));
    return static_cast<int>(advanced >> (48 - bits));
}

int JRandom::nextInt(int n) {
    if (n <= 0) throw std::invalid_argument("n must be positive");
    if ((n & -n) == n) return static_cast<int>((std::int64_t{n} * next(31)) >> 31);
    while (true) {
        const int draw = next(31);
        const int value = draw % n;
        // A draw from the incomplete last block of n values would favour the small results.
        if (base::WrappingAdd(draw - value, n - 1) >= 0) return value;
    }
}

std::int64_t JRandom::nextLong() {
    const std::int64_t high = next(32);
    const std::int64_t low = next(32);
    return base::WrappingAdd(high << 32, low);
}

float JRandom::nextFloat() {
    return static_cast<float>(next(24)) * 0x1p-24f;
}

double JRandom::nextDouble() {
    // The two steps of a double are taken in one exchange: it halves the cost of the fights' many draws, and a thread
    // sharing the generator can no longer slip a step of its own between the halves.
    std::uint64_t state = seed.load(std::memory_order_relaxed);
    std::uint64_t first = 0;
    std::uint64_t second = 0;
    do {
        first = (state * multiplier + addend) & mask;
        second = (first * multiplier + addend) & mask;
    } while (!seed.compare_exchange_weak(state, second, std::memory_order_relaxed));
    const auto high = static_cast<std::int64_t>(first >> (48 - 26));
    const auto low = static_cast<std::int64_t>(second >> (48 - 27));
    return static_cast<double>((high << 27) + low) * 0x1p-53;
}

int JRandom::MoveByte(std::int64_t j, int i) {
    return base::Saturate<int>(static_cast<double>(j) / std::pow(2.0, i));
}

}  // namespace PELQ
