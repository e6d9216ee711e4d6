#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Shows the frames run a second, measured over half a second of real time, in the text of its object.
class FrameRateCounter : public Component {
public:
    double Rate() const { return rate_; }

protected:
    void OnEnabled() override;
    void OnFrame() override;

private:
    double elapsed_ = 0;
    int frames_ = 0;
    double rate_ = 0;
};

}  // namespace engine
