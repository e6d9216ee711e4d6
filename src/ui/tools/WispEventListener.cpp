/*
 * Turns the engine's pointer callbacks on one object into two handler lists, one for press and
 * release and one for a tap.
 */
#include "ui/tools/WispEventListener.h"

#include "base/Log.h"
#include "base/PELQDebug.h"
#include "engine/draw/Graphic.h"
#include "ui/tools/UISound.h"

namespace PELQ {

WispEventListener& WispEventListener::Get(engine::GameObject& object) {
    if (const auto graphic = object.Get<engine::Graphic>()) {
        graphic->SetRaycastTarget(true);
    } else {
        base::LogError(object.Name() + " can not trigger ui event");
    }
    return object.GetOrAdd<WispEventListener>();
}

void WispEventListener::OnPointerDown(engine::PointerEvent& /*event*/) {
    onPress(true);
}

void WispEventListener::OnPointerUp(engine::PointerEvent& /*event*/) {
    onPress(false);
}

void WispEventListener::OnPointerClick(engine::PointerEvent& /*event*/) {
    PELQDebug::Log("OnPointerClick " + Owner().Name());
    // The sound is requested before the handlers run, so it does not depend on what a handler does
    // to the object.
    UISound::PlaySourceClip("audio/ui/ui_button");
    onClick(Owner());
}

}  // namespace PELQ
