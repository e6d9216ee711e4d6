#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Tied.h"
#include "model/CSMessageType.h"
#include "model/HttpChannel.h"
#include "protocol/schema/Sync.pb.h"

namespace PELQ {

/// The screens' one way to change the player's state: ask when the change costs something, send the changed copies
/// in one state-sync request with the wait mask, then refresh. Every answer is tied to the screen that asked, so a
/// screen closed or destroyed meanwhile is never called back; the model applies the answer regardless.
class ScreenSync {
public:
    using Done = std::function<void(bool success)>;
    using Build = std::function<std::shared_ptr<pb::CSSyncInstData>()>;

    /// Sends the request; `done` hears the outcome while `owner` lives. False, and nothing is ever called, when the
    /// game channel refuses it because another request is in flight.
    static bool Send(const engine::Object& owner, std::shared_ptr<pb::CSSyncInstData> request, CSMessageType kind,
                     Done done);
    /// A yes/no box ("确定", "取消"); `onYes` runs on yes while `owner` lives, a no only closes the box.
    static void Confirm(const engine::Object& owner, std::string_view question, std::function<void()> onYes);
    /// Confirm, then build the request at the moment of the yes (from the model as it is then) and send it. A build
    /// that gives no request sends nothing: it has refused with its own message.
    static void ConfirmThenSend(const engine::Object& owner, std::string_view question, Build build, CSMessageType kind,
                                Done done);

    /// Runs `action` now when the game channel is free, else on the first frame it is, while `owner` is active: a
    /// change asked for while an idle fight's result is being settled is then made, not refused by the channel. An
    /// owner waits with one action at a time; what it asks meanwhile is dropped, as a second tap would be.
    static void WhenFree(engine::Component& owner, std::function<void()> action);

    /// A request of its own opcode on the game channel, with the wait mask; `onAnswer` hears a successful answer
    /// while `owner` lives. False when the channel refuses it because another request is in flight.
    template <class Answer, class Message>
    static bool Ask(const engine::Object& owner, int opcode, std::shared_ptr<Message> message,
                    std::function<void(const Answer&)> onAnswer) {
        auto answer = engine::Tied(owner, [onAnswer = std::move(onAnswer)](const Packet& packet, bool success) {
            if (success && onAnswer) onAnswer(packet.template Body<Answer>());
        });
        return HttpChannel::Game().SendHttp(opcode, std::move(message), std::move(answer), true);
    }

private:
    static engine::Routine AwaitFree(std::function<void()> action);
    static bool Waiting(const std::shared_ptr<engine::Life>& owner);
    struct Wait {
        std::weak_ptr<engine::Life> owner;
        engine::RoutineHandle routine;
    };
    /// The owners with an action waiting for the channel.
    static inline std::vector<Wait> waiting_;
};

}  // namespace PELQ
