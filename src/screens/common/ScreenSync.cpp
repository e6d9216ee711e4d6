#include "screens/common/ScreenSync.h"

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
    Confirm(owner, question, [&owner, build = std::move(build), kind, done = std::move(done)]() mutable {
        // Only reached while the owner lives, so the reference is still good.
        if (auto request = build()) Send(owner, std::move(request), kind, std::move(done));
    });
}

}  // namespace PELQ
