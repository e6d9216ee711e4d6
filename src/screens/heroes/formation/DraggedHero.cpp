/*
 * Places, moves, shows and hides the picture that stands for a dragged hero. It keeps no state of
 * its own and works on the component passed in.
 */
#include "screens/heroes/formation/DraggedHero.h"

#include "data/DictDataManager.h"
#include "data/HeroTables.h"
#include "engine/scene/GameObject.h"
#include "screens/heroes/items/CommonModelComponent.h"

namespace PELQ {

void DraggedHero::Place(CommonModelComponent& picture, const std::string& heroId, engine::Vec2 position, bool shown) {
    const auto row = DictDataManager::Instance().dictHeroHero->GetModel(heroId);
    if (!row) return;
    // Picture and position are set before the visibility, so a shown picture already has the right
    // hero and place.
    picture.SetHeroPic(*row);
    Move(picture, position);
    picture.Owner().SetActive(shown);
}

void DraggedHero::Move(CommonModelComponent& picture, engine::Vec2 position) {
    picture.Owner().SetAnchoredPosition(position);
}

void DraggedHero::Show(CommonModelComponent& picture) {
    picture.Owner().SetActive(true);
}

void DraggedHero::Hide(CommonModelComponent& picture) {
    picture.Owner().SetActive(false);
}

}  // namespace PELQ
