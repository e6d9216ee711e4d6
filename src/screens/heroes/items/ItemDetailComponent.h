#pragma once

#include <string_view>

#include "engine/scene/Ref.h"
#include "ui/base/UIPart.h"

namespace PELQ {

class EquipItemDetailComponent;
class GoodItemDetailComponent;
class HeroItemDetailComponent;
class PlayerItemDetailComponent;
class SkillItemDetailComponent;

/// The read-only description of any item reference: one panel per item class, laid over one another around one
/// shared icon, of which only the panel of the item's class is filled.
class ItemDetailComponent : public UIPart {
public:
    static constexpr std::string_view kTemplate = "ui/component/ItemDetailComponent";

    void Describe(engine::Fields& fields) override;

    /// Fills the panel of the class and shows the composite; a class outside the five hides it for this item.
    void Init(std::string_view classId, std::string_view propId, std::string_view objId);
    void InitPlayer(std::string_view propId);
    /// By equipment table id, not by an owned piece's uid.
    void InitEquip(std::string_view equipId);
    void InitGood(std::string_view goodId);
    void InitHero(std::string_view heroId);
    void InitSkill(std::string_view skillId);
    void ClearUI();

    engine::Ref<EquipItemDetailComponent> equip;
    engine::Ref<GoodItemDetailComponent> good;
    engine::Ref<HeroItemDetailComponent> hero;
    engine::Ref<PlayerItemDetailComponent> player;
    engine::Ref<SkillItemDetailComponent> skill;
};

}  // namespace PELQ
