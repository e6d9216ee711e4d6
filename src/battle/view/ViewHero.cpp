/*
 * Acts out one fighter's part of a skill on its page widget: stepping forward, releasing, sending
 * projectiles, taking hits and running home. Each method starts its animation or tween and returns
 * at once, so the caller sets the pace by the durations it passes and by when it calls. Effects
 * come from the shared pool and are given back after a delay fixed at the start. Once Clear has
 * dropped the widget, these moves do nothing.
 */
#include "battle/view/ViewHero.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "battle/sim/BattleLogicHero.h"
#include "battle/view/BattleEffects.h"
#include "battle/view/IBattleOpe.h"
#include "battle/view/ViewHeroUI.h"
#include "battle/view/ViewManager.h"
#include "battle/view/ViewOne.h"
#include "battle/view/ViewOneSkill.h"
#include "engine/scene/GameObject.h"
#include "engine/tweens/Tween.h"

namespace PELQ {

void ViewHero::Init(BattleLogicHero& fighter, ViewManager& area, bool attack) {
    bh = &fighter;
    viewManager = &area;
    isAttack = attack;
    ui = engine::Ref<ViewHeroUI>(area.battlePage().AddHeroUI(*this));
}

void ViewHero::Clear() {
    // Cleared before the page takes the widget back, so that a move arriving later is skipped and
    // does not touch a widget that may show another fighter.
    ui = nullptr;
    viewManager->battlePage().DeleteHeroUI(*this);
}

std::int64_t ViewHero::guid() const {
    return bh->guid;
}

void ViewHero::PlayAnim(const std::string& id) const {
    if (ui) ui->PlayAnim(id);
}

void ViewHero::StandTo() const {
    if (!ui) return;
    ui->HideHideUI();
    ui->PlayAnim("attack");
}

void ViewHero::Idle() const {
    if (!ui) return;
    ui->PlayAnim("idle");
    ui->ShowHideUI();
}

void ViewHero::MoveTo(const ViewHero& target, float duration) const {
    if (!ui || !target.ui) return;
    const engine::Vec2 from = ui->Owner().WorldPosition();
    const engine::Vec2 to = target.ui->Owner().WorldPosition();
    ui->HideHideUI();
    // Stops at 70% of the way, so the figures don't overlap: from x = 100 to a target at x = 300
    // it runs to 100 + 0.7 * 200 = 240.
    ui->MoveWorld({from.x + 0.7f * (to.x - from.x), from.y + 0.7f * (to.y - from.y)}, duration);
    ui->PlayAnim("move");
}

void ViewHero::Return(float duration) const {
    if (!ui) return;
    // The name and bar stay hidden during the run; Idle is what shows them again.
    ui->PlayAnim("move");
    ui->ReturnHome(duration);
}

void ViewHero::Release(const std::string& release_effect) const {
    if (release_effect.empty() || !ui) return;
    engine::GameObject* effect = BattleEffects::Spawn(BattleEffects::ReleaseTemplate(), *ui->skillEffectPos);
    if (!effect) return;
    const int frames = BattleEffects::PlayFrames(*effect, "skill_release/" + release_effect, false);
    // The effect lives as long as its frames last at 15 a second: 30 frames give 2 seconds. The
    // floor of 0.1 covers an effect with no frames or just one.
    BattleEffects::Unspawn(*effect, std::max(static_cast<float>(frames) / 15.0f, 0.1f));
}

void ViewHero::Behit(const ViewOneSkill& skill, float duration) const {
    if (!ui) return;
    // The shake comes before the effect checks, so a skill without a hit effect still shows that
    // it landed.
    ui->ShakeBody();
    const auto& row = skill.modelData();
    if (row.hit_effect.empty()) return;
    engine::GameObject* effect = BattleEffects::Spawn(BattleEffects::HitTemplate(row.hit_prefab), *ui->behitEffectPos);
    if (!effect) return;
    BattleEffects::PlayFrames(*effect, "skill_hit/" + row.hit_effect, false);
    BattleEffects::Unspawn(*effect, std::max(duration, 0.0f));
}

void ViewHero::ProjectTo(const ViewOneSkill& skill, float duration) const {
    const auto& row = skill.modelData();
    if (row.project_effect.empty() || !ui) return;
    for (const std::int64_t guid : skill.skillExport->skillHitTargets) {
        const ViewHero& target = skill.viewOne->Hero(guid);
        // A target without a widget is passed over, and the other targets still get their
        // projectile.
        if (!target.ui) continue;
        engine::GameObject* fly =
            BattleEffects::Spawn(BattleEffects::FlyTemplate(row.project_effect), *ui->skillEffectPos);
        if (!fly) continue;
        const engine::Vec2 from = ui->Owner().WorldPosition();
        const engine::Vec2 to = target.ui->Owner().WorldPosition();
        // Turns the projectile along the line between the two fighters, in degrees: a target 100
        // right and 100 up of the shooter gives atan2(100, 100), or 45.
        fly->SetRotation(std::atan2(to.y - from.y, to.x - from.x) * 180.0f / std::numbers::pi_v<float>);
        engine::MoveWorldTo(*fly, to, duration);
        // The same duration as the flight, so the projectile goes back to the pool as it arrives.
        BattleEffects::Unspawn(*fly, duration);
    }
}

void ViewHero::HitTargets(const ViewOneSkill& skill, float duration) const {
    for (const std::int64_t guid : skill.skillExport->skillHitTargets) skill.viewOne->Hero(guid).Behit(skill, duration);
}

}  // namespace PELQ
