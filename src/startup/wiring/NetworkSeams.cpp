#include "startup/wiring/NetworkSeams.h"

#include "net/NetManager.h"
#include "net/ServerTimerTool.h"
#include "startup/stages/StageMgr.h"

namespace PELQ {

void GameNetwork::NetTick(double time, double unused) {
    NetManager::Instance().NetTick(static_cast<float>(time), static_cast<int>(unused));
}

bool GameNetwork::SendHttp(int opcode, std::shared_ptr<google::protobuf::MessageLite> message, HttpHandler handler,
                           bool mask) {
    return NetManager::Instance().SendHttp(
        opcode, std::move(message),
        [handler = std::move(handler)](Packet packet, bool success) { handler(packet, success); }, mask);
}

bool GameNetwork::sending() const {
    return NetManager::Instance().httpManager().sending();
}

base::DateTime ServerTimerClock::CurrentTime() const {
    return ServerTimerTool::CurrentTime();
}

base::DateTime ServerTimerClock::ToLocalTime(std::int64_t serverMillis) const {
    return ServerTimerTool::Java2CSTime(serverMillis);
}

std::int64_t ServerTimerClock::ToServerMillis(base::DateTime localTime) const {
    return ServerTimerTool::Cs2JavaTime(localTime);
}

void StageLoginReturn::ReturnLogin() {
    StageMgr::Inst().ReturnLogin();
}

}  // namespace PELQ
