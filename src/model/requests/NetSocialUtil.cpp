/*
 * Sends the profile, PvP and leaderboard requests through one helper, SendGame, which passes on
 * only successful answers. The answer handlers update the facade first, where there is something
 * to store, and call the caller last, so the callback can read the new state. When a request
 * fails, no callback runs, so a caller must not wait for one.
 */
#include "model/requests/NetSocialUtil.h"

#include "app/events/NotificationCenter.h"
#include "base/Log.h"
#include "base/PELQDebug.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowFun.h"
#include "model/HttpChannel.h"
#include "model/Seams.h"
#include "protocol/OpDefine.h"

namespace PELQ {

namespace {

// onAnswer is called without a test for empty, so it must hold a function; the callers here pass a
// lambda that tests the optional callback itself.
template <class Answer>
void SendGame(int opcode, std::shared_ptr<google::protobuf::MessageLite> request,
              std::function<void(const Answer&)> onAnswer) {
    HttpChannel::Game().SendHttp(
        opcode, std::move(request),
        [onAnswer = std::move(onAnswer)](const Packet& packet, bool success) {
            if (success) onAnswer(packet.Body<Answer>());
        },
        true);
}

}  // namespace

// Asking for the own id is logged and dropped without a callback, because the own state is kept by
// other means than this fetch.
void NetPullOtherPlayerUtil::ForceGetOtherPlayerInfo(std::int64_t pid, CallBack onCallBack) {
    if (pid == GrowFun::Ins().selfPid()) {
        PELQDebug::Error("拉取自己数据");
        return;
    }
    auto request = std::make_shared<pb::CSGetOtherPlayerData>();
    request->set_playerid(std::to_string(pid));
    SendGame<pb::SCGetOtherPlayerData>(OpDefine::CSGetOtherPlayerData, std::move(request),
                                       [done = std::move(onCallBack)](const pb::SCGetOtherPlayerData& answer) {
                                           // The id comes from the answer, and both the cache
                                           // entry and the callback use it rather than the
                                           // requested pid.
                                           const std::int64_t id = answer.instplayer().id();
                                           GrowFun& fun = GrowFun::Ins();
                                           // The own model is never replaced by another player's answer.
                                           if (id == fun.selfPid()) {
                                               PELQDebug::Error("拉取自己数据");
                                               return;
                                           }
                                           auto player = std::make_shared<GrowFullPlayer>();
                                           // The model enters the cache before it is filled, but
                                           // the callback comes after both steps, so it finds a
                                           // filled model under the id.
                                           fun.players.Set(id, player);
                                           player->InitOtherInistData(answer);
                                           if (done) done(id);
                                       });
}

// For a cached player the callback runs before this method returns; otherwise it runs later, or
// not at all if the fetch fails. Callers must cope with both orders. A cached model is not checked
// for age; ForceGetOtherPlayerInfo is the way to renew it.
void NetPullOtherPlayerUtil::GetOtherPlayerInfo(std::int64_t pid, CallBack onCallBack) {
    GrowFun& fun = GrowFun::Ins();
    if (pid == fun.selfPid()) {
        PELQDebug::Error("拉取自己数据");
        return;
    }
    if (fun.players.Contains(pid)) {
        if (onCallBack) onCallBack(pid);
        return;
    }
    ForceGetOtherPlayerInfo(pid, std::move(onCallBack));
}

void NetPullOtherPlayerUtil::PopOtherPlayerInfoPage(std::int64_t pid) {
    GetOtherPlayerInfo(pid, [](std::int64_t id) {
        // With no page opener plugged in, the player is still fetched and cached, but no page
        // opens. For player 42 the page argument is "pid=42".
        if (PageOpener* pages = PageOpener::Plugged()) pages->OpenPage("PlayerInfoPage", "pid=" + std::to_string(id));
    });
}

// The answer goes to the callback only; nothing is stored in the facade.
void NetPvpUtil::PullRankInfo(std::function<void(const pb::SCGetPvpRank&)> onCallBack) {
    SendGame<pb::SCGetPvpRank>(OpDefine::CSGetPvpRank, std::make_shared<pb::CSGetPvpRank>(),
                               [done = std::move(onCallBack)](const pb::SCGetPvpRank& answer) {
                                   if (done) done(answer);
                               });
}

void NetPvpUtil::RequestStartBattle(std::int64_t id, std::int32_t isWin,
                                    std::function<void(const pb::SCPvpStartBattle&)> onCallBack) {
    auto request = std::make_shared<pb::CSPvpStartBattle>();
    request->set_playeruid(id);
    request->set_iswin(isWin);
    SendGame<pb::SCPvpStartBattle>(
        OpDefine::CSPvpStartBattle, std::move(request),
        [done = std::move(onCallBack)](const pb::SCPvpStartBattle& answer) {
            // The properties changed by the fight are merged before the notification, so listeners
            // and the callback both see the new values.
            GrowFun::Ins().growFullPlayer().AddOrUpdateInstPlayerProps(answer.updateinstplayerprops());
            NotificationCenter::Default().PostNotification(MessageID::UpdatePlayerData);
            if (done) done(answer);
        });
}

void NetRankUtil::PullRank(const std::string& rankType, std::function<void()> pull) {
    auto request = std::make_shared<pb::CSGetTopLevel>();
    request->set_topleveltype(rankType);
    SendGame<pb::SCGetTopLevel>(OpDefine::CSGetTopLevel, std::move(request),
                                [done = std::move(pull)](const pb::SCGetTopLevel& answer) {
                                    // Stored before the callback, which gets no argument and has
                                    // to read the list from the facade.
                                    GrowFun::Ins().rankInfos.Set(answer.topleveltype(), answer);
                                    if (done) done();
                                });
}

}  // namespace PELQ
