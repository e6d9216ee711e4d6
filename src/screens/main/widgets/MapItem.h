#pragma once

#include "engine/input/PointerEvent.h"
#include "engine/scene/Component.h"

namespace PELQ {

/// A map strip that the player drags sideways, never further than `maxMoveSize` from its origin and never up or down.
class MapItem : public engine::Component, public engine::DragHandler {
public:
    void Describe(engine::Fields& fields) override;
    void OnDrag(engine::PointerEvent& event) override;

    int maxMoveSize = 450;
};

}  // namespace PELQ
