#include "screens/heroes/formation/DropHeroItem.h"

#include "data/DictDataManager.h"
#include "data/HeroTables.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "screens/heroes/items/CommonModelComponent.h"

namespace PELQ {

void DropHeroItem::Describe(engine::Fields& fields) {
    DragAndDropComponent::Describe(fields);
    fields.Link("dropHeroItem", dropHeroItem);
    fields.Link("framePos", framePos);
}

void DropHeroItem::SetHero(const std::string& id, int index) {
    posIndex = index;
    heroId = id;
    if (id.empty()) {
        HideHero();
        return;
    }
    const auto row = DictDataManager::Instance().dictHeroHero->GetModel(id);
    if (!row) {
        // A lineup naming a hero the tables do not know keeps the id, so that a save writes back what it read.
        HideHero();
        return;
    }
    dropHeroItem->SetHeroPic(*row);
    ShowHero();
}

void DropHeroItem::HideHero() {
    dropHeroItem->Owner().SetActive(false);
}

void DropHeroItem::ShowHero() {
    dropHeroItem->Owner().SetActive(true);
}

void DropHeroItem::Mask() {
    HideHero();
}

void DropHeroItem::Mask0(bool /*masked*/) {}

}  // namespace PELQ
