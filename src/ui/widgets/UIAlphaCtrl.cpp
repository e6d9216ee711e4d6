/*
 * Scales the object to 1 or 0 to show or hide it, and fetches its canvas group on first use, so
 * even IsShowed may add one.
 */
#include "ui/widgets/UIAlphaCtrl.h"

#include "engine/scene/GameObject.h"

namespace PELQ {

void UIAlphaCtrl::Show() {
    Owner().SetLocalScale(1);
}

void UIAlphaCtrl::Hide() {
    Owner().SetLocalScale(0);
}

bool UIAlphaCtrl::IsShowed() {
    return group().Alpha() == 1;
}

engine::CanvasGroup& UIAlphaCtrl::group() {
    if (!_group) _group = engine::Ref<engine::CanvasGroup>(Owner().GetOrAdd<engine::CanvasGroup>());
    return *_group;
}

}  // namespace PELQ
