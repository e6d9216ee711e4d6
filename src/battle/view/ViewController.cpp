/*
 * Registers the four view states and supplies them with fights. A fight comes from the area's
 * queue, or from the player's current chapter when the queue is empty, and is computed in full
 * before it is played. The controller owns the resulting record while the battling state holds
 * fighters that point into it, so the shown fight has to be cleared before the record is dropped.
 */
#include "battle/view/ViewController.h"

#include "base/Log.h"
#include "base/PELQDebug.h"
#include "battle/sim/BattleTables.h"
#include "battle/view/ViewBattlingState.h"
#include "battle/view/ViewManager.h"
#include "battle/view/ViewResultState.h"
#include "battle/view/ViewSearchState.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowFun.h"

namespace PELQ {

const char* ViewStateName(ViewState state) {
    switch (state) {
        case ViewState::None: return "None";
        case ViewState::Battling: return "Battling";
        case ViewState::Searching: return "Searching";
        case ViewState::Result: return "Result";
    }
    // Reached only by a value outside the four enumerators, such as one made by a cast.
    return "?";
}

void ViewBaseState::Enter(const FSM::FSMParam<ViewState>& /*param*/) {
    PELQDebug::Log(std::string("enter stage:") + ViewStateName(StateType()));
}

ViewManager& ViewBaseState::area() const {
    return _ctrl->viewManager();
}

bool ViewBaseState::Current() const {
    return _ctrl->CurrentStateIs(StateType());
}

ViewController::ViewController(ViewManager& manager) : viewManager_(manager) {
    AddState<ViewBattlingState>(*this);
    AddState<ViewSearchState>(*this);
    AddState<ViewResultState>(*this);
    AddState<ViewWaitState>(*this);
    SetDefaultState(ViewState::None);
}

ViewController::~ViewController() {
    // The shown fight points into the record: it goes first.
    GetState<ViewBattlingState>(ViewState::Battling).ClearShownFight(false);
}

void ViewController::Tick(float deltaTime) {
    if (working) FSMBaseCtrl::Tick(deltaTime);
}

// The request leaves the queue before it is checked or computed. When a later step fails, null
// comes back, but the request and currentCopyData still name the chosen copy and the queue no
// longer holds it.
std::unique_ptr<BattleLogicExport> ViewController::GetNextBattleData(std::shared_ptr<RequestCopy>& request) {
    request = viewManager_.Dequeue();
    currentCopyData = request;
    if (!request) {
        GrowFun& model = GrowFun::Ins();
        if (!model.HasSelf()) {
            base::LogError("no player to fight the chapter's copies for");
            return nullptr;
        }
        const GrowFullPlayer& player = model.growFullPlayer();
        const DictChapterChapterModel* chapter = player.GetCurrentChapterModel();
        const auto copies = player.CurrentChapterCopyModels();
        if (!chapter || copies.empty()) {
            base::LogError("the current chapter has no copies to fight");
            return nullptr;
        }
        const int count = static_cast<int>(copies.size());
        int& index = autoChapterCopyIndex.try_emplace(chapter->id, 0).first->second;
        // Keeps a stored index from 0 to count - 2 and draws a random one otherwise. With 5
        // copies, 0 to 3 stay as they are and 4 is redrawn; with a single copy, it draws every
        // time. The reference writes the draw back into the chapter's entry.
        if (!(index >= 0 && index < count - 1)) index = model.randomUtil.Range(0, count - 1);
        request = std::make_shared<RequestCopy>(copies[static_cast<std::size_t>(index)]->id);
        currentCopyData = request;
    }
    // The copy table has logged an id without a row.
    if (!request->modelData()) return nullptr;
    try {
        return ViewManager::CreateBattleData(*request);
    } catch (const BattleError& error) {
        base::LogError("copy " + request->copyID() + " cannot be fought: " + error.what());
        return nullptr;
    }
}

void ViewController::ClearLastBattleData() {
    GetState<ViewBattlingState>(ViewState::Battling).ClearShownFight(true);
    currentExport = nullptr;
}

}  // namespace PELQ
