/*
 * Fills the texts and icon of a player prop from its table row and empties the texts again.
 * FreshUI changes nothing when the id has no row, so a caller that reuses the panel clears it
 * beforehand, as ItemDetailComponent does.
 */
#include "screens/heroes/items/PlayerItemDetailComponent.h"

#include "data/DictDataManager.h"
#include "data/PlayerTables.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Text.h"
#include "screens/heroes/items/CommonModelComponent.h"

namespace PELQ {

void PlayerItemDetailComponent::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields.Link("commonModelComponent", commonModelComponent);
    fields.Link("typeName", typeName);
    fields.Link("propName", propName);
    fields.Link("drop", drop);
    fields.Link("storyDetail", storyDetail);
}

void PlayerItemDetailComponent::FreshUI(std::string_view propId) {
    const auto row = DictDataManager::Instance().dictPlayerProp->GetModel(propId);
    if (!row) return;
    commonModelComponent->SetOut(*row);
    propName->SetText(row->propName);
    // The kind is the same fixed label for every prop; it does not come from the row.
    typeName->SetText("消耗品");
    drop->SetText(row->drop);
    storyDetail->SetText(row->detail);
}

void PlayerItemDetailComponent::ClearUI() {
    typeName->SetText("");
    propName->SetText("");
    drop->SetText("");
    storyDetail->SetText("");
}

}  // namespace PELQ
