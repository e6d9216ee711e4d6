#pragma once

#include <string_view>

#include "data/NormalAttributeData.h"

namespace PELQ {

/// After a change to a hero's equipment or progress: the attributes the own hero has now minus those it had before,
/// one toast line per attribute that moved ("增加" or "降低", its name and the value). Nothing for a hero gone.
class AttributeGain {
public:
    static void Show(const NormalAttributeData& before, std::string_view heroId);
};

}  // namespace PELQ
