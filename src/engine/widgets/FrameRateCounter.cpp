/*
 * Counts frames over at least half a second of real time and writes the mean rate into its
 * object's Text.
 */
#include "engine/widgets/FrameRateCounter.h"

#include <cmath>

#include "engine/frame/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Text.h"

namespace engine {

void FrameRateCounter::OnEnabled() {
    elapsed_ = 0;
    frames_ = 0;
    Owner().GetOrAdd<Text>();
}

void FrameRateCounter::OnFrame() {
    elapsed_ += GetTime().RealDelta();
    ++frames_;
    if (elapsed_ < 0.5) return;
    // Divides by the time really elapsed: 31 frames in 0.52 s give 59.6, shown as 60.
    rate_ = frames_ / elapsed_;
    elapsed_ = 0;
    frames_ = 0;
    if (auto text = Owner().Get<Text>()) text->SetText("FPS " + std::to_string(std::lround(rate_)));
}

}  // namespace engine
