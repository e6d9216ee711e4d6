#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "ui/pool/UIItemPool.h"
#include "ui/pool/UIItemPoolCtrl.h"

namespace engine {
class Grid;
class Text;
}  // namespace engine

namespace PELQ {

class RewardItemComponent;

/// One skill of the preview: the skill's cell, which opens its detail, and its name.
class PreHeroSkillItem : public UIItemPool {
public:
    void Describe(engine::Fields& fields) override;
    void Init(std::string_view skillId);

    engine::Ref<RewardItemComponent> rewardItemComponent;
    engine::Ref<engine::Text> skillName;
};

/// The preview's skill block: the hero's skills in table order, one row each.
class PreViewHeroSkillSubNode : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void ShowHero(std::string_view id);
    void ShowHeroSkills();
    void ClearSkillItems();
    void DoClose() { ClearSkillItems(); }

    engine::Ref<PreHeroSkillItem> preSkillItem;
    engine::Ref<engine::Grid> grid;
    UIItemPoolCtrl<PreHeroSkillItem> pool;
    std::string heroId;

protected:
    void OnCreated() override;
};

}  // namespace PELQ
