#pragma once

#include <cstdint>

namespace PELQ {

/// The platform that a build runs on, which decides the native bridge.
enum class PlatformId : std::int32_t { Editor = 0, Appstore = 1, GooglePlay = 2, AndroidNormal = 3 };

}  // namespace PELQ
