/*
 * Switches a slot between a hero's icon and the add button, so that one of the two shows after
 * each call.
 */
#include "screens/main/widgets/HookItem.h"

#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowFun.h"
#include "model/GrowHero.h"
#include "screens/heroes/items/CommonModelComponent.h"

namespace PELQ {

void HookItem::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields.Link("commonModelComponent", commonModelComponent);
    fields.Link("addBtn", addBtn);
}

void HookItem::Clear() {
    addBtn->SetActive(true);
    commonModelComponent->Hide();
}

void HookItem::InitHero(std::string_view heroId) {
    const auto hero = GrowFun::Ins().growFullPlayer().GetGrowHero(heroId);
    // A hero without a table row counts as empty too, because SetOut below dereferences that row.
    if (!hero || !hero->modelData) {
        Clear();
        return;
    }
    // The new hero is set before the icon is shown, so a reused slot does not appear with its
    // previous hero.
    commonModelComponent->SetOut(*hero->modelData);
    commonModelComponent->Show();
    addBtn->SetActive(false);
}

}  // namespace PELQ
