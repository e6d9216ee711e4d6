/*
 * Routes an item reference to one of five detail panels, picked by its class name. Each fill
 * empties all five panels first: they lie over one another, so text left by an item of another
 * class would show through. Init also sets whether the whole composite is active, while the
 * methods for a single class leave that state as it is.
 */
#include "screens/heroes/items/ItemDetailComponent.h"

#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "screens/heroes/equipment/EquipItemDetailComponent.h"
#include "screens/heroes/items/GoodItemDetailComponent.h"
#include "screens/heroes/items/PlayerItemDetailComponent.h"
#include "screens/heroes/items/SkillItemDetailComponent.h"
#include "screens/heroes/preview/HeroItemDetailComponent.h"

namespace PELQ {

void ItemDetailComponent::Describe(engine::Fields& fields) {
    UIPart::Describe(fields);
    fields.Link("equip", equip);
    fields.Link("good", good);
    fields.Link("hero", hero);
    fields.Link("player", player);
    fields.Link("skill", skill);
}

void ItemDetailComponent::Init(std::string_view classId, std::string_view propId, std::string_view objId) {
    // The panel is kept with its page: an unknown class hides it for this item only, and the next item shows it.
    const bool known =
        classId == "player" || classId == "equip" || classId == "good" || classId == "hero" || classId == "skill";
    Owner().SetActive(known);
    // Player props are looked up by propId, the other four classes by objId. The id that a class
    // does not use is ignored.
    if (classId == "player") {
        InitPlayer(propId);
    } else if (classId == "equip") {
        InitEquip(objId);
    } else if (classId == "good") {
        InitGood(objId);
    } else if (classId == "hero") {
        InitHero(objId);
    } else if (classId == "skill") {
        InitSkill(objId);
    }
}

void ItemDetailComponent::InitPlayer(std::string_view propId) {
    // Clearing comes first also because a panel whose table has no row for the id may return
    // without writing, which then leaves blank texts instead of the previous item's.
    ClearUI();
    player->FreshUI(propId);
}

void ItemDetailComponent::InitEquip(std::string_view equipId) {
    ClearUI();
    equip->FreshUI(equipId);
}

void ItemDetailComponent::InitGood(std::string_view goodId) {
    ClearUI();
    good->FreshUI(goodId);
}

void ItemDetailComponent::InitHero(std::string_view heroId) {
    ClearUI();
    hero->FreshUI(heroId);
}

void ItemDetailComponent::InitSkill(std::string_view skillId) {
    ClearUI();
    skill->FreshUI(skillId);
}

// Touches all five panels without checking the links, so each must be linked before the first fill
// or clear.
void ItemDetailComponent::ClearUI() {
    good->ClearUI();
    equip->CLearUI();
    player->ClearUI();
    hero->ClearUI();
    skill->ClearUI();
}

}  // namespace PELQ
