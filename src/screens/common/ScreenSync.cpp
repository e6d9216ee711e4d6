/*
 * Carries a screen's change from question to request, and holds an action back while the game
 * channel is busy. ConfirmThenSend chains Confirm, the caller's build and Send; WhenFree is
 * separate and keeps its waits in the shared list waiting_.
 */
#include "screens/common/ScreenSync.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Tied.h"
#include "model/GrowNet.h"
#include "ui/boxes/UIBoxManager.h"

namespace PELQ {

bool ScreenSync::Send(const engine::Object& owner, std::shared_ptr<pb::CSSyncInstData> request, CSMessageType kind,
                      Done done) {
    auto answer = engine::Tied(owner, [done = std::move(done)](bool success) {
        if (done) done(success);
    });
    return GrowNet::PushSyncInstData(std::move(request), kind, std::move(answer), true);
}

void ScreenSync::Confirm(const engine::Object& owner, std::string_view question, std::function<void()> onYes) {
    auto answer = engine::Tied(owner, [onYes = std::move(onYes)](bool yes) {
        if (yes && onYes) onYes();
    });
    UIBoxManager::Instance().CreatYesAndNoBox(question, std::move(answer));
}

void ScreenSync::ConfirmThenSend(const engine::Object& owner, std::string_view question, Build build,
                                 CSMessageType kind, Done done) {
    // Mutable, so that `done` can be moved out of the capture and on into Send.
    Confirm(owner, question, [&owner, build = std::move(build), kind, done = std::move(done)]() mutable {
        // Only reached while the owner lives, so the reference is still good.
        if (auto request = build()) Send(owner, std::move(request), kind, std::move(done));
    });
}

void ScreenSync::WhenFree(engine::Component& owner, std::function<void()> action) {
    if (!HttpChannel::Game().sending()) {
        action();
        return;
    }
    if (Waiting(owner.LifeOf())) return;
    // The routine handle is kept so that Waiting can tell a wait that has run from one still
    // pending.
    waiting_.push_back({owner.LifeOf(), owner.StartRoutine(AwaitFree(std::move(action)))});
}

// Clears the list before searching it, or an owner whose earlier action has run would still count
// as waiting and its next one would be dropped.
bool ScreenSync::Waiting(const std::shared_ptr<engine::Life>& owner) {
    // Waits that ran, or whose owner went, are dropped here.
    std::erase_if(waiting_, [](const Wait& wait) {
        const auto life = wait.owner.lock();
        return !life || !life->alive || wait.routine.Finished();
    });
    return std::ranges::any_of(waiting_, [&owner](const Wait& wait) { return wait.owner.lock() == owner; });
}

// `action` is taken by value to live in the routine's frame after WhenFree returns. If another
// waiter has made the channel busy again, this one simply waits on.
engine::Routine ScreenSync::AwaitFree(std::function<void()> action) {
    while (HttpChannel::Game().sending()) co_await engine::NextFrame();
    action();
}

}  // namespace PELQ
