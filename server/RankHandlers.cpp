/*
 * Answers two lookups and makes no change to the store itself: a leaderboard of one type, and the
 * profile of a player named by id. TopLevel summarises and sorts the rankable players afresh on
 * each request, keeping nothing between calls. OtherPlayer copies the player's public record and
 * four kinds of filed records into its reply.
 */
#include <algorithm>

#include "base/Numbers.h"
#include "protocol/OpDefine.h"
#include "protocol/schema/Social.pb.h"
#include "server/HandlerTable.h"
#include "server/PlayerSummary.h"
#include "server/Refusal.h"

// Leaderboards and another player's profile.

namespace PELQ {
namespace {

constexpr int boardLength = 50;

Answer TopLevel(RequestContext& context) {
    const auto& type = context.Request<pb::CSGetTopLevel>().topleveltype();
    auto [answer, reply] = Answer::Of<pb::SCGetTopLevel>(OpDefine::SCGetTopLevel);
    reply->set_topleveltype(type);
    struct Entry {
        std::int64_t value;
        pb::CustomInstplayer summary;
    };
    std::vector<Entry> entries;
    for (const auto& player : PlayerSummary::RankablePlayers(context.store)) {
        auto summary = PlayerSummary::Of(context.store, player, context.NowMillis());
        const auto value = PlayerSummary::ValueOf(summary, type);
        // A type that gives no value ends in a reply holding the type alone, not in a refusal.
        if (!value) return answer;
        entries.push_back({*value, std::move(summary)});
    }
    // Highest value first; equal values keep the order in which RankablePlayers gave them.
    std::ranges::stable_sort(entries, std::greater<>{}, &Entry::value);
    // The loop runs on past the board's length to find the sender: in place 73 the sender gets
    // selfrank 73 but no row. The id has to be read before the summary is moved out.
    for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
        if (entries[i].summary.instplayer().id() == context.player->id) reply->set_selfrank(i + 1);
        if (i < boardLength) *reply->add_custominstplayers() = std::move(entries[i].summary);
    }
    return answer;
}

/// Another player's profile holds what it shows and fights with: the heroes, their pieces and skills, and the
/// props. Goods, tasks, chapters and shops stay with their owner.
Answer OtherPlayer(RequestContext& context) {
    // Text that does not parse and an id without a player end in the same refusal.
    const auto id = base::TryParseExact<std::int64_t>(context.Request<pb::CSGetOtherPlayerData>().playerid());
    const auto player = id ? context.store.FindPlayer(*id) : std::nullopt;
    if (!player) throw Refusal("player_unknown", "找不到这名玩家");
    auto [answer, reply] = Answer::Of<pb::SCGetOtherPlayerData>(OpDefine::SCGetOtherPlayerData);
    *reply->mutable_instplayer() = PlayerSummary::PublicRecord(player->record);
    auto& store = context.store;
    for (auto& r : store.All<pb::PBInstHero>(player->id)) *reply->add_instheros() = std::move(r);
    for (auto& r : store.All<pb::PBInstEquip>(player->id)) *reply->add_instequips() = std::move(r);
    for (auto& r : store.All<pb::PBInstSkill>(player->id)) *reply->add_instskills() = std::move(r);
    for (auto& r : store.All<pb::PBInstPlayerProp>(player->id)) *reply->add_instplayerprops() = std::move(r);
    return answer;
}

}  // namespace

void AddRankHandlers(HandlerTable& table) {
    table.AddReader(OpDefine::CSGetTopLevel, TopLevel);
    table.AddReader(OpDefine::CSGetOtherPlayerData, OtherPlayer);
}

}  // namespace PELQ
