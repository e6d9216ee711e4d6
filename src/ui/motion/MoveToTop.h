#pragma once

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

namespace PELQ {

/// Lifts a pop-up effect: after half a second it rises to y 668 in one second.
class MoveToTop : public engine::Component {
public:
    static constexpr float kTopY = 668;
    void Move();

private:
    engine::Routine Rise();
};

}  // namespace PELQ
