#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/scene/Ref.h"
#include "ui/pool/UIItemPool.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace PELQ {

class CommonModelComponent;
class GrowEquip;
class GrowHero;
class GrowSkill;

/// One skill of the hero skill tab: name, description, icon, level and the price of the next level, a level-up
/// button and a button that moves the skill one place up the battle order. It keeps the skill's record uid and looks
/// the skill up on every use.
class HeroSkillItem : public UIItemPool {
public:
    using MoveUp = std::function<void(HeroSkillItem& row)>;

    void Describe(engine::Fields& fields) override;

    void Init(const GrowSkill& skill, MoveUp onMoveUp);
    void FreshUI();
    void OnSkillLevelUp();
    /// Adds to `count` and the two running totals the levels this skill may still take in one pass of the one-key
    /// button, after what the pass has already spent. Changes nothing else.
    void OneKeySkillUp(int& count, std::int64_t& costPoint, std::int64_t& costCoin) const;
    void OnMoveOrderUp();

    /// The skill shown, as the model holds it now; null once it is gone.
    std::shared_ptr<GrowSkill> skill() const;
    /// The level this skill may not reach: the owning hero's level, or 16 × the owning piece's stars; 0 without owner.
    int Ceiling() const;
    bool IsEquipSkill() const;

    engine::Ref<engine::Text> skillLev;
    engine::Ref<engine::Text> skillName;
    engine::Ref<engine::Text> skillDetail;
    engine::Ref<engine::Text> skillUpCostDetail;
    engine::Ref<CommonModelComponent> skillIcon;
    engine::Ref<engine::GameObject> skillMask;
    engine::Ref<engine::GameObject> skillupBtn;
    engine::Ref<engine::GameObject> moveUpBtn;
    /// The skill record's uid.
    std::int64_t gs = 0;
    MoveUp onMoveUpAction;

private:
    std::shared_ptr<GrowHero> OwnerHero() const;
    std::shared_ptr<GrowEquip> OwnerEquip() const;
    void ShowDictData(const GrowSkill& skill);
    void ShowInstData(const GrowSkill& skill);
};

}  // namespace PELQ
