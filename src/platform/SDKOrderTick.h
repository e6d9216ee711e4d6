#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/OrderedMap.h"
#include "net/HTTPManager.h"
#include "net/NetManager.h"

namespace engine {
class Preferences;
}

namespace pb {
class SCCheckPay;
}

namespace PELQ {

class RechargeDelivery;

/// Pending payment orders: a purchase that the store reports paid is kept in the device preferences, one list per
/// server and login id, and the server is asked on a channel of its own, with growing waits, whether it was really
/// paid. A verified order stays stored, marked, until the grant of its recharge item is confirmed, so that quitting
/// or leaving the game in between never loses it; a grant that got through before the client was stopped is known by
/// the risen VIP total and is not made again. All state is class-wide; the main stage's fixed step drives it.
class SDKOrderTick {
public:
    struct OrderItem {
        std::string orderID;
        /// The pay result exactly as the store reported it.
        std::string jsonData;
        base::OrderedMap<std::string, std::string> payInfo;
    };

    static constexpr std::array<float, 13> arrDuration = {0, 1, 3, 5, 5, 5, 5, 8, 10, 15, 30, 60, 120};
    static constexpr float kRequestTimeout = 30;
    static constexpr std::string_view kSeparator = "&%&";

    /// The preferences the orders are kept in, and the model's grant; both set once at start-up.
    static void Bind(engine::Preferences* preferences, RechargeDelivery* delivery);

    /// At start-up: resets the timers and reloads the orders kept under the current login.
    static void InitOrderData();
    /// After each begin-game answer: drops what the previous login left in memory, reloads the orders of this login,
    /// and removes a marked order whose grant got through before.
    static void OnBeginGame();
    /// A return to login: the grant and the checks of this login end.
    static void Release();
    /// A pay result from the store.
    static void AddOrder(const std::string& jsonRes);
    /// Each fixed step of the main stage, with its period.
    static void OrderTick(float deltaTime);
    static void SetHttp(std::string url, std::string relativeUrl);

    static base::OrderedMap<std::string, std::string> getPayInfo(std::string_view text);
    static float CurDuration();
    static void AddDurationCount() { ++nDurationCount; }
    static void ResetDurationCount() { nDurationCount = 0; }
    static void RequestCheckOrder(const OrderItem& order);
    static void GameServerCallBack(const Packet& reply, bool success);

    /// The preference key of the current login's orders.
    static std::string OrderKey();
    static std::string GrantMarkKey(const std::string& orderKey) { return orderKey + ":granting"; }
    static std::string GrantTotalKey(const std::string& orderKey) { return orderKey + ":huiyuan_val"; }

    static const std::vector<OrderItem>& orderedItems() { return orderedItems_; }
    static int durationCount() { return nDurationCount; }
    static bool neting() { return neting_; }
    static bool granting() { return granting_; }
    static HTTPManager* httpManager() { return httpManager_.get(); }

private:
    static engine::Preferences& Prefs();
    static void ResetTimers();
    static void Rebuild(const std::vector<std::string>& texts);
    static std::vector<std::string> ReadStore(const std::string& orderKey);
    static void WriteStore(const std::string& orderKey, const std::vector<OrderItem>& orders);
    static void SettleMarkedOrder();
    static void RemoveOrder(const std::string& orderId);
    static void StartGrant(const OrderItem& order, const std::string& rechargeItemId);
    static void OnGrantConfirmed(const std::string& orderKey, const std::string& orderId);
    static void ClearMark(const std::string& orderKey);
    static void DropChannelReplies();

    static inline engine::Preferences* preferences_ = nullptr;
    static inline RechargeDelivery* delivery_ = nullptr;
    static inline std::unique_ptr<HTTPManager> httpManager_;
    static inline int nDurationCount = 0;
    static inline std::vector<OrderItem> orderedItems_;
    static inline bool bNewOrder = false;
    static inline float lastSendTime = 0;
    static inline float netTimeoutTime = 0;
    static inline bool neting_ = false;
    static inline bool granting_ = false;
};

}  // namespace PELQ
