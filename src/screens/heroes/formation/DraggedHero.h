#pragma once

#include <string>

#include "engine/Geometry.h"

namespace PELQ {

class CommonModelComponent;

/// The picture of a hero that follows the finger while the hero is dragged between lineup positions. It lies
/// directly on the page, which fills the screen, so a position from the screen's centre is its anchored position.
struct DraggedHero {
    /// Takes the hero's picture and moves to the point, shown or hidden; a hero the tables lack changes nothing.
    static void Place(CommonModelComponent& picture, const std::string& heroId, engine::Vec2 position, bool shown);
    static void Move(CommonModelComponent& picture, engine::Vec2 position);
    static void Show(CommonModelComponent& picture);
    static void Hide(CommonModelComponent& picture);
};

}  // namespace PELQ
