#pragma once

#include "engine/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}

namespace PELQ {

/// Keeps an interface element over an object of the scene: each frame the followed object's world position goes to
/// the screen through the scene's projection and comes back from the screen as the element's world position. The
/// scene draws the game's pictures and its interface through one view, so that view serves as both cameras.
class Target3Dto2DPos : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// Places the element now; the frame hook calls it.
    void Follow();

    /// The object followed.
    engine::Ref<engine::GameObject> threedObj;
    /// The element placed over it.
    engine::Ref<engine::GameObject> twoObj;
    /// The last screen point of the followed object, in window pixels from the lower-left corner.
    engine::Vec2 pos;
    /// The world position that the element was last given.
    engine::Vec2 pos1;

protected:
    void OnFrame() override { Follow(); }
};

}  // namespace PELQ
