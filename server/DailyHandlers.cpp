/*
 * Answers two requests of a running game by bringing the player's stored state up to date and then
 * sending it back. One handler settles the fights owed and returns the player record; the other
 * runs the day change and returns the lists it may have reset. Both change state before they fill
 * the reply, so the client gets the new values.
 */
#include "protocol/OpDefine.h"
#include "protocol/schema/Sync.pb.h"
#include "server/DayChange.h"
#include "server/HandlerTable.h"
#include "server/OfflineTime.h"

// The requests that keep a running game fresh: the idle fights owed for the time away, and the day change.

namespace PELQ {
namespace {

Answer LastInteraction(RequestContext& context) {
    auto [answer, reply] = Answer::Of<pb::SCLastInteration>(OpDefine::SCLastInteration);
    auto& record = context.player->record;
    // Taking the fights works on the record itself, so the save and the copy into the reply must
    // both come after it.
    reply->set_battlecount(OfflineTime::TakeOwedFights(record, context.NowMillis()));
    context.SavePlayer();
    *reply->mutable_updateinstplayer() = record;
    return answer;
}

Answer EveryDay(RequestContext& context) {
    // This must precede the reads below, or the first request of a new day would carry yesterday's
    // counts. On a day already handled it changes nothing, and the four lists are sent all the
    // same.
    DayChange::RunIfDue(context);
    auto [answer, reply] = Answer::Of<pb::SCUpdateEveryDayData>(OpDefine::SCUpdateEveryDayData);
    auto& store = context.store;
    const auto player = context.player->id;
    for (auto& r : store.All<pb::PBInstTask>(player)) *reply->add_insttasks() = std::move(r);
    for (auto& r : store.All<pb::PBInstPlayerProp>(player)) *reply->add_instplayerprops() = std::move(r);
    for (auto& r : store.All<pb::PBInstChapter>(player)) *reply->add_instchapters() = std::move(r);
    for (auto& r : store.All<pb::PBInstPlayerShop>(player)) *reply->add_instplayershops() = std::move(r);
    return answer;
}

}  // namespace

void AddDailyHandlers(HandlerTable& table) {
    table.Add(OpDefine::CSLastInteration, LastInteraction);
    table.Add(OpDefine::CSUpdateEveryDayData, EveryDay);
}

}  // namespace PELQ
