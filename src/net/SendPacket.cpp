/*
 * Repeats one request on a private channel until an attempt succeeds. `Send` starts `_Tick`, whose
 * rounds dispatch the channel, stop on success, and call `Send0` when no attempt is under way.
 * `OnReceive` runs inside that dispatch and sets the flags that the round then reads.
 */
#include "net/SendPacket.h"

#include <algorithm>

#include "base/PELQDebug.h"
#include "net/HTTPManager.h"
#include "net/NetEngine.h"
#include "net/NetManager.h"
#include "protocol/OpDefine.h"
#include "resources/download/VersionTool.h"

namespace PELQ {

SendPacket::SendPacket() = default;
SendPacket::~SendPacket() = default;

void SendPacket::Send() {
    httpManager = std::make_unique<HTTPManager>(false);
    httpManager->SetServerUrl(NetManager::EntryUrl(VersionTool::zoneUrl), "");
    engine::Routine routine = _Tick(shared_from_this());
    tick = RunCoroutine::Run(NetEngine::Scene(), std::move(routine));
}

void SendPacket::Send0() {
    PELQDebug::Log("SendPacket:" + OpName(nOpCode));
    // The handler holds a weak reference: the channel lives inside this object, which its routine owns.
    const std::weak_ptr<SendPacket> weak = weak_from_this();
    HttpHandler handler = [weak](Packet receiveData, bool bSuccess) {
        if (const auto self = weak.lock()) self->OnReceive(receiveData, bSuccess);
    };
    ++attempts_;
    // A refused send leaves `sending` false, so the next round tries again; it still counts as an
    // attempt.
    sending = httpManager->Send(nOpCode, kBody, false, std::move(handler));
    successRecieve = false;
}

void SendPacket::OnReceive(const Packet& /*receiveData*/, bool bSuccess) {
    if (bSuccess) {
        RunCoroutine::Stop(tick);
        successRecieve = true;
        PELQDebug::Log("SendPacket RecieveSuccess:" + OpName(nOpCode));
    }
    sending = false;
}

engine::Routine SendPacket::_Tick(std::shared_ptr<SendPacket> self) {
    for (bool first = true;; first = false) {
        // The waits run 0.5, 1, 2, 4 and then 5 s, as 8 is cut to the limit. They also grow in
        // rounds that only wait for a pending attempt.
        if (!first) self->duration = std::clamp(self->duration * 2, 0.0F, 5.0F);
        self->httpManager->Tick();
        if (self->successRecieve) co_return;
        if (!self->sending) self->Send0();
        co_await engine::RealSeconds(self->duration);
    }
}

}  // namespace PELQ
