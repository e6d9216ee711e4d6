#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "net/HTTPManager.h"
#include "net/NetScreen.h"

namespace PELQ {

/// A holder of a channel of its own that must post to the chosen zone, as the payment-order and chat holders do. It
/// gets a new entry address each time the zone address is set.
class ZoneChannelHolder {
public:
    virtual ~ZoneChannelHolder() = default;
    /// Replaces the holder's channel by a new one on `url`.
    virtual void SetHttp(std::string url, std::string relativeUrl) = 0;
};

/// The game's entry to the server: it owns the game channel, sends requests on it with or without the wait mask, has it
/// dispatched on every fixed step, points every channel at the chosen zone, and routes server error replies to the
/// error box.
class NetManager {
public:
    /// Created on first use, with a game channel that has no address until the zone is set.
    static NetManager& Instance();
    /// Forgets the instance with its channel; a request in flight is lost and its handler never called.
    static void Release();

    /// Sends on the game channel; with `bLockScreen` an accepted request shows the wait mask until its reply is
    /// dispatched. A refused request shows no mask and never calls `dShow`.
    bool SendHttp(int nOpcode, std::shared_ptr<google::protobuf::MessageLite> kMsg, HttpHandler dShow,
                  bool bLockScreen);

    /// Dispatches the game channel; both arguments are ignored. The application calls it on every fixed step.
    void NetTick(float fDelta, int nScenesID);
    void InitHttp(std::string sPath, std::string relativePath);
    /// Stores the zone address and points the game channel and every registered holder at its entry address.
    static void ResetZoneUrl(const std::string& url);
    /// The entry address of a zone address.
    static std::string EntryUrl(const std::string& zoneUrl) { return zoneUrl + "entry/"; }

    /// A holder registered after the zone is set gets the entry address at once.
    static void AddZoneHolder(ZoneChannelHolder& holder);
    static void RemoveZoneHolder(ZoneChannelHolder& holder);

    void CheckErrorPacket(const Packet& kErrorMsg);

    HTTPManager& httpManager() { return *httpManager_; }
    bool m_bLastLockScreen = false;

    /// Where the mask and the error box are shown: the interface's box manager unless another screen is plugged in.
    static NetScreen& Screen();
    static inline NetScreen* screen = nullptr;
    /// How a session that ended returns to login; the application plugs it, and while unplugged nothing returns.
    static inline LoginReturn* loginReturn = nullptr;
    /// Makes the game channel's poster when the instance is made; while unset, the engine's web client posts. A test
    /// plugs one that stands between the channel and the network.
    static inline std::function<std::unique_ptr<IHTTPUtil>()> makePoster;

private:
    NetManager();
    void OnNetErrorHandle(const std::string& code, const std::string& msg);

    static inline std::unique_ptr<NetManager> instance;
    static inline std::vector<ZoneChannelHolder*> zoneHolders_;
    std::unique_ptr<HTTPManager> httpManager_;
};

}  // namespace PELQ
