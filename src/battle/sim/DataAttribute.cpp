/*
 * Does the arithmetic of a fighter's attribute: the setters here change one part and raise
 * hasChange, and value() works the result out again at the next read.
 */
#include "battle/sim/DataAttribute.h"

#include <cmath>
#include <limits>

#include "base/Numbers.h"

namespace PELQ {

float ToSingle(double value) {
    constexpr double largest = std::numeric_limits<float>::max();
    // Halfway between the largest float and the next power of two, beyond which rounding gives an infinity.
    constexpr double overflow = 0x1p128 - 0x1p103;
    // Casting a double beyond the range of float is undefined in C++, so larger values are rounded
    // by hand below.
    if (std::isnan(value) || std::fabs(value) <= largest) return static_cast<float>(value);
    const float limit =
        std::fabs(value) < overflow ? std::numeric_limits<float>::max() : std::numeric_limits<float>::infinity();
    return value < 0 ? -limit : limit;
}

double DataAttribute::value() const {
    if (hasChange) {
        const float sum = ToSingle(_baseHeroValue + addHeroNormalValue);
        // The floor comes before the ratio: base 100 with -130 added gives 0 whatever finite ratio
        // follows. A not-a-number sum fails the test and also becomes 0.
        const float clamped = sum > 0.0f ? sum : 0.0f;
        current = static_cast<double>(clamped) * currentRadio;
        hasChange = false;
    }
    return current;
}

void DataAttribute::AddNormalVal(double val) {
    addHeroNormalValue += val;
    hasChange = true;
}

void DataAttribute::AddCurrentRadio(double radio) {
    currentRadio += radio;
    hasChange = true;
}

void DataAttribute::ResumeCurrentRadio() {
    currentRadio = 1;
    hasChange = true;
}

void DataAttribute::ResetBaseVal(double value) {
    _baseHeroValue = value;
    hasChange = true;
}

DataAttribute& DataAttribute::Init(double baseHeroValue) {
    ResetBaseVal(baseHeroValue);
    return *this;
}

std::string DataAttribute::ToString() const {
    return " baseHeroValue:" + base::ToString(_baseHeroValue);
}

}  // namespace PELQ
