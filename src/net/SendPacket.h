#pragma once

#include <cstdint>
#include <memory>

#include "app/time/RunCoroutine.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Ref.h"
#include "protocol/Packet.h"

namespace PELQ {

class HTTPManager;

/// One request that must reach the server: it goes out on a channel of its own to the zone's entry address and is sent
/// again, after waits that grow from 0.5 s to 5 s of real time, until one attempt succeeds. It shows no mask and no
/// box. The object lives as long as its routine; the caller fills it, calls `Send` and lets it go.
class SendPacket : public std::enable_shared_from_this<SendPacket> {
public:
    SendPacket();
    ~SendPacket();
    SendPacket(const SendPacket&) = delete;
    SendPacket& operator=(const SendPacket&) = delete;

    /// Starts the retry routine on the routine runner; the first attempt goes out before it returns. Throws
    /// std::bad_weak_ptr unless the object is held by a shared pointer.
    void Send();

    int nOpCode = 0;
    std::shared_ptr<google::protobuf::MessageLite> kBody;
    /// Set by the caller; it is not sent.
    std::int64_t guid = 0;

    /// Attempts made so far.
    int Attempts() const { return attempts_; }
    bool Succeeded() const { return successRecieve; }

private:
    void Send0();
    void OnReceive(const Packet& receiveData, bool bSuccess);
    static engine::Routine _Tick(std::shared_ptr<SendPacket> self);

    std::unique_ptr<HTTPManager> httpManager;
    engine::Ref<RunCoroutine> tick;
    float duration = 0.5F;
    bool successRecieve = false;
    bool sending = false;
    int attempts_ = 0;
};

}  // namespace PELQ
