#pragma once

#include "engine/draw/Canvas.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace PELQ {

/// Shows and hides its object by scale, and holds the canvas group through which pages and sub-pages fade. The two
/// are independent: a faded-out panel keeps its scale, a hidden one its alpha.
class UIAlphaCtrl : public engine::Component {
public:
    void Show();
    void Hide();
    /// Whether the group's alpha is exactly 1.
    bool IsShowed();
    /// The object's canvas group, added when it has none.
    engine::CanvasGroup& group();

private:
    engine::Ref<engine::CanvasGroup> _group;
};

}  // namespace PELQ
