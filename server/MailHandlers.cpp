#include <algorithm>

#include "protocol/OpDefine.h"
#include "protocol/schema/Payment.pb.h"
#include "protocol/schema/Sync.pb.h"
#include "server/HandlerTable.h"
#include "server/Mailbox.h"
#include "server/SectBoss.h"

// New mails and push texts, each handed out once, and gift codes, which send a mail.

namespace PELQ {
namespace {

Answer Tick(RequestContext& context) {
    auto [answer, reply] = Answer::Of<pb::SCUpdateTickData>(OpDefine::SCUpdateTickData);
    auto& store = context.store;
    const auto player = context.player->id;
    // The tick is what every online client sends: it brings out the sect boss rewards that have fallen due.
    SectBoss::SendDueRankRewards(context);
    for (auto& mail : store.UndeliveredMails(player)) *reply->add_instmails() = std::move(mail);
    store.MarkMailsDelivered(player);
    // Push texts are counted per player: each one goes out once, and texts added to the settings later follow.
    const auto& texts = context.settings.pushMessages;
    const auto seen = static_cast<std::size_t>(std::max<std::int64_t>(0, store.PushTextsSeen(player)));
    for (auto i = seen; i < texts.size(); ++i) reply->add_serverpushmessages(texts[i]);
    if (texts.size() > seen) store.SetPushTextsSeen(player, static_cast<std::int64_t>(texts.size()));
    return answer;
}

// The reply words by which the client shows and hides its frame-rate counter.
constexpr std::string_view kShowFrameCounter = "qovn_rapte_lime";
constexpr std::string_view kHideFrameCounter = "qovn_rapte_mork";

Answer RedeemGiftCode(RequestContext& context) {
    const auto& request = context.Request<pb::CSGetCodeMail>();
    auto [answer, reply] = Answer::Of<pb::SCGetCodeMail>(OpDefine::SCGetCodeMail);
    const auto& settings = context.settings;
    if (!settings.frameCounterOnCode.empty() && request.code() == settings.frameCounterOnCode) {
        reply->set_ret(std::string(kShowFrameCounter));
        return answer;
    }
    if (!settings.frameCounterOffCode.empty() && request.code() == settings.frameCounterOffCode) {
        reply->set_ret(std::string(kHideFrameCounter));
        return answer;
    }
    const auto* gift = context.settings.FindGiftCode(request.code());
    if (!gift) {
        reply->set_ret("兑换码无效");
        return answer;
    }
    auto& store = context.store;
    if (!store.UseGiftCode(context.player->id, gift->code, context.NowMillis())) {
        reply->set_ret("该兑换码已经使用过了");
        return answer;
    }
    Mailbox::Send(store, context.player->id, context.Change(), context.NowMillis(), gift->title, gift->detail,
                  gift->reward, "gift_code");
    reply->set_ret("兑换成功，奖励已发送至邮箱");
    return answer;
}

}  // namespace

void AddMailHandlers(HandlerTable& table) {
    table.Add(OpDefine::CSUpdateTickData, Tick);
    table.Add(OpDefine::CSGetCodeMail, RedeemGiftCode);
}

}  // namespace PELQ
