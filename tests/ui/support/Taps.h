#pragma once

#include "engine/device/InputEvent.h"
#include "engine/frame/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace test {

/// The centre of an object's rectangle in window pixels.
inline engine::Vec2 PixelCentre(engine::Application& app, const engine::GameObject& object) {
    const engine::Rect rect = object.LocalRect();
    const engine::Vec2 world = object.LocalToWorld().Apply({rect.x + rect.width / 2, rect.y + rect.height / 2});
    return app.GetScene().UnitsToPixels(world);
}

inline void Press(engine::Application& app, engine::Vec2 pixels, engine::InputKind kind) {
    engine::InputEvent event;
    event.kind = kind;
    event.position = pixels;
    app.Inject(event);
    app.Step();
}

/// A real tap through the hit test: down and up at the centre of `object`, a frame each.
inline void Tap(engine::Application& app, const engine::GameObject& object) {
    const engine::Vec2 at = PixelCentre(app, object);
    Press(app, at, engine::InputKind::PointerDown);
    Press(app, at, engine::InputKind::PointerUp);
}

/// A real drag from the centre of `object` by `units` (y up), in `steps` moves.
inline void Drag(engine::Application& app, const engine::GameObject& object, engine::Vec2 units, int steps = 6) {
    const engine::Vec2 from = PixelCentre(app, object);
    const float scale = app.GetScene().PixelsPerUnit();
    Press(app, from, engine::InputKind::PointerDown);
    for (int step = 1; step <= steps; ++step) {
        const float f = static_cast<float>(step) / static_cast<float>(steps);
        Press(app, {from.x + units.x * scale * f, from.y - units.y * scale * f}, engine::InputKind::PointerMove);
    }
    Press(app, {from.x + units.x * scale, from.y - units.y * scale}, engine::InputKind::PointerUp);
}

}  // namespace test
