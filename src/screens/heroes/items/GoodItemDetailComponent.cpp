/*
 * Fills a detail panel from the goods table by id, and can blank its texts again.
 */
#include "screens/heroes/items/GoodItemDetailComponent.h"

#include "data/DictDataManager.h"
#include "data/GoodTables.h"
#include "data/LanguageUtil.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Text.h"
#include "screens/heroes/items/CommonModelComponent.h"

namespace PELQ {

void GoodItemDetailComponent::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields.Link("commonModelComponent", commonModelComponent);
    fields.Link("goodtypeName", goodtypeName);
    fields.Link("goodName", goodName);
    fields.Link("drop", drop);
    fields.Link("storyDetail", storyDetail);
}

void GoodItemDetailComponent::FreshUI(std::string_view goodId) {
    const auto row = DictDataManager::Instance().dictGood->GetModel(goodId);
    // An unknown id leaves the panel showing whatever it held before; call ClearUI first if that
    // must not remain.
    if (!row) return;
    commonModelComponent->SetOut(*row);
    // The type is a key for the language lookup, while the other texts are shown as the row has
    // them.
    goodtypeName->SetText(LanguageUtil::Get(row->good_type));
    goodName->SetText(row->good_name);
    drop->SetText(row->good_produce);
    storyDetail->SetText(row->story);
}

// Empties the four texts only; the icon stays until the next FreshUI.
void GoodItemDetailComponent::ClearUI() {
    storyDetail->SetText("");
    drop->SetText("");
    goodtypeName->SetText("");
    goodName->SetText("");
}

}  // namespace PELQ
