/*
 * Turns the start of a skill into a chain of timed steps on the fighters' views. StartSkill
 * chooses between a run to the first target and a release on the spot, and queues the later steps
 * through At, which keeps every event handle. EndBattleCopy deletes those events, so no step is
 * left waiting once the fight stops being played. Init has to come first, because the timeline is
 * reached through the view manager.
 */
#include "battle/view/MainBattleSkillAnimCtrl.h"

#include <memory>

#include "battle/view/ViewBuff.h"
#include "battle/view/ViewHero.h"
#include "battle/view/ViewManager.h"
#include "battle/view/ViewOne.h"
#include "battle/view/ViewOneSkill.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/SpriteImage.h"

namespace PELQ {

void MainBattleSkillAnimCtrl::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    // The links may be absent from a page, which is why HideAll tests each one before using it.
    fields.Link("leftHead", leftHead, engine::Need::Optional);
    fields.Link("rightHead", rightHead, engine::Need::Optional);
    fields.Link("leftAttackText", leftAttackText, engine::Need::Optional);
    fields.Link("rightAttackText", rightAttackText, engine::Need::Optional);
    fields.Link("left", left, engine::Need::Optional);
    fields.Link("right", right, engine::Need::Optional);
}

void MainBattleSkillAnimCtrl::HideAll() {
    for (const auto& head : {leftHead, rightHead}) {
        if (!head) continue;
        head->Owner().SetActive(false);
        head->Owner().SetAnchoredPosition({0, 0});
    }
    for (const auto& text : {leftAttackText, rightAttackText}) {
        if (text) text->Owner().SetActive(false);
    }
}

void MainBattleSkillAnimCtrl::Init(ViewManager& viewManager) {
    viewManager_ = &viewManager;
}

void MainBattleSkillAnimCtrl::At(double delay, EventCallback step) {
    timeHandlers.push_back(viewManager_->timeEventManager().CreateEvent(std::move(step), delay));
}

void MainBattleSkillAnimCtrl::StartSkill(ViewOneSkill& skill) {
    if (!viewManager_) return;
    const auto& row = skill.modelData();
    const auto bt = static_cast<float>(row.before_time);
    const auto st = static_cast<float>(row.skill_time);
    ViewHero* caster = skill.source;
    ViewOne& fight = *skill.viewOne;
    const auto& targets = skill.skillExport->skillHitTargets;
    // Steps hold the skill weakly: a fight that is cleared takes its fighters with it.
    const std::weak_ptr<ViewOneSkill> weak = skill.shared_from_this();
    if (row.skill_type == "move" && !targets.empty()) {
        // The raw pointers to caster and target are used in a step only after the weak pointer
        // shows that the skill still lives.
        ViewHero* first = &fight.Hero(targets.front());
        const std::string release = row.release_effect;
        caster->MoveTo(*first, bt);
        At(bt, [weak, caster, first, release] {
            if (weak.expired()) return;
            caster->PlayAnim("attack");
            caster->Release(release);
        });
        At(bt, [weak, first] {
            if (const auto self = weak.lock()) first->Behit(*self, static_cast<float>(self->modelData().skill_time));
        });
        // With a before_time of 0.3, the caster arrives and strikes at 0.3, turns back at 0.5 and
        // idles at 0.8. The way back takes as long as the way there.
        At(bt + moveAttackDuration, [weak, caster, bt] {
            if (!weak.expired()) caster->Return(bt);
        });
        At(bt + moveAttackDuration + bt, [weak, caster] {
            if (!weak.expired()) caster->Idle();
        });
        return;
    }
    // A melee skill that reached nobody plays where the caster stands.
    caster->StandTo();
    caster->Release(row.release_effect);
    At(bt, [weak, caster] {
        if (const auto self = weak.lock()) caster->ProjectTo(*self, projectFlyDuration);
    });
    // The flight time is taken out of the hit time, so the whole still ends at before_time plus
    // skill_time: with 0.5 and 1, projectiles leave at 0.5, land at 0.7 and the hit lasts 0.8.
    At(bt + projectFlyDuration, [weak, caster, st] {
        if (const auto self = weak.lock()) caster->HitTargets(*self, st - projectFlyDuration);
    });
}

void MainBattleSkillAnimCtrl::EndSkill(ViewOneSkill& skill) {
    skill.source->Idle();
}

void MainBattleSkillAnimCtrl::TriggerBuff(ViewOneBuff& buff) {
    const auto shown = buff.viewOne->viewBuffs.Find(buff.guid);
    // A buff with no view in the fight is passed over.
    if (shown) (*shown)->TriggerBuff(buff);
}

void MainBattleSkillAnimCtrl::EndBattleCopy() {
    if (viewManager_) {
        for (const TimeEvent& event : timeHandlers) viewManager_->timeEventManager().Delete(event);
    }
    timeHandlers.clear();
}

}  // namespace PELQ
