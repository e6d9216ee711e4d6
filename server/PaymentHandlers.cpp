#include "protocol/OpDefine.h"
#include "protocol/schema/Payment.pb.h"
#include "server/HandlerTable.h"
#include "server/Refusal.h"

// Payment orders. There is no store behind this server: an order is opened for the recharge row the player picked and
// confirmed when it is checked. The client delivers the goods itself; the server credits nothing.

namespace PELQ {
namespace {

constexpr std::size_t longestItemId = 64;

Answer OpenOrder(RequestContext& context) {
    const auto& item = context.Request<pb::CSGetPayItemData>().rechargeitemid();
    if (item.empty() || item.size() > longestItemId || !context.rules.IsRechargeItem(item)) {
        throw Refusal("pay_bad_item", "充值项目无效");
    }
    auto [answer, reply] = Answer::Of<pb::SCGetPayItemData>(OpDefine::SCGetPayItemData);
    reply->set_orderid(context.store.CreateOrder(context.player->id, item, context.NowMillis()));
    reply->set_rechargeitemid(item);
    return answer;
}

Answer CheckOrder(RequestContext& context) {
    const auto id = context.Request<pb::CSCheckPay>().orderid();
    auto [answer, reply] = Answer::Of<pb::SCCheckPay>(OpDefine::SCCheckPay);
    reply->set_orderid(id);
    const auto order = context.store.FindOrder(id);
    if (!order || order->player != context.player->id) {
        // Any word but the two the client acts on makes it drop the order without a delivery.
        reply->set_checkstate("unknown_order");
        return answer;
    }
    reply->set_checkstate("success");
    reply->set_rechargeitemid(order->item);
    return answer;
}

}  // namespace

void AddPaymentHandlers(HandlerTable& table) {
    table.Add(OpDefine::CSGetPayItemData, OpenOrder);
    table.Add(OpDefine::CSCheckPay, CheckOrder);
}

}  // namespace PELQ
