/*
 * Switches a list item between scale one and zero; any other scale counts as not showing.
 */
#include "ui/pool/UIItemPool.h"

#include "engine/scene/GameObject.h"

namespace PELQ {

void UIItemPool::Show() {
    Owner().SetLocalScale(1);
}

void UIItemPool::Hide() {
    Owner().SetLocalScale(0);
}

bool UIItemPool::Showing() const {
    return Owner().LocalScale() == engine::Vec2{1, 1};
}

}  // namespace PELQ
