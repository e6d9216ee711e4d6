#include <algorithm>

#include <fmt/format.h>

#include "base/DateTime.h"
#include "protocol/OpDefine.h"
#include "protocol/schema/Session.pb.h"
#include "server/DayChange.h"
#include "server/HandlerTable.h"
#include "server/Keys.h"
#include "server/PlayerLists.h"
#include "server/PlayerSetup.h"
#include "server/Refusal.h"
#include "server/SectMembers.h"

// The opening of a session: the version check with the configuration and the zones, the login, and the begin-game
// request that hands the client the whole player.

namespace PELQ {
namespace {

/// A login must be followed by its begin-game request within this time, which the client sends as soon as the
/// login is answered. The request names only its account, so the window is kept as narrow as the client allows.
constexpr std::int64_t beginWindowMillis = 10 * 1000;
constexpr std::size_t longestAccountName = 64;

Answer CheckVersion(RequestContext& context) {
    const auto& request = context.Request<pb::CSCheckVersion>();
    const auto& settings = context.settings;
    auto [answer, reply] = Answer::Of<pb::SCCheckVersion>(OpDefine::SCCheckVersion);
    if (request.appversion() < settings.requiredAppVersion) {
        reply->set_actionmethod("update_app");
        reply->set_actionparam1(settings.updateUrl);
    } else if (request.appversion() < settings.latestAppVersion) {
        reply->set_actionmethod("select_update_app");
        reply->set_actionparam1(settings.updateUrl);
    }
    PlayerSetup::AddGlobalConfig(context, *reply->mutable_configdata());
    auto zones = settings.zones;
    std::ranges::stable_sort(zones, {}, &ZoneSetting::id);
    for (const auto& zone : zones) {
        auto* info = reply->add_zoneinfos();
        info->set_zoneid(std::to_string(zone.id));
        info->set_zonename(zone.name);
        info->set_zonestate(std::to_string(zone.state));
        info->set_zoneip(zone.address.empty() ? context.baseAddress : zone.address);
        info->set_globalguid(zone.globalGuid);
    }
    return answer;
}

bool IsZone(const ServerSettings& settings, int zone) {
    return std::ranges::any_of(settings.zones, [&](const ZoneSetting& z) { return z.id == zone; });
}

std::string TimeText(std::int64_t millis) {
    return base::DateTime::FromUnixMillis(millis).ToLocal().Format("yyyy-MM-dd HH:mm:ss");
}

Answer Login(RequestContext& context) {
    const auto& request = context.Request<pb::CSLogin>();
    const std::string& name = request.authcode();
    if (name.empty() || name.size() > longestAccountName) throw Refusal("login_bad_name", "账号名称无效");
    if (!IsZone(context.settings, request.zoneid())) throw Refusal("login_bad_zone", "该服务器不存在");
    const auto now = context.NowMillis();
    auto& store = context.store;
    auto account = store.FindAccountByName(name);
    const std::int64_t accountId = account ? account->id : store.CreateAccount(name, now);
    const std::string key = NewSessionKey();
    store.SaveLogin(accountId, key, request.zoneid(), now, context.peer);

    auto [answer, reply] = Answer::Of<pb::SCLogin>(OpDefine::SCLogin);
    auto* record = reply->mutable_instaccount();
    record->set_id(accountId);
    record->set_accountname(name);
    record->set_createtimestr(TimeText(account ? account->createTime : now));
    record->set_logintimestr(TimeText(now));
    reply->set_servertimenow(now);
    reply->set_accountkey(key);
    reply->set_zoneid(request.zoneid());
    return answer;
}

Answer BeginGame(RequestContext& context) {
    const auto& request = context.Request<pb::CSBeginGame>();
    auto& store = context.store;
    const auto now = context.NowMillis();
    const auto account = store.FindAccount(request.accountuid());
    const int zone = context.frame.serverId;
    // One begin-game a login, soon after it and from the address that sent it: the request carries nothing else
    // that would tell its sender from somebody who guessed the account's id.
    if (!account || !account->beginPending || account->loginZone != zone || now < account->loginTime ||
        now - account->loginTime > beginWindowMillis || store.LoginPeer(account->id) != context.peer) {
        throw Refusal("", "登录已失效，请重新登录");
    }
    store.EndBeginPending(account->id);
    auto player = store.FindPlayerOf(account->id, zone);
    const std::string key = NewSessionKey();
    if (!player) {
        auto record = PlayerSetup::NewPlayerRecord(context.rules, account->id, zone, now);
        store.CreatePlayer(account->id, zone, key, record);
        player = store.FindPlayer(record.id());
    } else {
        store.SetPlayerKey(player->id, key);
        player->playerKey = key;
    }
    context.player = std::move(player);
    auto& record = context.player->record;
    record.set_logintime(now);
    record.set_logintimestr(TimeText(now));
    context.SavePlayer();
    PlayerSetup::TopUp(context);
    DayChange::RunIfDue(context);
    store.MarkMailsDelivered(context.player->id);
    store.ForgetOldChanges(context.player->id);

    auto [answer, reply] = Answer::Of<pb::SCBeginGame>(OpDefine::SCBeginGame);
    *reply->mutable_instplayer() = context.player->record;
    reply->set_playerkey(key);
    FillPlayerLists(store, context.player->id, *reply);
    PlayerSetup::AddZoneConfig(context, *reply);
    PlayerSetup::AddGlobalConfig(context, *reply->mutable_configdata());
    SectMembers::Fill(context, *reply->mutable_custommenpaiinfo());
    return answer;
}

}  // namespace

void AddSessionHandlers(HandlerTable& table) {
    table.Add(OpDefine::CSCheckVersion, CheckVersion);
    table.Add(OpDefine::CSLogin, Login);
    table.Add(OpDefine::CSBeginGame, BeginGame);
}

}  // namespace PELQ
