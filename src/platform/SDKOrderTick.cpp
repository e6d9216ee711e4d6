/*
 * Carries a paid order from the store's result to a confirmed grant. AddOrder files it in memory
 * and in the preferences, OrderTick asks the server about the last order of the list after a
 * growing wait, GameServerCallBack removes the order or starts its grant, and OnGrantConfirmed
 * finally takes it out. Bind must come before anything that touches the stored list. neting_ holds
 * back a second check while one is out, and granting_ holds back checks during a grant.
 */
#include "platform/SDKOrderTick.h"

#include <algorithm>
#include <stdexcept>

#include "app/prefs/CacheData.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "engine/store/Preferences.h"
#include "platform/RechargeDelivery.h"
#include "protocol/OpDefine.h"
#include "protocol/schema/Payment.pb.h"

namespace PELQ {
namespace {

/// Gives the order channel a new address whenever the zone's is set.
class OrderChannelHolder : public ZoneChannelHolder {
public:
    void SetHttp(std::string url, std::string relativeUrl) override {
        SDKOrderTick::SetHttp(std::move(url), std::move(relativeUrl));
    }
};

OrderChannelHolder& Holder() {
    static OrderChannelHolder holder;
    return holder;
}

// Drops empty pieces. WriteStore puts a separator before each order, so "&%&a&%&b" yields an empty
// first piece, which is skipped, then a and b.
std::vector<std::string> SplitStore(std::string_view value) {
    std::vector<std::string> texts;
    std::size_t start = 0;
    while (start <= value.size()) {
        const std::size_t next = value.find(SDKOrderTick::kSeparator, start);
        const std::size_t end = next == std::string_view::npos ? value.size() : next;
        if (end > start) texts.emplace_back(value.substr(start, end - start));
        if (next == std::string_view::npos) break;
        start = next + SDKOrderTick::kSeparator.size();
    }
    return texts;
}

}  // namespace

void SDKOrderTick::Bind(engine::Preferences* preferences, RechargeDelivery* delivery) {
    preferences_ = preferences;
    delivery_ = delivery;
    NetManager::AddZoneHolder(Holder());
}

engine::Preferences& SDKOrderTick::Prefs() {
    if (!preferences_) throw std::logic_error("the payment orders have no preferences to live in");
    return *preferences_;
}

// Server index 3 and login id 77 give "server:3:id:77"; the grant mark and total add their
// suffixes to this key.
std::string SDKOrderTick::OrderKey() {
    return "server:" + std::to_string(CacheData::GetLoginServerIndex()) + ":id:" + CacheData::GetLoginId();
}

void SDKOrderTick::ResetTimers() {
    lastSendTime = 0;
    netTimeoutTime = 0;
    neting_ = false;
    nDurationCount = 0;
}

// Rebuild writes the list straight back, so malformed and repeated entries leave the preferences
// as well.
void SDKOrderTick::InitOrderData() {
    base::LogWarning("InitOrderData");
    ResetTimers();
    Rebuild(ReadStore(OrderKey()));
}

// The order of the steps matters: Release ends the former login's grant before its list goes, and
// a marked order can only be looked up once this login's list is loaded.
void SDKOrderTick::OnBeginGame() {
    Release();
    InitOrderData();
    SettleMarkedOrder();
}

// Clears memory only. The stored list and the grant mark stay, so the orders come back at the next
// InitOrderData.
void SDKOrderTick::Release() {
    if (granting_ && delivery_) delivery_->Stop();
    granting_ = false;
    DropChannelReplies();
    ResetTimers();
    bNewOrder = false;
    orderedItems_.clear();
}

void SDKOrderTick::DropChannelReplies() {
    // A reply still queued belongs to the login that asked; it must not be settled for the next one.
    if (httpManager_) httpManager_->CleanCatch();
}

void SDKOrderTick::AddOrder(const std::string& jsonRes) {
    bNewOrder = true;
    // The pay result holds the store's receipt: only the order id goes to the log.
    base::LogWarning("AddOrder:" + getPayInfo(jsonRes).ValueOr("orderId"));
    std::vector<std::string> texts = ReadStore(OrderKey());
    // Added last, and OrderTick asks about the back of the list, so the newest order is checked
    // first.
    texts.push_back(jsonRes);
    Rebuild(texts);
}

std::vector<std::string> SDKOrderTick::ReadStore(const std::string& orderKey) {
    return SplitStore(Prefs().GetString(orderKey));
}

void SDKOrderTick::WriteStore(const std::string& orderKey, const std::vector<OrderItem>& orders) {
    std::string value;
    for (const OrderItem& order : orders) value += std::string(kSeparator) + order.jsonData;
    Prefs().SetString(orderKey, value);
}

void SDKOrderTick::Rebuild(const std::vector<std::string>& texts) {
    orderedItems_.clear();
    for (const std::string& text : texts) {
        if (text.empty()) continue;
        auto payInfo = getPayInfo(text);
        const std::string orderId = payInfo.ValueOr("orderId");
        // The id must be a 64-bit integer: RequestCheckOrder parses it again without a test, and
        // replies are matched by the decimal text of their id.
        if (orderId.empty() || !base::TryParse<std::int64_t>(orderId)) {
            base::LogError("order format error");
            continue;
        }
        // The first entry with an id wins, so a result reported twice is kept and granted as one
        // order.
        const bool known = std::ranges::any_of(orderedItems_, [&](const OrderItem& o) { return o.orderID == orderId; });
        if (known) {
            base::LogError("order had exist");
            continue;
        }
        orderedItems_.push_back({orderId, text, std::move(payInfo)});
    }
    WriteStore(OrderKey(), orderedItems_);
}

// Only the first equals sign of a piece divides it: "orderId=12&k=a=b" gives orderId 12 and k
// "a=b". A piece without an equals sign is skipped.
base::OrderedMap<std::string, std::string> SDKOrderTick::getPayInfo(std::string_view text) {
    base::OrderedMap<std::string, std::string> pairs;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t next = text.find('&', start);
        const std::string_view piece = text.substr(start, next == std::string_view::npos ? text.npos : next - start);
        const std::size_t equals = piece.find('=');
        if (equals != std::string_view::npos) {
            pairs.Set(piece.substr(0, equals), std::string(piece.substr(equals + 1)));
        }
        if (next == std::string_view::npos) break;
        start = next + 1;
    }
    return pairs;
}

// A count outside the table uses the last wait: count 0 gives 0, count 3 gives 5, and 12 or more
// gives 120.
float SDKOrderTick::CurDuration() {
    const int last = static_cast<int>(arrDuration.size()) - 1;
    const int index = nDurationCount < 0 || nDurationCount > last ? last : nDurationCount;
    return arrDuration[static_cast<std::size_t>(index)];
}

void SDKOrderTick::SetHttp(std::string url, std::string relativeUrl) {
    httpManager_ = std::make_unique<HTTPManager>(false);
    httpManager_->SetServerUrl(std::move(url), std::move(relativeUrl));
    // A check in flight went with the old channel and will never be answered.
    neting_ = false;
}

void SDKOrderTick::OrderTick(float deltaTime) {
    if (netTimeoutTime > kRequestTimeout) {
        neting_ = false;
    } else {
        netTimeoutTime += deltaTime;
    }
    // While a verified order is being granted, nothing else is asked: one grant at a time.
    if (!neting_ && !granting_ && !orderedItems_.empty()) {
        // lastSendTime holds the time waited so far, not a moment. With a wait of 3 and steps of
        // 0.5, six steps fill it and the seventh sends.
        if (lastSendTime < CurDuration()) {
            lastSendTime += deltaTime;
        } else {
            lastSendTime = 0;
            RequestCheckOrder(orderedItems_.back());
            // RequestCheckOrder has just raised the count. For a new order it goes back to 0, so
            // the check after this one needs no wait of its own.
            if (bNewOrder) {
                ResetDurationCount();
                bNewOrder = false;
            }
        }
    }
    if (httpManager_) httpManager_->Tick();
}

void SDKOrderTick::RequestCheckOrder(const OrderItem& order) {
    // The pairs hold the store's receipt and stay out of the log.
    base::LogWarning("RequestCheckOrder key:" + order.orderID);
    neting_ = true;
    netTimeoutTime = 0;
    AddDurationCount();
    auto request = std::make_shared<pb::CSCheckPay>();
    request->set_orderid(base::Parse<std::int64_t>(order.orderID));
    // The two lists run in parallel: the key and the value at one index belong together.
    for (const auto& [key, value] : order.payInfo) {
        request->add_keys(key);
        request->add_vals(value);
    }
    const bool sent = httpManager_ && httpManager_->Send(OpDefine::CSCheckPay, request, false, GameServerCallBack);
    // No reply will come for a request that did not go out, so the hold is lifted now instead of
    // at the timeout.
    if (!sent) neting_ = false;
}

// A failed request or "server_error" keeps the order and the grown wait for a later check.
// "success" starts the grant; another state removes the order without one.
void SDKOrderTick::GameServerCallBack(const Packet& reply, bool success) {
    neting_ = false;
    if (!success) return;
    const auto& answer = reply.Body<pb::SCCheckPay>();
    const std::string& state = answer.checkstate();
    if (state == "server_error") {
        base::LogError("服务器验证未完成:" + state);
        return;
    }
    ResetDurationCount();
    const std::string orderId = std::to_string(answer.orderid());
    // Found by id, not taken from the back, because a newer order may have been added since the
    // check went out.
    const auto order = std::ranges::find(orderedItems_, orderId, &OrderItem::orderID);
    if (order == orderedItems_.end()) {
        // Nothing of this login was settled: there is nothing to grant either.
        base::LogError("no pending order " + orderId);
        return;
    }
    if (state != "success") {
        RemoveOrder(orderId);
        return;
    }
    StartGrant(*order, answer.rechargeitemid());
}

void SDKOrderTick::RemoveOrder(const std::string& orderId) {
    std::erase_if(orderedItems_, [&](const OrderItem& order) { return order.orderID == orderId; });
    WriteStore(OrderKey(), orderedItems_);
}

void SDKOrderTick::StartGrant(const OrderItem& order, const std::string& rechargeItemId) {
    if (!delivery_) {
        base::LogError("no grant is plugged in for the verified order " + order.orderID);
        return;
    }
    const std::string orderKey = OrderKey();
    // The total is taken before the first attempt only; a later attempt, after a restart, compares with it.
    if (Prefs().GetString(GrantMarkKey(orderKey)) != order.orderID) {
        // Written before the mark, so that a mark for this order is not there without its total.
        Prefs().SetString(GrantTotalKey(orderKey), std::to_string(delivery_->HuiyuanVal()));
        Prefs().SetString(GrantMarkKey(orderKey), order.orderID);
    }
    // Raised before Deliver, so that a confirmation arriving inside that call still leaves the
    // flag cleared.
    granting_ = true;
    // Copied, because `order` refers to an element of orderedItems_, which may be gone when the
    // confirmation comes.
    const std::string orderId = order.orderID;
    delivery_->Deliver(rechargeItemId, [orderKey, orderId] { OnGrantConfirmed(orderKey, orderId); });
}

void SDKOrderTick::OnGrantConfirmed(const std::string& orderKey, const std::string& orderId) {
    granting_ = false;
    ClearMark(orderKey);
    if (orderKey == OrderKey()) {
        RemoveOrder(orderId);
        return;
    }
    // Confirmed after the login changed: the order leaves its own login's list.
    std::string value;
    for (const std::string& text : ReadStore(orderKey)) {
        if (getPayInfo(text).ValueOr("orderId") != orderId) value += std::string(kSeparator) + text;
    }
    Prefs().SetString(orderKey, value);
}

void SDKOrderTick::ClearMark(const std::string& orderKey) {
    Prefs().Delete(GrantMarkKey(orderKey));
    Prefs().Delete(GrantTotalKey(orderKey));
}

// Decides whether an interrupted grant got through. With a stored total of 100, a present total of
// 160 drops the order; if it is still 100, order and mark stay, and the next verified check grants
// again against the same 100.
void SDKOrderTick::SettleMarkedOrder() {
    const std::string orderKey = OrderKey();
    const std::string marked = Prefs().GetString(GrantMarkKey(orderKey));
    if (marked.empty()) return;
    const bool pending = std::ranges::any_of(orderedItems_, [&](const OrderItem& o) { return o.orderID == marked; });
    // The marked order has already left the list, so only the mark and its total remain to be
    // removed.
    if (!pending) {
        ClearMark(orderKey);
        return;
    }
    const auto before = base::TryParse<std::int64_t>(Prefs().GetString(GrantTotalKey(orderKey)));
    if (delivery_ && before && delivery_->HuiyuanVal() > *before) {
        base::LogWarning("order delivered before:" + marked);
        ClearMark(orderKey);
        RemoveOrder(marked);
    }
}

}  // namespace PELQ
