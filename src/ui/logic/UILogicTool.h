#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace PELQ {

struct DictSystemModuleModel;

/// The battle area of special copies on the main stage, which jump-to actions can send into a fight. The main-stage
/// manager implements it.
class JumpBattleQueue {
public:
    virtual ~JumpBattleQueue() = default;
    /// Whether the copy may be forced now; it shows its own toast when not.
    virtual bool CouldForceBattleCopyID(const std::string& copyId) = 0;
    /// Ends the current normal fight and queues the copy.
    virtual void ForceBattleCopyID(const std::string& copyId) = 0;
    virtual void ShowBattlePage() = 0;
};

/// Runs the jump-to actions of table rows (open a page, switch the main page to a sub-page, start a battle), offers
/// newly opened modules after a level change, and switches the frame-rate counter.
class UILogicTool {
public:
    static constexpr std::string_view kMainPage = "MainPage";

    static void PlugBattleQueue(JumpBattleQueue* queue) { battleQueue_ = queue; }

    /// Runs the reward task's action with an empty option text.
    static void DoTaskAction(std::string_view taskId);
    /// A null type (`actionType` null) does nothing; so do unknown types and missing parameters.
    static void DoAction(const std::string* actionType, const std::vector<std::string>& actionParams,
                         std::string_view option);
    static void DoAction(std::string_view actionType, const std::vector<std::string>& actionParams,
                         std::string_view option);
    /// Whether a module may be offered now.
    using ModuleFilter = std::function<bool(const DictSystemModuleModel& module)>;
    /// Offers the last module in table order that opens in (before, after] and that `offerable` lets through.
    static void CheckModuleOpen(int before, int after, const ModuleFilter& offerable = {});
    static void ShowDebugInfo(bool show);

    /// The option text "open_ui" gives its page.
    static std::string OpenOption(const std::vector<std::string>& actionParams, std::string_view option);

private:
    static void ForceBattle(const std::string& copyId);

    static inline JumpBattleQueue* battleQueue_ = nullptr;
};

}  // namespace PELQ
