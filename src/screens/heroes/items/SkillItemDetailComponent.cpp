/*
 * Fills the skill panel from the skill's table row and empties its texts again.
 */
#include "screens/heroes/items/SkillItemDetailComponent.h"

#include "data/DictDataManager.h"
#include "data/SkillTables.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Text.h"
#include "screens/heroes/items/CommonModelComponent.h"

namespace PELQ {

void SkillItemDetailComponent::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields.Link("commonModelComponent", commonModelComponent);
    fields.Link("skillName", skillName);
    fields.Link("skillDesc", skillDesc);
}

void SkillItemDetailComponent::FreshUI(std::string_view skillId) {
    const auto row = DictDataManager::Instance().dictHeroSkill->GetModel(skillId);
    // An unknown id leaves the panel as it is, so ItemDetailComponent clears before filling.
    if (!row) return;
    commonModelComponent->SetSkill(*row);
    skillName->SetText(row->name);
    skillDesc->SetText(row->detail);
}

// Only the two texts are emptied; the icon keeps its last image until the next skill is shown.
void SkillItemDetailComponent::ClearUI() {
    skillName->SetText("");
    skillDesc->SetText("");
}

}  // namespace PELQ
