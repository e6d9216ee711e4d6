#pragma once

#include <vector>

#include "app/time/TimeEventManager.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class SpriteImage;
}  // namespace engine

namespace PELQ {

class ViewManager;
class ViewOneBuff;
class ViewOneSkill;

/// The skill choreography of a battle tab: a melee skill runs its caster to the first target and back, any other
/// skill releases where the caster stands and sends projectiles, and the targets shake and show the hit. Every step
/// is an event on the area's timeline, deleted when the fight stops being played.
class MainBattleSkillAnimCtrl : public engine::Component {
public:
    static constexpr float projectFlyDuration = 0.2f;
    static constexpr float moveAttackDuration = 0.2f;

    void Init(ViewManager& viewManager);
    void StartSkill(ViewOneSkill& skill);
    void EndSkill(ViewOneSkill& skill);
    void TriggerBuff(ViewOneBuff& buff);
    void EndBattleCopy();
    /// Hides the caster banner.
    void HideAll();

    void Describe(engine::Fields& fields) override;

    engine::Ref<engine::SpriteImage> leftHead;
    engine::Ref<engine::SpriteImage> rightHead;
    engine::Ref<engine::SpriteImage> leftAttackText;
    engine::Ref<engine::SpriteImage> rightAttackText;
    engine::Ref<engine::GameObject> left;
    engine::Ref<engine::GameObject> right;
    bool InScreen = false;
    std::vector<TimeEvent> timeHandlers;

protected:
    void OnCreated() override { HideAll(); }

private:
    void At(double delay, EventCallback step);

    ViewManager* viewManager_ = nullptr;
};

}  // namespace PELQ
