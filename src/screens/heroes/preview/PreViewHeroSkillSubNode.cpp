/*
 * Lists a hero's skills in pooled rows made after a template, each row showing an icon and a name
 * looked up by skill id. heroId must be set before ShowHeroSkills; ShowHero does both.
 */
#include "screens/heroes/preview/PreViewHeroSkillSubNode.h"

#include "data/DictDataManager.h"
#include "data/SkillTables.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Text.h"
#include "screens/common/PooledList.h"
#include "screens/heroes/items/RewardItemComponent.h"

namespace PELQ {

void PreHeroSkillItem::Describe(engine::Fields& fields) {
    UIItemPool::Describe(fields);
    fields.Link("rewardItemComponent", rewardItemComponent);
    fields.Link("skillName", skillName);
}

void PreHeroSkillItem::Init(std::string_view skillId) {
    rewardItemComponent->SetIcon("skill", "", skillId, 1);
    const auto row = DictDataManager::Instance().dictHeroSkill->GetModel(skillId);
    // A skill id without a table row gets an empty name, so a reused row does not keep the last
    // skill's name.
    skillName->SetText(row ? row->name : std::string());
}

void PreViewHeroSkillSubNode::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields.Link("preSkillItem", preSkillItem);
    fields.Link("grid", grid);
}

void PreViewHeroSkillSubNode::OnCreated() {
    // The template itself stays hidden; it serves only as the pattern for the rows.
    preSkillItem->Owner().SetActive(false);
}

void PreViewHeroSkillSubNode::ShowHero(std::string_view id) {
    heroId = id;
    ShowHeroSkills();
}

void PreViewHeroSkillSubNode::ShowHeroSkills() {
    const auto& skills = DictDataManager::Instance().dictHeroSkill->GetModels(heroId);
    PooledList::Fill(pool, *grid, *preSkillItem, skills,
                     [](PreHeroSkillItem& item, const auto* skill) { item.Init(skill->id); });
}

void PreViewHeroSkillSubNode::ClearSkillItems() {
    pool.Hide();
}

}  // namespace PELQ
