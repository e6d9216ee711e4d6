/*
 * Turns the action type and parameters of a table row into an opened page, a sub-page switch on
 * the main page or a battle. Reward tasks and accepted module offers both end in the text-based
 * `DoAction`, which compares the type by name and returns quietly when a parameter, row or page is
 * absent. Battles go through the static queue pointer, so battle actions do nothing until
 * `PlugBattleQueue` has set it.
 */
#include "ui/logic/UILogicTool.h"

#include "data/ChapterTables.h"
#include "data/DictDataManager.h"
#include "data/SystemTables.h"
#include "data/TaskTable.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/FrameRateCounter.h"
#include "engine/widgets/Text.h"
#include "ui/boxes/UIBoxManager.h"
#include "ui/pages/UIPageManager.h"
#include "ui/root/UIManager.h"
#include "ui/tools/UITools.h"

namespace PELQ {

void UILogicTool::DoTaskAction(std::string_view taskId) {
    const auto row = DictDataManager::Instance().dictRewardTask->GetModel(taskId);
    if (!row) return;
    DoAction(row->action_type, row->action_params, "");
}

void UILogicTool::DoAction(const std::string* actionType, const std::vector<std::string>& actionParams,
                           std::string_view option) {
    if (actionType) DoAction(std::string_view(*actionType), actionParams, option);
}

std::string UILogicTool::OpenOption(const std::vector<std::string>& actionParams, std::string_view option) {
    // Parameters {"ShopPage", "2"} with option "x" give "2&x"; a lone page name gives just "x".
    // The "&" is added even for an empty option, so `DoTaskAction` would send "2&" here.
    if (actionParams.size() >= 2) return actionParams[1] + "&" + std::string(option);
    return std::string(option);
}

void UILogicTool::DoAction(std::string_view actionType, const std::vector<std::string>& actionParams,
                           std::string_view option) {
    if (actionType == "open_ui" || actionType == "open_ui_witharg") {
        if (actionParams.empty()) return;
        UIPageManager::Instance().OpenPage(actionParams[0], OpenOption(actionParams, option));
    } else if (actionType == "open_main_sub_ui") {
        if (actionParams.empty()) return;
        UIPageManager& pages = UIPageManager::Instance();
        // The pages are closed before the operation is looked up, so they stay closed even if no
        // component offers one by that name.
        pages.ClosePagesRetainBottom();
        // The main page lists its sub-page switches as named operations, the ones its buttons are bound to.
        UIPage* main = pages.GetPage(kMainPage);
        if (!main) return;
        for (engine::Component* component : main->Owner().Components()) {
            engine::Fields fields = engine::Fields::Of(*component);
            const engine::Fields::Field* field = fields.Find(actionParams[0]);
            // A field of that name but of another kind is passed over, and the search goes on with
            // the next component.
            if (field && field->kind == engine::Fields::Field::Kind::Operation) {
                const auto run = field->operation;
                run();
                // Only the first match runs. Leaving here also means the component list is not
                // walked further after an operation that may have changed it.
                return;
            }
        }
    } else if (actionType == "battle_copy") {
        if (!actionParams.empty()) ForceBattle(actionParams[0]);
    } else if (actionType == "battle_chapter") {
        if (actionParams.empty()) return;
        DictDataManager& tables = DictDataManager::Instance();
        const auto chapter = tables.dictChapterChapter->GetModel(actionParams[0]);
        if (!chapter) return;
        const auto copies = tables.dictChapterCopy->GetModels(chapter->id);
        // Only the chapter's first copy is tried; if the queue refuses it, no later copy takes its
        // place.
        if (!copies.empty()) ForceBattle(copies.front()->id);
    }
}

void UILogicTool::ForceBattle(const std::string& copyId) {
    JumpBattleQueue* queue = battleQueue_;
    // The check has to come before `ForceBattleCopyID`, which ends the running fight: a refused
    // copy must leave that fight alone.
    if (!queue || !queue->CouldForceBattleCopyID(copyId)) return;
    queue->ForceBattleCopyID(copyId);
    queue->ShowBattlePage();
}

void UILogicTool::CheckModuleOpen(int before, int after, const ModuleFilter& offerable) {
    if (before == after) return;
    const auto* rows = DictDataManager::Instance().dictSystemModule->getList();
    if (!rows) return;
    const DictSystemModuleModel* offered = nullptr;
    for (const auto* row : *rows) {
        // Going from level 4 to 6 matches rows that open at 5 and 6 but not at 4, and each match
        // replaces the one before. A falling level matches nothing, as no number is both above
        // `before` and at most `after`.
        if (before < row->open_lev && row->open_lev <= after && (!offerable || offerable(*row))) offered = row;
    }
    if (!offered) return;
    // The answer handler owns copies of both values, so it does not depend on the row pointer
    // whenever it is called.
    const std::string actionType = offered->action_type;
    const std::vector<std::string> actionParams = offered->action_params;
    UIBoxManager::Instance().CreatYesAndNoBox(offered->desc, [actionType, actionParams](bool yes) {
        if (yes) DoAction(std::string_view(actionType), actionParams, "");
    });
}

void UILogicTool::ShowDebugInfo(bool show) {
    engine::Scene& scene = UITools::Scene();
    // Inactive objects are searched too, because a counter switched off earlier is inactive;
    // without this, switching it on again would create a second one.
    engine::FrameRateCounter* counter = scene.FindComponent<engine::FrameRateCounter>(engine::Inactive::Include).Get();
    if (!counter) {
        engine::GameObject& object = scene.Create("FrameRateCounter");
        // Drawn above every page, in the top left corner, when the interface is there to carry it.
        if (UIManager::Exists() && UIManager::Instance().rootPlatform) {
            object.SetParent(UIManager::Instance().rootPlatform.Get());
            object.SetAnchors({0, 1});
            object.SetPivot({0, 1});
            object.SetAnchoredPosition({8, -100});
            object.SetSize({160, 32});
        }
        auto& text = object.Add<engine::Text>();
        text.SetStyle({.fontSize = 22, .color = {0.37F, 0.78F, 0.45F, 1}, .bold = true, .richText = false});
        counter = &object.Add<engine::FrameRateCounter>();
    }
    counter->Owner().SetActive(show);
}

}  // namespace PELQ
