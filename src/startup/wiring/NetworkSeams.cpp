/*
 * Forwards the fixed-step tick and the return to login to singletons that are looked up again on
 * every call.
 */
#include "startup/wiring/NetworkSeams.h"

#include "net/NetManager.h"
#include "startup/stages/StageMgr.h"

namespace PELQ {

void GameNetwork::NetTick(double time, double unused) {
    NetManager::Instance().NetTick(static_cast<float>(time), static_cast<int>(unused));
}

void StageLoginReturn::ReturnLogin() {
    StageMgr::Inst().ReturnLogin();
}

}  // namespace PELQ
