/*
 * Runs recorded actions as chains of timeline events. A skill goes through Start, Values and End,
 * each step creating the event for the next; a buff has the single step Fire. Both hand their
 * values to ViewOne's PlayAction, and both check cleared_ on entering a step and after page calls,
 * since such a call can end the fight.
 */
#include "battle/view/ViewOneSkill.h"

#include "battle/view/IBattleOpe.h"
#include "battle/view/ViewManager.h"
#include "battle/view/ViewOne.h"
#include "data/DictDataManager.h"

namespace PELQ {

namespace {

// Events hold their action weakly: an action cleared with its fight is gone, and one that runs stays alive to the
// end of its step even if the page drops the fight from inside a call.
template <class Action>
EventCallback Step(const std::shared_ptr<Action>& action, void (Action::*step)()) {
    // Needs an action owned by a shared_ptr, as shared_from_this supplies the pointer that is
    // weakened here.
    return [weak = std::weak_ptr<Action>(action), step] {
        if (const auto self = weak.lock()) (self.get()->*step)();
    };
}

}  // namespace

ViewOneSkill::ViewOneSkill(ViewOne& viewOne, ViewHero& source, std::string skillID)
    : skillID(std::move(skillID)), source(&source), viewOne(&viewOne) {}

const DictHeroSkill::Model& ViewOneSkill::modelData() const {
    return *DictDataManager::Instance().dictHeroSkill->GetModel(skillID);
}

// Lead time plus skill time, the same two waits that Start and Values schedule; a lead of 0.4 and
// a time of 0.8 give 1.2. StartAllSkills spaces the skills by it, so a change to the steps' timing
// belongs here too.
float ViewOneSkill::skillCostTime() const {
    const auto& row = modelData();
    return static_cast<float>(row.before_time) + static_cast<float>(row.skill_time);
}

void ViewOneSkill::StartSkill(const BattleLogicOneSkillExport& export_, float delay) {
    // Only the address is kept: the record must outlive the action, because Values reads it later.
    skillExport = &export_;
    delayTime = delay;
    if (delay > 0) {
        startHandler = viewOne->viewManager().timeEventManager().CreateEvent(
            Step(shared_from_this(), &ViewOneSkill::Start), delay);
    } else {
        Start();
    }
}

void ViewOneSkill::Start() {
    if (cleared_) return;
    viewOne->viewManager().battlePage().StartSkill(*this);
    // The page may have cleared this action. Without the second check, an event would be created
    // after Clear had already deleted the handles.
    if (cleared_) return;
    const double beforeTime = modelData().before_time;
    if (beforeTime > 0) {
        beforeHandler = viewOne->viewManager().timeEventManager().CreateEvent(
            Step(shared_from_this(), &ViewOneSkill::Values), beforeTime);
    } else {
        Values();
    }
}

void ViewOneSkill::Values() {
    if (cleared_) return;
    // Passing cleared_ by reference lets PlayAction notice a Clear halfway through; no end event
    // is created then.
    if (!viewOne->PlayAction(*skillExport, cleared_)) return;
    endHandler = viewOne->viewManager().timeEventManager().CreateEvent(Step(shared_from_this(), &ViewOneSkill::End),
                                                                       modelData().skill_time);
}

void ViewOneSkill::End() {
    if (cleared_) return;
    viewOne->viewManager().battlePage().EndSkill(*this);
}

void ViewOneSkill::Clear() {
    // Deleting events cannot halt a step that is already running, so the flag is set for that step
    // to find.
    cleared_ = true;
    TimeEventManager& timeline = viewOne->viewManager().timeEventManager();
    timeline.Delete(startHandler);
    timeline.Delete(beforeHandler);
    timeline.Delete(endHandler);
}

ViewOneBuff::ViewOneBuff(ViewOne& viewOne, ViewHero& source, ViewHero& target, std::string buffId, std::int64_t guid)
    : source(&source), target(&target), buffId(std::move(buffId)), guid(guid), viewOne(&viewOne) {}

base::Checked<const DictHeroBuff::Model> ViewOneBuff::modelData() const {
    return DictDataManager::Instance().dictHeroBuff->GetModel(buffId);
}

void ViewOneBuff::StartBuff(const BattleLogicOneSkillExport& export_, float delay) {
    buffExport = &export_;
    if (delay > 0) {
        startHandler =
            viewOne->viewManager().timeEventManager().CreateEvent(Step(shared_from_this(), &ViewOneBuff::Fire), delay);
    } else {
        Fire();
    }
}

void ViewOneBuff::Fire() {
    if (cleared_) return;
    viewOne->viewManager().battlePage().TriggerBuff(*this);
    if (cleared_) return;
    // The result can be ignored, as no further step follows.
    viewOne->PlayAction(*buffExport, cleared_);
}

void ViewOneBuff::Clear() {
    cleared_ = true;
    viewOne->viewManager().timeEventManager().Delete(startHandler);
}

}  // namespace PELQ
