#include "battle/view/Target3Dto2DPos.h"

#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace PELQ {

void Target3Dto2DPos::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields.Link("threedObj", threedObj);
    fields.Link("twoObj", twoObj);
}

void Target3Dto2DPos::Follow() {
    // Either end may have been destroyed with its page; the element then stays where it is.
    if (!threedObj || !twoObj) return;
    const engine::Scene& scene = GetScene();
    pos = scene.WorldToScreenPoint(threedObj->WorldPosition());
    pos1 = scene.ScreenToWorldPoint(pos);
    twoObj->SetWorldPosition(pos1);
}

}  // namespace PELQ
