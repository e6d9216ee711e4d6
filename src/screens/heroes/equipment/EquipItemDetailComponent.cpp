/*
 * Fills a panel with the table values of a piece of equipment, with no owned piece involved.
 * FreshUI looks up the row, writes the texts and icon and hands the row to FreshAttribute, which
 * rebuilds the attribute lines. OnCreated prepares those lines beforehand, and CLearUI empties the
 * lines, stars and texts again.
 */
#include "screens/heroes/equipment/EquipItemDetailComponent.h"

#include <string>

#include "app/util/RichTextUtil.h"
#include "data/DictDataManager.h"
#include "data/EquipTables.h"
#include "data/LanguageUtil.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Text.h"
#include "screens/heroes/items/CommonModelComponent.h"
#include "ui/pool/ListItems.h"

namespace PELQ {

std::string EquipDetailTexts::TypeLine(const DictEquipEquipModel& row) {
    // The sub type is the more exact label and wins when present; a row with an empty
    // equip_sub_type falls back to equip_type.
    return row.qulity_desc + LanguageUtil::Get(row.equip_sub_type.empty() ? row.equip_type : row.equip_sub_type);
}

std::string EquipDetailTexts::ColouredName(const DictEquipEquipModel& row) {
    return RichTextUtil::AddColor(row.name, row.qulity);
}

void EquipItemDetailComponent::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields.Link("commonModelComponent", commonModelComponent);
    fields.Link("equiptypeName", equiptypeName);
    fields.Link("equipDetailInfo", equipDetailInfo);
    fields.Link("storyDetail", storyDetail);
    fields.Link("drop", drop, engine::Need::Optional);
    fields.Link("atributeGrid", atributeGrid);
    fields.Link("attributeItem", attributeItem, engine::Need::Optional);
    fields.Link("starComponent", starComponent);
}

void EquipItemDetailComponent::OnCreated() {
    lines.Prepare(attributeItem, *atributeGrid);
}

void EquipItemDetailComponent::FreshUI(std::string_view equipId) {
    const auto row = DictDataManager::Instance().dictEquipEquip->GetModel(equipId);
    // An unknown id returns before anything is written, so the panel keeps what it showed.
    if (!row) return;
    commonModelComponent->SetOut(*row);
    equiptypeName->SetText(EquipDetailTexts::TypeLine(*row));
    if (drop) drop->SetText(row->drop);
    equipDetailInfo->SetText(EquipDetailTexts::ColouredName(*row));
    storyDetail->SetText(row->story);
    FreshAttribute(*row);
    // A table row has no star level, so zero is passed to replace the stars of whatever was shown
    // before.
    starComponent->FreshStars(0);
}

void EquipItemDetailComponent::FreshAttribute(const DictEquipEquipModel& model) {
    // Lines are added only between Begin and Finish, so a new attribute belongs inside this block.
    lines.Begin(*atributeGrid, *attributeItem);
    // The keys don't always match the field names, as with "jingu" for jinggu or "weaponFactor"
    // for weapon_facor, so neither can be derived from the other.
    lines.AddIfPositive("phy_attack", model.phy_attack);
    lines.AddIfPositive("mag_attack", model.mag_attack);
    lines.AddIfPositive("pyh_def", model.pyh_def);
    lines.AddIfPositive("mag_def", model.mag_def);
    lines.AddIfPositive("hp", model.add_maxhp);
    lines.AddIfPositive("mp", model.add_maxmp);
    lines.AddIfPositive("shenfa", model.shenfa);
    lines.AddIfPositive("jingu", model.jinggu);
    lines.AddIfPositive("neili", model.neili);
    lines.AddIfPositive("weaponFactor", model.weapon_facor);
    lines.AddRatesAndResistances(model);
    lines.Finish();
}

void EquipItemDetailComponent::CLearUI() {
    lines.Clear();
    starComponent->ClearStars();
    // The drop text is an optional link, so it is checked here as in FreshUI.
    if (drop) drop->SetText("");
    storyDetail->SetText("");
    // The panels of an item detail lie over one another, so a cleared one must not leave its name behind.
    equiptypeName->SetText("");
    equipDetailInfo->SetText("");
}

}  // namespace PELQ
