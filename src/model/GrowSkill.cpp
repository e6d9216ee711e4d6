/*
 * Judges one skill record against its owner's heroes and equipment. Unlocking is worked out afresh
 * on every call, while the passive attributes are a snapshot that ResetAttribute builds from it.
 * The constructor and Update rebuild that snapshot. A later change of a hero's stars or worn
 * equipment reaches it only through another ResetAttribute.
 */
#include "model/GrowSkill.h"

#include "data/DictDataManager.h"
#include "data/EquipTables.h"
#include "model/GrowEquip.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowHero.h"

namespace PELQ {

GrowSkill::GrowSkill(GrowFullPlayer& parentPlayer, pb::PBInstSkill record)
    : OwnedByPlayer(parentPlayer), instSkill(std::move(record)) {
    // Both abilities are looked up before ResetAttribute, which adds them up.
    const DictDataManager& dict = DictDataManager::Instance();
    if (const DictHeroSkillModel* row = modelData()) {
        if (!row->abilityid.empty()) baseAbility = dict.dictAbility->GetModel(row->abilityid).Get();
        if (!row->abilityid_lev.empty()) levelAbility = dict.dictAbility->GetModel(row->abilityid_lev).Get();
    }
    ResetAttribute();
}

void GrowSkill::Update(const pb::PBInstSkill& record) {
    instSkill = record;
    ResetAttribute();
}

const DictHeroSkillModel* GrowSkill::modelData() const {
    return DictDataManager::Instance().dictHeroSkill->GetModel(instSkill.skillid()).Get();
}

const DictHeroSkillLevModel* GrowSkill::levelModelData() const {
    return DictDataManager::Instance().dictHeroSkillLev->GetModel(instSkill.level()).Get();
}

// A custom order of 0 counts as unset and falls back to the row's order.
int GrowSkill::order() const {
    if (instSkill.customorder() != 0) return instSkill.customorder();
    const DictHeroSkillModel* row = modelData();
    return row ? row->order : 0;
}

void GrowSkill::ResetAttribute() {
    const DictHeroSkillModel* row = modelData();
    if (!row || row->skill_trigger != "passtive_attr") return;
    normalAttributeData.Reset();
    if (!UnLocked()) return;
    normalAttributeData.Add(baseAbility);
    // The base ability covers level 1 and each further level adds the level ability once: at level
    // 4 the sum is the base plus three level abilities.
    for (int level = 1; level < instSkill.level(); ++level) normalAttributeData.Add(levelAbility);
}

bool GrowSkill::UnLocked() const {
    const DictHeroSkillModel* row = modelData();
    if (!row) return false;
    const GrowFullPlayer& player = fullPlayer();
    // A hero's skill needs only the hero's stars; the equipment path below is reached only when
    // the record names no hero.
    if (instSkill.herouid() > 0) {
        const auto hero = player.GetGrowHeroByHeroUId(instSkill.herouid());
        return hero && hero->instHero.starlev() >= row->hero_star;
    }
    if (instSkill.equipuid() <= 0) return false;
    const auto piece = player.GetGrowEquipByUid(instSkill.equipuid());
    if (!piece) return false;
    const auto wearer = player.GetGrowHeroByHeroUId(piece->instEquip.herouid());
    if (!wearer) return false;
    const auto rows = DictDataManager::Instance().dictEquipEquipSkill->GetModels(piece->instEquip.equipid());
    if (!rows) return false;
    const DictEquipEquipSkillModel* granting = nullptr;
    for (const DictEquipEquipSkillModel* skillRow : *rows) {
        // The loop runs on after a match, so the last row that lists the skill decides which
        // pieces are needed.
        if (std::ranges::find(skillRow->skills, instSkill.skillid()) != skillRow->skills.end()) granting = skillRow;
    }
    if (!granting) return false;
    // The hero wearing this piece must have every piece that the row names, so one missing piece
    // locks the skill.
    return std::ranges::all_of(granting->equips, [&](const std::string& id) { return wearer->HasEquipEquip(id); });
}

// The hero's level is a ceiling: at hero level 10 a skill of level 9 may rise and one of level 10
// may not. The cost comes from the row of the current level, and a level without a row cannot
// rise.
bool GrowSkill::CanLevelUp(int heroLev) const {
    if (!UnLocked() || instSkill.level() >= heroLev) return false;
    const DictHeroSkillLevModel* level = levelModelData();
    if (!level) return false;
    const GrowFullPlayer& player = fullPlayer();
    return player.skill_point() >= level->cost_point && player.coin() >= level->cost_coin;
}

}  // namespace PELQ
