/*
 * Turns "name:value" texts into a lookup table and gives actions and triggers their fire-once
 * behaviour. An action is initialised with its owner, row and done handler, then started once and
 * polled through OrderUpdate; whichever of the two first reports completion leads to ActionDone.
 * Callbacks are moved out of their member before they run, so code reached from a callback can't
 * fire it a second time.
 */
#include "guide/GuideExeBase.h"

#include <utility>

#include "base/PELQDebug.h"
#include "base/Strings.h"
#include "data/GuideTables.h"
#include "guide/ExeRows.h"

namespace PELQ {

// "id:5" stores "5" under "id"; "id:" leaves one part and "a:b:c" three, so both go to `dropped`.
// Without a `dropped` list such texts vanish silently.
GuideVals ParseGuideArgs(const std::vector<std::string>& args, std::vector<std::string>* dropped) {
    GuideVals vals;
    for (const std::string& arg : args) {
        std::vector<std::string> parts = base::Split(arg, ":", base::EmptyParts::Drop);
        if (parts.size() == 2) {
            vals[parts[0]] = std::move(parts[1]);
        } else if (dropped) {
            dropped->push_back(arg);
        }
    }
    return vals;
}

// --- BaseAction ----------------------------------------------------------------------------------------------------

void BaseAction::Init(const std::vector<std::string>& args) {
    std::vector<std::string> dropped;
    vals = ParseGuideArgs(args, &dropped);
    for (const std::string& arg : dropped) PELQDebug::LogWarning("error! bad syntax param = " + arg);
}

void BaseAction::ActionStart(BaseTrigger* trigger) {
    // The member is emptied before the call, so a callback that gets back here finds nothing to
    // run.
    if (actionStartCB) {
        auto start = std::exchange(actionStartCB, {});
        start();
    }
    // An action that finishes in its start calls the done handler inside this call, so for a
    // tutorial step the next step may already be running when ActionStart returns.
    if (OnActionStart(trigger)) ActionDone();
}

void BaseAction::OrderUpdate() {
    if (OnOrderUpdate()) ActionDone();
}

const std::string* BaseAction::Arg(std::string_view name) const {
    const auto found = vals.find(name);
    return found == vals.end() ? nullptr : &found->second;
}

// --- EngineExeAction -----------------------------------------------------------------------------------------------

void EngineExeAction::Init(GuideExeStep* step, const DictGuideStepModel& data, std::function<void()> doneHandler) {
    actionDoneHandler = std::move(doneHandler);
    guideStep = step;
    type = data.action_type;
    sub_type = data.action_sub_type;
    BaseAction::Init(data.action_args);
}

void EngineExeAction::Init(EngineExeStep* step, const ExeActionData& data, std::function<void()> doneHandler) {
    actionDoneHandler = std::move(doneHandler);
    engineStep = step;
    type = data.type;
    sub_type = data.sub_type;
    BaseAction::Init(data.param);
}

void EngineExeAction::ActionDone() {
    if (!actionDoneHandler) return;
    // A later ActionDone, for instance from another OrderUpdate, finds the handler empty and
    // returns, so the owner can't be advanced twice.
    auto done = std::exchange(actionDoneHandler, {});
    done();
}

std::string EngineExeAction::desc() const {
    return " 类型 " + type + "  参数 " + sub_type;
}

std::vector<ViewHero*> EngineExeAction::GetViewActor(int /*roleType*/) const {
    return {};
}

// --- BaseTrigger ---------------------------------------------------------------------------------------------------

void BaseTrigger::Init(const std::vector<std::string>& args) {
    vals = ParseGuideArgs(args);
}

void BaseTrigger::Ready(Callback callback) {
    OnPostTrigger = std::move(callback);
}

void BaseTrigger::Trigger() {
    triggered = true;
    if (!OnPostTrigger) return;
    // Taken out first, so the callback may call Ready to hold a new one without it being wiped
    // afterwards.
    auto fire = std::exchange(OnPostTrigger, {});
    fire(*this);
}

void BaseTrigger::Clear() {
    OnPostTrigger = {};
}

const std::string* BaseTrigger::Arg(std::string_view name) const {
    const auto found = vals.find(name);
    return found == vals.end() ? nullptr : &found->second;
}

}  // namespace PELQ
