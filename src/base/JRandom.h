#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>

namespace PELQ {

/// The published 48-bit linear congruential generator, bit for bit. Threads that share one never get the same step.
class JRandom {
public:
    static constexpr std::uint64_t multiplier = 0x5DEECE66D;
    static constexpr std::uint64_t addend = 0xB;
    static constexpr std::uint64_t mask = (std::uint64_t{1} << 48) - 1;

    explicit JRandom(std::int64_t initialSeed) { setSeed(initialSeed); }

    void setSeed(std::int64_t newSeed);

    /// Steps the generator and gives the top `bits` bits (1 to 32) of its state.
    int next(int bits);
    int nextInt() { return next(32); }
    /// In [0, n). Throws std::invalid_argument unless n is positive.
    int nextInt(int n);
    std::int64_t nextLong();
    bool nextBoolean() { return next(1) != 0; }
    float nextFloat();
    double nextDouble();

    /// j divided by 2 to the power of i, truncated.
    static int MoveByte(std::int64_t j, int i);

private:
    std::atomic<std::uint64_t> seed;
    std::mutex seedMutex_;
};

}  // namespace PELQ
