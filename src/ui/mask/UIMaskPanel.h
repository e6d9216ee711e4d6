#pragma once

#include "engine/draw/Canvas.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace PELQ {

/// The full-screen black mask of the tutorial's fades on the GUIDER layer. After a fade-in it stays over the screen
/// until a fade-out has run its full time.
class UIMaskPanel : public engine::Component {
public:
    enum class MaskType { BlackToWhite = 0, WhiteToBlack = 1 };

    void Describe(engine::Fields& fields) override;
    /// Type 0 fades the mask out, type 1 fades it in, over `time` seconds.
    void Init(int t, float time);

    engine::Ref<engine::CanvasGroup> m_mask;
    int currentState = 0;

private:
    engine::Routine End(float time);

    engine::RoutineHandle _run;
};

}  // namespace PELQ
