#pragma once

#include "ui/base/Vector3.h"

namespace PELQ {

/// The straight distance between two points.
float Distance(Vector3 a, Vector3 b);

}  // namespace PELQ
