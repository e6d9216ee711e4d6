#include "net/NetEngine.h"

#include <stdexcept>

#include "base/Clock.h"

namespace PELQ {

engine::Scene& NetEngine::Scene() {
    if (!scene_) throw std::logic_error("the network has no scene to run its routines on");
    return *scene_;
}

base::Clock& NetEngine::Clock() {
    return clock_ ? *clock_ : base::Clock::Default();
}

}  // namespace PELQ
