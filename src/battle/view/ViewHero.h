#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"

namespace PELQ {

class BattleLogicHero;
class ViewHeroUI;
class ViewManager;
class ViewOneSkill;

/// One fighter of the fight being played: the simulated fighter, its side and its widget, and the moves and effects
/// of its skills on that widget.
class ViewHero {
public:
    /// Takes the fighter's widget from the area's page.
    void Init(BattleLogicHero& bh, ViewManager& viewManager, bool isAttack);
    /// Gives the widget back to the page.
    void Clear();

    void PlayAnim(const std::string& id) const;
    /// Hides the name and bar and plays "attack".
    void StandTo() const;
    void Idle() const;
    /// Runs most of the way to the target.
    void MoveTo(const ViewHero& target, float duration) const;
    /// Runs back to its place.
    void Return(float duration) const;
    void Release(const std::string& release_effect) const;
    /// Shakes, and plays the skill's hit effect for `duration`.
    void Behit(const ViewOneSkill& skill, float duration) const;
    /// Sends the skill's projectile at each target of the action.
    void ProjectTo(const ViewOneSkill& skill, float duration) const;
    void HitTargets(const ViewOneSkill& skill, float duration) const;

    std::int64_t guid() const;

    BattleLogicHero* bh = nullptr;
    ViewManager* viewManager = nullptr;
    engine::Ref<ViewHeroUI> ui;
    bool isAttack = false;
    /// Target guids of the log entry being built.
    std::vector<std::int64_t> tmps;
};

}  // namespace PELQ
