#pragma once

#include "engine/scene/Component.h"

namespace PELQ {

/// The base of every panel of the interface, pages or not.
class UIPart : public engine::Component {};

}  // namespace PELQ
