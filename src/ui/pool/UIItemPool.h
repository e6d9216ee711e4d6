#pragma once

#include "engine/scene/Component.h"

namespace PELQ {

/// The base of list items. An item is shown at scale one and hidden at scale zero; its active flag stays, so that a
/// hidden item keeps its cell and its state.
class UIItemPool : public engine::Component {
public:
    void Show();
    void Hide();
    bool Showing() const;
};

}  // namespace PELQ
