#pragma once

#include <functional>
#include <string>

#include "engine/input/PointerEvent.h"
#include "engine/scene/Component.h"

namespace PELQ {

/// The area of the formation page where a hero dragged out of a slot is dropped to leave the lineup. A hero dragged
/// from the strip is not in the lineup, so dropping it here does nothing.
class SetHeroEmptyCtrl : public engine::Component, public engine::DropHandler {
public:
    void OnDrop(engine::PointerEvent& event) override;

    std::function<void(const std::string& heroId)> onCancle;
};

}  // namespace PELQ
