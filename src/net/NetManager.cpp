/*
 * Runs the game channel as a single instance and passes the zone address to it and to the
 * registered holders. Requests enter through `SendHttp`, their handlers run from `NetTick`, and
 * server error replies reach the error box through the channel's callback. The stored zone address
 * and the holder list outlive `Release`, but the channel does not: a new instance has no address
 * until `ResetZoneUrl` or `InitHttp` runs.
 */
#include "net/NetManager.h"

#include <algorithm>

#include "base/PELQDebug.h"
#include "net/BoxManagerScreen.h"
#include "net/NetErrorHandle.h"
#include "resources/download/VersionTool.h"

namespace PELQ {

// `makePoster` is read only here, so plugging one in later affects the next instance, not this
// one.
NetManager::NetManager()
    : httpManager_(makePoster ? std::make_unique<HTTPManager>(makePoster()) : std::make_unique<HTTPManager>(false)) {
    httpManager_->MarkGameChannel();
    httpManager_->netErrorHandle = [this](const std::string& code, const std::string& msg) {
        OnNetErrorHandle(code, msg);
    };
}

NetScreen& NetManager::Screen() {
    static BoxManagerScreen boxes;
    return screen ? *screen : boxes;
}

NetManager& NetManager::Instance() {
    if (!instance) instance.reset(new NetManager());
    return *instance;
}

void NetManager::Release() {
    // Moved out first: the channel may be in the middle of a dispatch, which stops once it is gone.
    const std::unique_ptr<NetManager> released = std::move(instance);
}

bool NetManager::SendHttp(int nOpcode, std::shared_ptr<google::protobuf::MessageLite> kMsg, HttpHandler dShow,
                          bool bLockScreen) {
    const bool accepted = httpManager_->Send(nOpcode, std::move(kMsg), !bLockScreen, std::move(dShow));
    // A refused request has no dispatch of its own that could clear a mask, so none is raised for
    // it.
    if (bLockScreen && accepted) {
        m_bLastLockScreen = true;
        PELQDebug::LogWarning("BoxManager.CreateNetMask()");
        Screen().CreateNetMask();
    }
    return accepted;
}

void NetManager::NetTick(float /*fDelta*/, int /*nScenesID*/) {
    httpManager_->Tick();
}

void NetManager::InitHttp(std::string sPath, std::string relativePath) {
    httpManager_->SetServerUrl(std::move(sPath), std::move(relativePath));
}

void NetManager::ResetZoneUrl(const std::string& url) {
    // Stored before any holder is called, so one that registers during the loop gets the new
    // address from `AddZoneHolder`.
    VersionTool::zoneUrl = url;
    const std::string entry = EntryUrl(url);
    Instance().InitHttp(entry, "");
    // A holder may register or leave while it is handed its new channel.
    const std::vector<ZoneChannelHolder*> holders = zoneHolders_;
    for (ZoneChannelHolder* holder : holders) {
        if (std::ranges::find(zoneHolders_, holder) != zoneHolders_.end()) holder->SetHttp(entry, "");
    }
}

void NetManager::AddZoneHolder(ZoneChannelHolder& holder) {
    // A second registration is ignored and hands out no second channel. The list keeps bare
    // pointers, so a holder must be removed before it is destroyed.
    if (std::ranges::find(zoneHolders_, &holder) != zoneHolders_.end()) return;
    zoneHolders_.push_back(&holder);
    if (!VersionTool::zoneUrl.empty()) holder.SetHttp(EntryUrl(VersionTool::zoneUrl), "");
}

void NetManager::RemoveZoneHolder(ZoneChannelHolder& holder) {
    std::erase(zoneHolders_, &holder);
}

void NetManager::CheckErrorPacket(const Packet& kErrorMsg) {
    PELQDebug::Error("Error opcode: " + std::to_string(kErrorMsg.nOpCode));
}

void NetManager::OnNetErrorHandle(const std::string& code, const std::string& msg) {
    NetErrorHandle::ErrorMessage(code, msg);
}

}  // namespace PELQ
