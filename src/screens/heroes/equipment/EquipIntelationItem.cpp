/*
 * Puts equip, take-off and detail buttons on a displayed piece and carries out their actions.
 * ShowEquip fills the panel first and then sets up the buttons, which depend on the piece it
 * shows. Each action fetches the piece again through OwnPiece, so nothing happens for a missing
 * piece or another player's.
 */
#include "screens/heroes/equipment/EquipIntelationItem.h"

#include <memory>
#include <string>

#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Tied.h"
#include "model/CommonDataUtil.h"
#include "model/GrowEquip.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowFun.h"
#include "model/GrowHero.h"
#include "protocol/PBConvert.h"
#include "screens/common/ScreenPages.h"
#include "screens/common/ScreenSync.h"
#include "screens/heroes/attributes/AttributeGain.h"
#include "screens/heroes/equipment/EquipPage.h"
#include "ui/boxes/UIBoxManager.h"

namespace PELQ {

void EquipIntelationItem::Describe(engine::Fields& fields) {
    GrowEquipItemDetailComponent::Describe(fields);
    fields.Link("equipBtn", equipBtn, engine::Need::Optional);
    fields.Link("dropBtn", dropBtn, engine::Need::Optional);
    fields.Link("detailBtn", detailBtn, engine::Need::Optional);
}

void EquipIntelationItem::SetEquipPage(EquipPage* page) {
    equipPage = page;
}

void EquipIntelationItem::SetEquipDetailPage(UIPage* page) {
    equipDetailPage = page;
}

void EquipIntelationItem::ShowEquip(const GrowEquip& ge) {
    FreshUI(ge);
    InitEvent();
}

const GrowEquip* EquipIntelationItem::OwnPiece() const {
    const GrowEquip* piece = growEquip();
    if (!piece || !piece->fullPlayer().isSelf) return nullptr;
    return piece;
}

void EquipIntelationItem::InitEvent() {
    const GrowEquip* piece = growEquip();
    // A positive hero uid means worn; OnDrop writes -1 to mark the piece as free.
    const bool worn = piece && piece->instEquip.herouid() > 0;
    if (equipBtn) {
        // Equipping needs the list page, which supplies the hero and the slot, so without one the
        // button is hidden even for a free piece.
        const bool offer = !worn && equipPage;
        equipBtn->SetActive(offer);
        if (offer) ScreenPages::OnTap(*equipBtn, [this](engine::GameObject&) { OnEquip(); });
    }
    if (dropBtn) {
        dropBtn->SetActive(worn);
        if (worn) ScreenPages::OnTap(*dropBtn, [this](engine::GameObject&) { OnDrop(); });
    }
    if (detailBtn) ScreenPages::OnTap(*detailBtn, [this](engine::GameObject&) { OnDetail(); });
}

void EquipIntelationItem::ClearData() {
    SetEquipPage(nullptr);
    SetEquipDetailPage(nullptr);
    CLearUI();
}

void EquipIntelationItem::OnEquip() {
    const GrowEquip* piece = OwnPiece();
    if (!piece || !equipPage) return;
    const auto hero = equipPage->growHero();
    if (!hero) return;
    // The plan takes the piece as the model's own handle, while OwnPiece gives only a plain
    // pointer.
    const auto newGE = piece->fullPlayer().GetGrowEquipByUid(piece->instEquip.id());
    const std::vector<GrowHero::OneKeyEquip> plan{{equipPage->equipPos, equipPage->magic, newGE}};
    // The attributes are copied before the request, because the callback compares them with the
    // hero's values after the answer.
    const NormalAttributeData before = hero->normalAttribute;
    const std::string heroId = hero->instHero.heroid();
    engine::Ref<EquipPage> page = equipPage;
    hero->EquipEquipments(
        plan, engine::Tied(*equipPage, [page, heroId, before] {
            // The hero is looked up again by id so that the current values are read, not those of
            // the object held before the request.
            if (const auto now = GrowFun::Ins().growFullPlayer().GetGrowHero(heroId)) {
                NormalAttributeData difference = now->normalAttribute;
                difference.Des(before);
                UIBoxManager::Instance().CreateMulityPopMessage(CommonDataUtil::NormalAttributeToSB(difference));
            }
            if (page) page->Close();
        }));
}

void EquipIntelationItem::OnDrop() {
    const GrowEquip* piece = OwnPiece();
    if (!piece) return;
    auto request = std::make_shared<pb::CSSyncInstData>();
    pb::PBInstEquip& copy = *request->add_updateinstequips();
    // Only the copy is marked as taken off; the piece in the model keeps its hero until the data
    // is updated.
    copy = PBConvert::DeepCopy(piece->instEquip);
    copy.set_herouid(-1);
    // The callback holds its own reference to the page, so it does not depend on this entry's
    // field, which ClearData resets. In a list no detail page is set and nothing is closed.
    engine::Ref<UIPage> detail = equipDetailPage;
    ScreenSync::Send(Owner(), std::move(request), CSMessageType::hero_drop_equip, [detail](bool success) {
        if (success && detail) detail->Close();
    });
}

void EquipIntelationItem::OnDetail() {
    const GrowEquip* piece = OwnPiece();
    if (!piece || !detailBtn) return;
    // The options carry ids and not the piece itself: uid 42 of player 7 gives
    // "equipUid=42&pid=7".
    ScreenPages::OpenFrom(
        *detailBtn, kDetailPage,
        "equipUid=" + std::to_string(piece->instEquip.id()) + "&pid=" + std::to_string(piece->instEquip.playeruid()));
}

}  // namespace PELQ
