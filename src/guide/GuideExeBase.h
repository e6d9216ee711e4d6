#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// The protocol that every guide action and condition follows, and the arguments that configure them. Nothing here
// needs the engine, so the scripted runner shares it too.

namespace PELQ {

class BaseTrigger;
class EngineExeStep;
class GuideExeStep;
class ViewHero;
struct DictGuideStepModel;
struct ExeActionData;

/// Arguments by name, each value a text that its reader parses when it needs it.
using GuideVals = std::map<std::string, std::string, std::less<>>;

/// Parses "name:value" texts: split at every ':', empty parts dropped, exactly two parts kept, a later name replacing
/// an earlier one. The texts of any other shape are appended to `dropped` when it is given.
GuideVals ParseGuideArgs(const std::vector<std::string>& args, std::vector<std::string>* dropped = nullptr);

/// Something started once, updated every frame until it says it is done, and done exactly once.
class BaseAction {
public:
    virtual ~BaseAction() = default;

    /// Parses the arguments; each one of a bad shape gets a warning.
    void Init(const std::vector<std::string>& args);
    /// Runs the start callback once, then the start; done at once when the start says so.
    void ActionStart(BaseTrigger* trigger = nullptr);
    /// The per-frame test; done when it says so.
    void OrderUpdate();
    virtual void ActionDone() {}

    /// The value of an argument, or null.
    const std::string* Arg(std::string_view name) const;
    bool HasArg(std::string_view name) const { return Arg(name) != nullptr; }

    GuideVals vals;
    std::function<void()> actionStartCB;

protected:
    virtual bool OnOrderUpdate() { return false; }
    virtual bool OnActionStart(BaseTrigger* /*trigger*/) { return true; }
};

/// The base of every guide action: it knows its step and the row it came from, and tells its owner once that it is
/// done. A plain one is done as soon as it starts.
class EngineExeAction : public BaseAction {
public:
    /// For a step of the tutorial.
    void Init(GuideExeStep* step, const DictGuideStepModel& data, std::function<void()> doneHandler);
    /// For a step of the scripted runner.
    void Init(EngineExeStep* step, const ExeActionData& data, std::function<void()> doneHandler);
    /// Calls the done handler once: it is cleared before it runs.
    void ActionDone() override;
    std::string desc() const;
    /// The battle view's heroes that an action of this role would act on; none.
    std::vector<ViewHero*> GetViewActor(int roleType) const;

    std::string type;
    std::string sub_type;
    std::function<void()> actionDoneHandler;
    GuideExeStep* guideStep = nullptr;
    EngineExeStep* engineStep = nullptr;
};

/// Something that can fire once into a callback, configured by the same arguments; the base of the conditions.
class BaseTrigger {
public:
    using Callback = std::function<void(BaseTrigger&)>;

    virtual ~BaseTrigger() = default;

    /// Parses the arguments; bad ones are dropped without a word.
    void Init(const std::vector<std::string>& args);
    virtual std::string ToString() const { return desc; }
    /// Holds the callback, replacing any earlier one.
    virtual void Ready(Callback callback);
    /// Marks the trigger fired and calls the held callback once.
    virtual void Trigger();
    /// Drops the held callback.
    virtual void Clear();
    bool Triggered() const { return triggered; }

    const std::string* Arg(std::string_view name) const;

    std::string desc;
    GuideVals vals;
    bool triggered = false;
    Callback OnPostTrigger;
};

}  // namespace PELQ
