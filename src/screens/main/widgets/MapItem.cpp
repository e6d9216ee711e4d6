/*
 * Moves its object sideways with the pointer, within a limit that the scene data can set.
 */
#include "screens/main/widgets/MapItem.h"

#include <algorithm>

#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"

namespace PELQ {

void MapItem::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields.Value("maxMoveSize", maxMoveSize);
}

void MapItem::OnDrag(engine::PointerEvent& event) {
    const float limit = static_cast<float>(maxMoveSize);
    // With a limit of 450, a strip at 440 dragged by 30 stops at 450, not 470. The limit must not
    // be negative, since std::clamp needs its lower bound first.
    const float x = std::clamp(Owner().AnchoredPosition().x + event.delta.x, -limit, limit);
    Owner().SetAnchoredPosition({x, 0});
}

}  // namespace PELQ
