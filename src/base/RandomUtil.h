#pragma once

#include <cstdint>
#include <memory>

#include "base/JRandom.h"

namespace PELQ {

/// The dice that game code holds: ranges over a main and a second generator. Drawing from one that was never seeded
/// throws base::MissingError.
class RandomUtil {
public:
    /// A seed of 0 counts as 1.
    void SetSeed(std::int64_t seed);
    void SetSeedOther(std::int64_t seed);

    /// In [0, 1).
    double value();
    double otherValue();

    /// In [min, max).
    double Range(double min, double max);
    int Range(int min, int max);
    double OtherRange(double min, double max);
    int OtherRange(int min, int max);

    std::int64_t NextLong();

private:
    std::unique_ptr<JRandom> innerRandom;
    std::unique_ptr<JRandom> otherRandom;
};

}  // namespace PELQ
