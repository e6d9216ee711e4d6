/*
 * Runs one lane of fights: it queues requests, binds the page and feeds scaled frame time to a
 * timeline and a view state machine. Requests wait in the queue until the controller takes the
 * head, while the Force and Exit methods cut a running fight short by sending the machine back to
 * searching. StartWork must bind a page before anything is shown. The timeline and the controller
 * start and stop together, so their flags change in the same calls.
 */
#include "battle/view/ViewManager.h"

#include "base/Log.h"
#include "battle/sim/BattleLogic.h"
#include "battle/sim/RegistryBattleTables.h"
#include "battle/view/BattleInputBuilder.h"
#include "battle/view/IBattleOpe.h"
#include "battle/view/ViewController.h"

namespace PELQ {

ViewManager::ViewManager(engine::Scene& scene) : scene_(scene), controller_(std::make_unique<ViewController>(*this)) {}

// Defined here because the header only declares ViewController, and unique_ptr needs the complete
// type to delete it.
ViewManager::~ViewManager() = default;

IBattleOpe& ViewManager::battlePage() const {
    return *base::Checked<IBattleOpe>(battlePage_);
}

void ViewManager::StartWork(ViewManagerType type) {
    viewManagerType_ = type;
    BattlePages* pages = BattlePages::Plugged();
    IBattleOpe* page = pages ? pages->BattlePageOf(type) : nullptr;
    if (!page) {
        base::LogError("no battle page to show the battle area on");
        return;
    }
    battlePage_ = page;
    battlePage_->Init(*this);
    // Working already: clearing the timeline now would strand the search in the middle of its countdown.
    if (working_) return;
    working_ = true;
    // The timeline and the working flag come before the first state change, so that the searching
    // state is entered with both already running.
    timeEventManager_.Start();
    controller_->working = true;
    controller_->Goto(ViewState::Searching, {}, false);
}

void ViewManager::EndWork() {
    // The state is left while the timeline is still running, and only then are the timeline and
    // its pending events dropped.
    controller_->Goto(ViewState::None, {}, false);
    controller_->working = false;
    timeEventManager_.Stop();
    working_ = false;
}

void ViewManager::Update(double frameTime) {
    if (!working_) return;
    const double delta = frameTime * timeScale_;
    // Events run before the state machine, both on the same scaled step: a 0.02 second frame at
    // scale 2 advances each by 0.04. An event may call EndWork; the controller's Tick tests its
    // own flag and then does nothing.
    timeEventManager_.OrderUpdate(delta);
    controller_->Tick(static_cast<float>(delta));
}

void ViewManager::Enqueue(std::shared_ptr<RequestCopy> request) {
    queueCopyIds_.push_back(std::move(request));
}

void ViewManager::Insert(std::shared_ptr<RequestCopy> request) {
    queueCopyIds_.push_front(std::move(request));
}

std::shared_ptr<RequestCopy> ViewManager::Dequeue() {
    if (queueCopyIds_.empty()) return nullptr;
    std::shared_ptr<RequestCopy> head = std::move(queueCopyIds_.front());
    queueCopyIds_.pop_front();
    return head;
}

std::shared_ptr<RequestCopy> ViewManager::PeekNextRequestCopy() const {
    return queueCopyIds_.empty() ? nullptr : queueCopyIds_.front();
}

std::string ViewManager::GetRequestCopyInfo() const {
    std::string info;
    for (const auto& request : queueCopyIds_) {
        // A request whose copy has no row is left out, so the text can have fewer lines than
        // GetRequestCopyCount reports.
        if (request->modelData()) info += request->chapterData()->name + "\r\n";
    }
    return info;
}

bool ViewManager::IsExistRequestCopyData(std::string_view copyID) const {
    for (const auto& request : queueCopyIds_) {
        if (request->copyID() == copyID) return true;
    }
    return false;
}

// A fight being played or settled counts as busy even with an empty queue; searching and waiting
// don't.
bool ViewManager::IsIdle() const {
    if (!queueCopyIds_.empty()) return false;
    return !controller_->Running() || controller_->CurrentStateIs(ViewState::Searching) ||
           controller_->CurrentStateIs(ViewState::None);
}

bool ViewManager::CouldForceBattleCopyID(std::string_view copyID) const {
    const RequestCopy wanted{std::string(copyID)};
    const auto wantedRow = wanted.modelData();
    // The copy table has logged the id.
    if (!wantedRow) return false;
    // Matches the same copy, or a tower copy of the wanted copy's chapter. While one floor of a
    // tower is queued or being fought, another floor of it is refused, whereas two different
    // ordinary copies of one chapter don't block each other.
    const auto sameTower = [&](const RequestCopy& other) {
        if (other.copyID() == copyID) return true;
        const auto row = other.modelData();
        return row && row->chapter_id == wantedRow->chapter_id && other.IsPata();
    };
    for (const auto& queued : queueCopyIds_) {
        if (sameTower(*queued)) {
            PopMessageBoard::Show("已经在挑战队列");
            return false;
        }
    }
    const std::shared_ptr<RequestCopy>& current = controller_->currentCopyData;
    if (current && sameTower(*current)) {
        PopMessageBoard::Show("正在挑战");
        return false;
    }
    return true;
}

// Does not repeat the check of CouldForceBattleCopyID, so the caller asks that first. The request
// goes to the back of the queue: only a running ordinary chapter fight makes way, and earlier
// requests are still fought before it.
std::shared_ptr<RequestCopy> ViewManager::ForceBattleCopyID(std::string_view copyID) {
    auto request = std::make_shared<RequestCopy>(std::string(copyID));
    ForceExitNormalBattle();
    Enqueue(request);
    return request;
}

std::shared_ptr<RequestCopy> ViewManager::ForceBattlePlayerUid(std::string_view copyId, std::int64_t pid) {
    auto request = std::make_shared<RequestCopy>(std::string(copyId), pid);
    ForceExitNormalBattle();
    Enqueue(request);
    return request;
}

void ViewManager::ForceExitNormalBattle() {
    if (!controller_->CurrentStateIs(ViewState::Battling)) return;
    const std::shared_ptr<RequestCopy>& current = controller_->currentCopyData;
    // Other kinds of fight are left to finish, as is a fight already being settled, which the
    // state test above lets through untouched.
    if (current && current->IsNormalNormal()) controller_->Goto(ViewState::Searching, {}, false);
}

void ViewManager::ExitBtnBattle() {
    if (!controller_->CurrentStateIs(ViewState::Battling)) return;
    const std::shared_ptr<RequestCopy>& current = controller_->currentCopyData;
    // Logged before the state change, because current refers to the controller's own pointer,
    // which is empty while searching.
    battlePage().PostLog("避其锋芒:" + (current ? current->modelData()->name : std::string()));
    controller_->Goto(ViewState::Searching, {}, false);
}

void ViewManager::ExitAllCopy() {
    // Emptied before the fight is abandoned, so that the search which follows finds no request and
    // falls back to the player's chapter copies.
    queueCopyIds_.clear();
    ExitBtnBattle();
}

// Needs no area and changes no queue or state, so a page can compute an outcome ahead of showing
// it. BattleError passes through to the caller; GetNextBattleData turns it into a log line, and a
// direct caller has to handle it itself.
std::unique_ptr<BattleLogicExport> ViewManager::CreateBattleData(const RequestCopy& request) {
    // One object serves every fight: records look rows up through it for as long as they live.
    static const RegistryBattleTables tables;
    return BattleLogic::Fight(tables, BattleInputBuilder::Build(request));
}

}  // namespace PELQ
