#pragma once

#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "ui/base/UIPage.h"

namespace engine {
class GameObject;
}

namespace PELQ {

class PreViewHeroAttributeSubNode;
class PreViewHeroBaseSubNode;
class PreViewHeroProduceSubNode;
class PreViewHeroSkillSubNode;
class ToggleHelper;

/// A hero from the tables, owned or not, as the option "heroId" names it: a fixed block with the picture, quality,
/// name, fragments and sect, over three tabs, attributes, skills and an empty one.
class PreViewHeroPage : public UIPage {
public:
    void Describe(engine::Fields& fields) override;

    void DoLoad() override;
    void DoOpen() override;
    void DoReopen() override;
    void DoClose() override;
    void OnValueChanged(ToggleHelper& toggle, bool isOn);
    void FreshPage();

    engine::Ref<PreViewHeroAttributeSubNode> preViewHeroAttribtueSub;
    engine::Ref<PreViewHeroSkillSubNode> preViewHeroSkillSubNode;
    engine::Ref<PreViewHeroProduceSubNode> preiViewHeroProduceSubNode;
    engine::Ref<PreViewHeroBaseSubNode> preViewHeroBaseSubNode;
    engine::Ref<engine::GameObject> toggleGroup;
    engine::Ref<engine::GameObject> closeBtn;
    std::vector<engine::Ref<ToggleHelper>> togglerHelpers;
    engine::Ref<ToggleHelper> currentToggle;
    std::string heroId;

private:
    void ShowHero();
};

}  // namespace PELQ
