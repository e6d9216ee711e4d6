#pragma once

#include "engine/input/PointerEvent.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handlers.h"

namespace PELQ {

/// The tap listener of every screen: a tap plays the button sound, then runs the `onClick` handlers with the tapped
/// object; pressing and releasing run `onPress` with true and false. Screens assign a handler (replacing any before)
/// or add one and remove it again later.
class WispEventListener : public engine::Component,
                          public engine::PointerDownHandler,
                          public engine::PointerUpHandler,
                          public engine::PointerClickHandler {
public:
    using VoidDelegate = engine::Handlers<engine::GameObject&>;

    /// The object's listener, added when it has none; its graphic is made to take hits. An object without a graphic
    /// logs an error and still gets a listener.
    static WispEventListener& Get(engine::GameObject& object);

    VoidDelegate onClick;
    engine::Handlers<bool> onPress;

    void OnPointerDown(engine::PointerEvent& event) override;
    void OnPointerUp(engine::PointerEvent& event) override;
    void OnPointerClick(engine::PointerEvent& event) override;
};

}  // namespace PELQ
