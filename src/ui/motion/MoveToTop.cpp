/*
 * Starts a routine that waits, then leaves the rise to a constant-speed tween.
 */
#include "ui/motion/MoveToTop.h"

#include "engine/tweens/Tween.h"

namespace PELQ {

void MoveToTop::Move() {
    StartRoutine(Rise());
}

engine::Routine MoveToTop::Rise() {
    co_await engine::Seconds(0.5);
    engine::MoveYTo(Owner(), kTopY, 1).SetEase(engine::Ease::Linear);
}

}  // namespace PELQ
