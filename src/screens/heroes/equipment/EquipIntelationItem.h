#pragma once

#include "engine/scene/Ref.h"
#include "screens/heroes/equipment/GrowEquipItemDetailComponent.h"

namespace engine {
class GameObject;
}

namespace PELQ {

class EquipPage;
class GrowEquip;
class UIPage;

/// An owned piece with up to three buttons: equip it into the slot of the list page that shows it, take it off
/// the hero who wears it, or open its detail. It serves the slot's list and, as its header, the piece's detail page.
/// Every action looks the piece up by uid first: a piece gone meanwhile does nothing.
class EquipIntelationItem : public GrowEquipItemDetailComponent {
public:
    static constexpr const char* kDetailPage = "EquipDetailPage";

    void Describe(engine::Fields& fields) override;

    void SetEquipPage(EquipPage* page);
    /// The detail page that shows this entry as its header; its class is its own business here.
    void SetEquipDetailPage(UIPage* page);
    void ShowEquip(const GrowEquip& ge);
    void InitEvent();
    void ClearData();

    engine::Ref<engine::GameObject> equipBtn;
    engine::Ref<engine::GameObject> dropBtn;
    engine::Ref<engine::GameObject> detailBtn;
    engine::Ref<EquipPage> equipPage;
    engine::Ref<UIPage> equipDetailPage;

private:
    /// The piece shown, when it is still the own player's.
    const GrowEquip* OwnPiece() const;
    void OnEquip();
    void OnDrop();
    void OnDetail();
};

}  // namespace PELQ
