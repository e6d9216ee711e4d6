/*
 * Fills the detail view of one owned piece from its record and its table row. FreshUI stores the
 * owner and record uids, then writes the texts and stars from the piece it was given, while
 * FreshAttribute finds the piece again through growEquip. The uids therefore have to be stored
 * before the attributes are drawn. Without a table row the view is cleared instead.
 */
#include "screens/heroes/equipment/GrowEquipItemDetailComponent.h"

#include <string>

#include "engine/scene/Fields.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Text.h"
#include "model/GrowEquip.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowFun.h"
#include "screens/heroes/equipment/EquipItemDetailComponent.h"
#include "ui/pool/ListItems.h"

namespace PELQ {

namespace {

// For texts linked as optional, which a layout may leave out; the required ones are written
// directly.
void SetIfPresent(const engine::Ref<engine::Text>& text, std::string value) {
    if (text) text->SetText(std::move(value));
}

}  // namespace

void GrowEquipItemDetailComponent::Describe(engine::Fields& fields) {
    CommonModelComponent::Describe(fields);
    fields.Link("baoshiCount", baoshiCount, engine::Need::Optional);
    fields.Link("gongmingLev", gongmingLev, engine::Need::Optional);
    fields.Link("equiptypeName", equiptypeName);
    fields.Link("equipDetailInfo", equipDetailInfo);
    fields.Link("atributeGrid", atributeGrid);
    fields.Link("drop", drop, engine::Need::Optional);
    fields.Link("storyDetail", storyDetail, engine::Need::Optional);
    fields.Link("starComponent", starComponent);
    fields.Link("attributeItem", attributeItem, engine::Need::Optional);
}

void GrowEquipItemDetailComponent::OnCreated() {
    lines.Prepare(attributeItem, *atributeGrid);
}

// Needs both the owner and the piece to be in the model still, and gives null otherwise. The
// pointer carries no ownership, so use it at once and look it up again later rather than keeping
// it.
const GrowEquip* GrowEquipItemDetailComponent::growEquip() const {
    const auto player = GrowFun::Ins().players.Find(playerUid);
    if (!player || !*player) return nullptr;
    return (*player)->GetGrowEquipByUid(equipUid).get();
}

void GrowEquipItemDetailComponent::FreshUI(const GrowEquip& ge) {
    playerUid = ge.instEquip.playeruid();
    equipUid = ge.instEquip.id();
    const DictEquipEquipModel* row = ge.modelData();
    if (!row) {
        // The uids stored above stay set after this, so growEquip can still find the piece
        // although the view is blank.
        CLearUI();
        return;
    }
    SetOut(*row);
    equiptypeName->SetText(EquipDetailTexts::TypeLine(*row));
    equipDetailInfo->SetText(EquipDetailTexts::ColouredName(*row));
    FreshAttribute();
    starComponent->FreshStars(ge.instEquip.starlev());
    if (baoshiCount) {
        // Shown with a plus sign, so a result of 12 reads +12.
        baoshiCount->SetText("+" + std::to_string(ge.GetBaoshiLevs()));
        baoshiCount->SetColor(engine::Color{});
    }
    if (gongmingLev) {
        gongmingLev->SetText("");
        gongmingLev->SetColor(engine::Color{});
    }
    SetIfPresent(drop, row->drop);
    SetIfPresent(storyDetail, row->story);
}

void GrowEquipItemDetailComponent::FreshAttribute() {
    // Begin and Finish run even when the piece is gone; the lines are then simply not added.
    lines.Begin(*atributeGrid, *attributeItem);
    if (const GrowEquip* ge = growEquip()) {
        const NormalAttributeData& a = ge->normalAttribute;
        // These four come from the piece's own methods, the values below straight from its
        // normalAttribute data.
        lines.AddIfPositive("attack", ge->attack());
        lines.AddIfPositive("defence", ge->defence());
        lines.AddIfPositive("hp", ge->hp());
        lines.AddIfPositive("mp", ge->mp());
        lines.AddIfPositive("shenfa", a.shenfa);
        lines.AddIfPositive("jingu", a.jinggu);
        lines.AddIfPositive("neili", a.neili);
        lines.AddIfPositive("weaponFactor", a.weaponFactor);
        lines.AddIfPositive("attack_speed", a.attack_speed);
        lines.AddRatesAndResistances(a);
    }
    lines.Finish();
}

void GrowEquipItemDetailComponent::CLearUI() {
    lines.Clear();
    starComponent->ClearStars();
    SetIfPresent(drop, "");
    SetIfPresent(storyDetail, "");
    SetIfPresent(baoshiCount, "");
    SetIfPresent(gongmingLev, "");
    // A piece that is gone shows nothing at all, not its last name.
    equiptypeName->SetText("");
    equipDetailInfo->SetText("");
}

}  // namespace PELQ
