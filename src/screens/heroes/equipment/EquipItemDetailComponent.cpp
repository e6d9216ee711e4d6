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

using Form = AttributeLines::Form;

std::string EquipDetailTexts::TypeLine(const DictEquipEquipModel& row) {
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
    if (!row) return;
    commonModelComponent->SetOut(*row);
    equiptypeName->SetText(EquipDetailTexts::TypeLine(*row));
    if (drop) drop->SetText(row->drop);
    equipDetailInfo->SetText(EquipDetailTexts::ColouredName(*row));
    storyDetail->SetText(row->story);
    FreshAttribute(*row);
    starComponent->FreshStars(0);
}

void EquipItemDetailComponent::FreshAttribute(const DictEquipEquipModel& model) {
    lines.Begin(*atributeGrid, *attributeItem);
    auto add = [&](const char* key, double value, Form form = Form::Plain) {
        if (value > 0) lines.Add(key, value, form);
    };
    add("phy_attack", model.phy_attack);
    add("mag_attack", model.mag_attack);
    add("pyh_def", model.pyh_def);
    add("mag_def", model.mag_def);
    add("hp", model.add_maxhp);
    add("mp", model.add_maxmp);
    add("shenfa", model.shenfa);
    add("jingu", model.jinggu);
    add("neili", model.neili);
    add("weaponFactor", model.weapon_facor);
    add("xixue_factor", model.xixue_factor, Form::Percent);
    add("miss_radio", model.miss_radio, Form::Percent);
    add("crit_radio", model.crit_radio, Form::Percent);
    add("crit_dmg_percent", model.crit_dmg_percent, Form::Percent);
    add("unxuanyun", model.unxuanyun);
    add("unjinggu", model.unjinggu);
    add("unhunshui", model.unhunshui);
    add("unfengyin", model.unfengyin);
    add("unjinfa", model.unjinfa);
    add("unmeihuo", model.unmeihuo);
    lines.Finish();
}

void EquipItemDetailComponent::CLearUI() {
    lines.Clear();
    starComponent->ClearStars();
    if (drop) drop->SetText("");
    storyDetail->SetText("");
    // The panels of an item detail lie over one another, so a cleared one must not leave its name behind.
    equiptypeName->SetText("");
    equipDetailInfo->SetText("");
}

}  // namespace PELQ
