#pragma once

#include <string>

namespace PELQ {

/// The formation, six positions a side in two rows of three, and the conversion constants of the attributes.
struct ConstData {
    static constexpr int MaxHeroCount = 6;
    static constexpr int RowHeroCount = 3;
    // Nothing reads the conversion constants.
    static constexpr double power2hp = 25.0;
    static constexpr double agility2defence = static_cast<double>(0.3F);
    static constexpr double intelligence2mp = static_cast<double>(0.3F);
    static constexpr double heroType2Attack = 15.0;
};

/// One attribute of a fighter: a base from the input, an additive part and a ratio that buffs change. The sum is
/// kept at single precision and never below 0 before the ratio applies.
class DataAttribute {
public:
    double value() const;
    void AddNormalVal(double val);
    void AddCurrentRadio(double radio);
    void ResumeCurrentRadio();
    void ResetBaseVal(double value);
    DataAttribute& Init(double baseHeroValue);

    double baseHeroValue() const { return _baseHeroValue; }
    /// Unlike ResetBaseVal, leaves the cached value as it was.
    void baseHeroValue(double value) { _baseHeroValue = value; }

    std::string ToString() const;

    double _baseHeroValue = 0;
    double addHeroNormalValue = 0;
    mutable double current = 0;
    double currentRadio = 1.0;
    mutable bool hasChange = false;
};

/// Rounds to single precision as the hardware does, going to an infinity instead of past the largest float.
float ToSingle(double value);

}  // namespace PELQ
