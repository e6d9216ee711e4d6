#pragma once

#include <string>

#include "engine/scene/Ref.h"
#include "ui/tools/DragAndDropComponent.h"

namespace engine {
class GameObject;
}

namespace PELQ {

class CommonModelComponent;

/// One position of a lineup: the picture of the hero who stands there, or nothing. The player presses it, drags the
/// hero away and drops another hero on it; its owner decides what a drop means.
class DropHeroItem : public DragAndDropComponent {
public:
    void Describe(engine::Fields& fields) override;

    /// An empty id empties the position and hides the picture.
    void SetHero(const std::string& heroId, int posIndex);
    void HideHero();
    void ShowHero();
    /// A position the lineup does not open: it shows no hero.
    void Mask();
    void Mask0(bool masked);

    engine::Ref<CommonModelComponent> dropHeroItem;
    engine::Ref<engine::GameObject> framePos;
    std::string heroId;
    int posIndex = 0;
};

}  // namespace PELQ
