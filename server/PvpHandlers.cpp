#include <random>

#include "protocol/OpDefine.h"
#include "protocol/schema/Social.pb.h"
#include "server/HandlerTable.h"
#include "server/PlayerSummary.h"
#include "server/PropRules.h"
#include "server/Refusal.h"

// The PvP ladder. Fights are simulated by the client, which reports the outcome; a won fight against a player ranked
// above takes that player's place, and each win brings fame.

namespace PELQ {
namespace {

/// How far up and down the ladder the offered opponents reach.
constexpr int opponentsAbove = 6;
constexpr int opponentsBelow = 2;
constexpr std::int64_t fameOfAWin = 10;

int RankOf(RequestContext& context, const PlayerRow& player) {
    if (const auto rank = context.store.LadderRank(player.id)) return *rank;
    if (player.record.mainheroid().empty()) throw Refusal("pvp_no_hero", "请先选择主角");
    return context.store.JoinLadder(player.id);
}

Answer Ladder(RequestContext& context) {
    const int own = RankOf(context, *context.player);
    auto [answer, reply] = Answer::Of<pb::SCGetPvpRank>(OpDefine::SCGetPvpRank);
    for (const auto& [rank, id] : context.store.LadderBetween(own - opponentsAbove, own + opponentsBelow)) {
        if (id == context.player->id) continue;
        const auto player = context.store.FindPlayer(id);
        if (!player) continue;
        *reply->add_custominstplayers() = PlayerSummary::Of(context.store, *player, context.NowMillis());
        reply->add_ranknums(rank);
    }
    reply->set_playerrank(own);
    return answer;
}

Answer Fight(RequestContext& context) {
    const auto& request = context.Request<pb::CSPvpStartBattle>();
    const auto& me = *context.player;
    const auto opponent = context.store.FindPlayer(request.playeruid());
    if (!opponent || opponent->id == me.id) throw Refusal("pvp_no_opponent", "找不到这名对手");
    const auto theirs = context.store.LadderRank(opponent->id);
    if (!theirs) throw Refusal("pvp_no_opponent", "对手不在排行中");
    const int mine = RankOf(context, me);
    // Only the players of the sender's offer can be fought: every ranking shows ids, and a report against any of them
    // would otherwise take the top of the ladder in one step.
    if (*theirs < mine - opponentsAbove || *theirs > mine + opponentsBelow) {
        throw Refusal("pvp_out_of_reach", "对手不在可挑战的范围内");
    }
    const bool won = request.iswin() == 1;
    auto [answer, reply] = Answer::Of<pb::SCPvpStartBattle>(OpDefine::SCPvpStartBattle);
    reply->set_randomseed(static_cast<std::int64_t>(std::random_device{}()));
    reply->set_attackuid(me.id);
    reply->set_attackeduid(opponent->id);
    reply->set_iswin(won ? 1 : 0);
    if (!won) return answer;
    if (*theirs < mine) context.store.SwapLadder(me.id, opponent->id);
    auto fame = context.store.FindByKey<pb::PBInstPlayerProp>(me.id, "mingsheng_val");
    if (fame) {
        AddPropCount(*fame, fameOfAWin);
        context.store.Update(me.id, *fame, context.Change());
        *reply->add_updateinstplayerprops() = std::move(*fame);
    }
    return answer;
}

}  // namespace

void AddPvpHandlers(HandlerTable& table) {
    table.Add(OpDefine::CSGetPvpRank, Ladder);
    table.Add(OpDefine::CSPvpStartBattle, Fight);
}

}  // namespace PELQ
