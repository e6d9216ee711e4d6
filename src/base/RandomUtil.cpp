/*
 * Draws from two separate generators, each created when its seed is set, and scales a draw from
 * [0, 1) to the wanted range. Seeding one again replaces it and restarts its sequence without
 * moving the other.
 */
#include "base/RandomUtil.h"

#include "base/Checked.h"
#include "base/Numbers.h"

namespace PELQ {
namespace {

std::unique_ptr<JRandom> MakeGenerator(std::int64_t seed) {
    return std::make_unique<JRandom>(seed == 0 ? 1 : seed);
}

JRandom& Seeded(const std::unique_ptr<JRandom>& generator) {
    return *base::Checked(generator.get());
}

double Scale(double min, double max, double draw) {
    return (max - min) * draw + min;
}

int Scale(int min, int max, double draw) {
    // For 1 to 7 and a draw of 0.5, 6 * 0.5 is 3 and the result 4. Dropping the fraction keeps the
    // result below max when max is the greater.
    return base::WrappingAdd(min, base::Saturate<int>(base::WrappingSubtract(max, min) * draw));
}

}  // namespace

void RandomUtil::SetSeed(std::int64_t seed) {
    innerRandom = MakeGenerator(seed);
}

void RandomUtil::SetSeedOther(std::int64_t seed) {
    otherRandom = MakeGenerator(seed);
}

double RandomUtil::value() {
    return Seeded(innerRandom).nextDouble();
}

double RandomUtil::otherValue() {
    return Seeded(otherRandom).nextDouble();
}

double RandomUtil::Range(double min, double max) {
    return Scale(min, max, value());
}

int RandomUtil::Range(int min, int max) {
    return Scale(min, max, value());
}

double RandomUtil::OtherRange(double min, double max) {
    return Scale(min, max, otherValue());
}

int RandomUtil::OtherRange(int min, int max) {
    return Scale(min, max, otherValue());
}

std::int64_t RandomUtil::NextLong() {
    return Seeded(innerRandom).nextLong();
}

}  // namespace PELQ
