#pragma once

#include <functional>

#include "engine/input/PointerEvent.h"
#include "engine/scene/Ref.h"
#include "screens/heroes/items/CommonModelComponent.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace PELQ {

class GrowEquip;
class StarComponent;

/// One equipment or magic slot of a hero: the piece worn there with its stars and gem level, or an empty place with
/// an add mark; a red dot when a better free piece is suggested or the piece can star up. A tap reports the slot.
class HeroEquipItem : public CommonModelComponent, public engine::PointerClickHandler {
public:
    using ClickCall = std::function<void(HeroEquipItem& cell)>;
    static constexpr const char* kEmptyFrame = "UI_kaung_xuanzhong_01";
    static constexpr const char* kEmptyBack = "UI_kuang_9g_di_01";

    void Describe(engine::Fields& fields) override;

    void Init(ClickCall onClickCall, int slot, bool magicSlot);
    void ShowEquipInfo(const GrowEquip* growEquip, const GrowEquip* remaindEquip);
    void OnPointerClick(engine::PointerEvent& event) override;
    void ClearUI();

    engine::Ref<StarComponent> starComponent;
    engine::Ref<engine::Text> baoshiCount;
    engine::Ref<engine::Text> gongmingLev;
    engine::Ref<engine::GameObject> addEquip;
    engine::Ref<engine::GameObject> redTip;
    int equipPos = 0;
    bool magic = false;
    ClickCall onClick;
};

}  // namespace PELQ
