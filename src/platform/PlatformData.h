#pragma once

#include <array>

#include "app/PlatformId.h"

namespace PELQ {

/// One platform that a build can be made for. The start-up component carries its build's id and offers that record.
struct PlatformData {
    PlatformId platformId = PlatformId::AndroidNormal;

    /// The four platforms, in id order.
    static const std::array<PlatformData, 4> platformDatas;
    /// The record of `id`; throws std::out_of_range for an id outside the four.
    static const PlatformData& Of(PlatformId id);
};

}  // namespace PELQ
