/*
 * Waits on one-second timer events until a fight may start. Check looks at the head of the queue
 * without taking it, then either goes to Battling or schedules the next look, so at most one event
 * is pending while the state is active.
 */
#include "battle/view/ViewSearchState.h"

#include <random>

#include "battle/view/IBattleOpe.h"
#include "battle/view/ViewManager.h"

namespace PELQ {

namespace {

/// The countdown's length is no game outcome: it comes from a generator of its own, not the seeded game one.
int UnseededRange(int min, int maxExclusive) {
    static std::mt19937 generator{std::random_device{}()};
    // The distribution includes both ends, hence the minus 1: a range of 1 to 5 yields 1 to 4. The
    // minimum must be below maxExclusive.
    return std::uniform_int_distribution<int>(min, maxExclusive - 1)(generator);
}

}  // namespace

void ViewSearchState::Enter(const FSM::FSMParam<ViewState>& param) {
    ViewBaseState::Enter(param);
    ctrl().currentCopyData = nullptr;
    searchCount = UnseededRange(1, showSearchCount);
    Check();
}

void ViewSearchState::Check() {
    ViewManager& manager = area();
    const std::shared_ptr<RequestCopy> head = manager.PeekNextRequestCopy();
    if (manager.viewManagerType() != ViewManager::ViewManagerType::Battle) {
        if (head) {
            Goto(ViewState::Battling);
            return;
        }
        spaceSearchHandler = manager.timeEventManager().CreateEvent([this] { Check(); }, 1);
        return;
    }
    if (head && !head->IsNormalNormal()) {
        Goto(ViewState::Battling);
        return;
    }
    manager.battlePage().PostLog("正在搜索敌人" + std::to_string(searchCount));
    if (!Current()) return;
    // Lowered after the number is logged: a count of 2 logs 2, then 1, and the fight starts a
    // second after that.
    searchCount -= 1;
    spaceSearchHandler = manager.timeEventManager().CreateEvent(
        [this] {
            if (searchCount <= 0) {
                Goto(ViewState::Battling);
            } else {
                Check();
            }
        },
        1);
}

void ViewSearchState::Leave(const FSM::FSMParam<ViewState>& /*param*/) {
    // The pending event captures this state and would otherwise run Check or switch states after
    // leaving.
    area().timeEventManager().Delete(spaceSearchHandler);
    spaceSearchHandler = nullptr;
}

}  // namespace PELQ
