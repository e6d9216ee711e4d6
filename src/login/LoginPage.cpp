/*
 * Shows the login's stages, lists the servers and carries the player from the enter button into
 * the game. `DoOpen` makes the `LoginController`, which is ticked with the page and calls the
 * `Show...` methods and `InitServer` as its states change. Pressing enter sends the login request
 * for the chosen zone; its answer stores the account and sends the begin-game request, whose
 * answer leads to the main stage or to the page for a new player. Both answers check a shared flag
 * first, because the page may be gone by then. The chosen server is an index that the rows and
 * `GrowFun`'s zones share.
 */
#include "login/LoginPage.h"

#include <algorithm>

#include "app/prefs/CacheData.h"
#include "base/DateTime.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "engine/device/DeviceInfo.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "login/LoginAgreeItem.h"
#include "login/LoginSeams.h"
#include "login/LoginServerItem.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowFun.h"
#include "net/NetManager.h"
#include "net/ServerTimerTool.h"
#include "platform/ChannelTool.h"
#include "platform/SDKOrderTick.h"
#include "protocol/OpDefine.h"
#include "protocol/PacketBundle.h"
#include "protocol/schema/Session.pb.h"
#include "resources/download/VersionTool.h"
#include "resources/sound/SoundManager.h"
#include "ui/boxes/UIBoxManager.h"
#include "ui/pages/UIPageManager.h"
#include "ui/tools/ShortcutExtensions.h"
#include "ui/tools/WispEventListener.h"

namespace PELQ {
namespace {

// Wraps an action without arguments for the listener, which passes the tapped object; the action
// is moved into the stored handler.
void OnTap(engine::GameObject& button, std::function<void()> action) {
    WispEventListener::Get(button).onClick.Set([action = std::move(action)](engine::GameObject&) { action(); });
}

const engine::DeviceInfo& Device() {
    // Read from the machine once, at the first login request, and kept for the rest of the run.
    static const engine::DeviceInfo device = engine::DeviceInfo::OfThisMachine();
    return device;
}

}  // namespace

void LoginPage::Describe(engine::Fields& fields) {
    UIPage::Describe(fields);
    fields.Link("childLogin", childLogin);
    fields.Link("childUpdateRes", childUpdateRes);
    fields.Link("childUpdateResText", childUpdateResText);
    fields.Link("childUpdateResSilder", childUpdateResSilder);
    fields.Link("childUpdateResSpeed", childUpdateResSpeed);
    fields.Link("childCheckAppVersion", childCheckAppVersion);
    fields.Link("mBtnEnter", mBtnEnter);
    fields.Link("mQuickBtnEnter", mQuickBtnEnter);
    fields.Link("gongGaoBtn", gongGaoBtn);
    fields.Link("upAppVersion", upAppVersion);
    fields.Link("downAppVersion", downAppVersion);
    fields.Link("grid", grid);
    fields.Link("item", item);
    fields.Link("loginID", loginID);
    fields.Link("loginAgreeItem", loginAgreeItem);
}

// The shift is shared by all login pages, so it outlasts the page whose button changed it. With a
// built-in version of 12, two taps on the up button make the version check send 14.
int LoginPage::AppVersion() {
    return VersionTool::appVersion + appVersionShift_;
}

void LoginPage::DoLoad() {
    UIPage::DoLoad();
    // This row is only the pattern that `InitServer` copies, so it stays hidden itself.
    item->Owner().SetActive(false);
    OnTap(*upAppVersion, [this] { OnUpAppVersionServer(); });
    OnTap(*downAppVersion, [this] { OnDownAppVersionServer(); });
    OnTap(*gongGaoBtn, [this] { OnGongGao(); });
    // Hidden until `OnGongGao` has counted enough openings of the notice.
    upAppVersion->SetActive(false);
    downAppVersion->SetActive(false);
}

void LoginPage::DoOpen() {
    UIPage::DoOpen();
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayBack("audio/back_login");
    loginID->SetText(CacheData::GetLoginId());
    OnTap(*mBtnEnter, [this] { OnBtnClick_Enter(); });
    OnTap(*mQuickBtnEnter, [this] { OnBtnClick_Enter(); });
    controller = std::make_unique<LoginController>(*this);
}

void LoginPage::OnCurrentPageTick(float deltaTime) {
    if (controller) controller->Tick(deltaTime);
}

// Each `Show...` method starts here, so that one stage is visible at a time whatever was shown
// before.
void LoginPage::HideAll() {
    childLogin->SetActive(false);
    childUpdateRes->SetActive(false);
    childCheckAppVersion->SetActive(false);
    loginAgreeItem->Hide();
}

void LoginPage::ShowCheckAgree() {
    HideAll();
    // Needs `controller` to be set, so the agreement state may be entered only once the assignment
    // in `DoOpen` is complete.
    loginAgreeItem->Show(*controller);
}

void LoginPage::ShowCheckAppVersion() {
    HideAll();
    childCheckAppVersion->SetActive(true);
}

void LoginPage::ShowCheckUpdate() {
    HideAll();
    childUpdateRes->SetActive(true);
    // Clears what an earlier download left on the bar and in the size text, which are refreshed
    // only while a download is running.
    childUpdateResSilder->SetValue(0);
    childUpdateResSpeed->SetText("");
}

void LoginPage::ShowWati() {
    HideAll();
    childLogin->SetActive(true);
}

// Builds the rows anew from the zones. It can run repeatedly, since the rows of the last run are
// destroyed first; a row that is already gone is passed over.
void LoginPage::InitServer() {
    for (const auto& row : items) {
        if (row) row->Owner().Destroy();
    }
    items.clear();
    const auto& zones = GrowFun::Ins().zoneInfos;
    for (std::size_t i = 0; i < zones.size(); ++i) {
        engine::GameObject& copy = GetScene().Copy(item->Owner(), &grid->Owner());
        // The copy is switched on explicitly, as its pattern was hidden in `DoLoad`.
        copy.SetActive(true);
        copy.SetAnchoredPosition({});
        LoginServerItem& row = *copy.Get<LoginServerItem>();
        // The row reports this index back on a tap, and `StartLogin` uses it to find the zone, so
        // rows and zones must keep the same order.
        row.Init(zones[i], static_cast<int>(i));
        row.onClickServer = [this](int index) { OnClickServer(index); };
        items.emplace_back(row);
    }
    ShortcutExtensions::SetGridAdaption(*grid, static_cast<int>(items.size()), false);
    // With no rows there is nothing to select; the stored choice is left as it is, and
    // `StartLogin` refuses the empty zone list.
    if (items.empty()) return;
    // The stored index may come from a longer list: with three rows, 7 becomes 2 and -1 becomes 0.
    loginServerIndex = std::max(0, std::min(CacheData::GetLoginServerIndex(), static_cast<int>(items.size()) - 1));
    OnClickServer(loginServerIndex);
}

void LoginPage::OnClickServer(int index) {
    CacheData::SetLoginServerIndex(index);
    const auto row = [this](int i) -> LoginServerItem* {
        if (i < 0 || i >= static_cast<int>(items.size())) return nullptr;
        return items[static_cast<std::size_t>(i)].Get();
    };
    // The old row is cleared before the new one is marked. `InitServer` calls this with both
    // indexes equal, and in the other order that row would end up unmarked.
    if (LoginServerItem* old = row(loginServerIndex)) old->Select(false);
    loginServerIndex = index;
    if (LoginServerItem* chosen = row(index)) chosen->Select(true);
}

void LoginPage::OnBtnClick_Enter() {
    if (loginID->Value().empty()) return;
    StartLogin();
}

void LoginPage::StartLogin() {
    const auto& zones = GrowFun::Ins().zoneInfos;
    // Guards the access below, also when the server sent no zones at all.
    if (loginServerIndex < 0 || loginServerIndex >= static_cast<int>(zones.size())) return;
    const pb::ZoneInfo& zone = zones[static_cast<std::size_t>(loginServerIndex)];
    // The zone id arrives as text while the request wants a number; one that does not parse ends
    // the login here, before the net manager's address is changed.
    const auto zoneId = base::TryParse<std::int32_t>(zone.zoneid());
    if (!zoneId) {
        base::LogError("the zone id \"" + zone.zoneid() + "\" is no number");
        return;
    }
    // Set before sending, so this login goes to the chosen zone. The next controller sets the
    // common address back.
    NetManager::ResetZoneUrl(zone.zoneip());
    auto message = std::make_shared<pb::CSLogin>();
    message->set_platformuid(ChannelTool::GetChannelId());
    message->set_authcode(loginID->Value());
    message->set_logintype(0);
    message->set_activecode("0");
    message->set_zoneid(*zoneId);
    const engine::DeviceInfo& device = Device();
    message->set_devicemodel(device.model);
    message->set_devicename(device.name);
    message->set_operatingsystem(device.operatingSystem);
    message->set_devicetype(device.kind);
    message->set_operatingsystemfamily(device.family);
    // Copied into the handler, which must not touch the page, `alive_` included, until this flag
    // says it still exists.
    const std::shared_ptr<bool> alive = alive_;
    NetManager::Instance().SendHttp(
        OpDefine::CSLogin, message,
        [this, alive](Packet reply, bool success) {
            if (*alive) OnLoginReply(reply, success);
        },
        true);
}

void LoginPage::OnLoginReply(const Packet& reply, bool success) {
    // The page stays as it is after a failure, so the player can press enter again.
    if (!success) return;
    const auto& answer = reply.Body<pb::SCLogin>();
    if (!answer.has_instaccount()) {
        base::LogError("the login answer has no account");
        return;
    }
    PacketBundle::m_sAccountLoginKey = answer.accountkey();
    PacketBundle::m_nServerID = answer.zoneid();
    ServerTimerTool::CorrectTime(answer.servertimenow());
    base::LogError("server time " +
                   base::DateTime::FromUnixMillis(answer.servertimenow()).ToLocal().Format("yyyy-MM-dd HH:mm:ss"));
    // Must be in place before `StartBeginGame`, which takes the account's id from here and would
    // send 0 without it.
    GrowFun::Ins().instAccount = answer.instaccount();
    CacheData::SetLoginId(answer.instaccount().accountname());
    CacheData::SetLoginPassward(answer.instaccount().loginpassawrd());
    StartBeginGame();
}

void LoginPage::StartBeginGame() {
    auto message = std::make_shared<pb::CSBeginGame>();
    message->set_accountuid(GrowFun::Ins().instAccount ? GrowFun::Ins().instAccount->id() : 0);
    const std::shared_ptr<bool> alive = alive_;
    NetManager::Instance().SendHttp(
        OpDefine::CSBeginGame, message,
        [this, alive](Packet reply, bool success) {
            if (*alive) OnBeginGameReply(reply, success);
        },
        true);
}

void LoginPage::OnBeginGameReply(const Packet& reply, bool success) {
    if (!success) return;
    const auto& answer = reply.Body<pb::SCBeginGame>();
    if (!answer.has_instplayer()) {
        base::LogError("the begin-game answer has no player");
        return;
    }
    PacketBundle::m_lPlayerID = answer.instplayer().id();
    PacketBundle::m_sPlayerKey = answer.playerkey();
    GrowFun& fun = GrowFun::Ins();
    // The player's data goes in first; the main hero read below and the hero refresh both depend
    // on it.
    fun.InitInstData(answer);
    // The orders of this login, not those of whoever logged in before on this device.
    SDKOrderTick::OnBeginGame();
    // A player without a main hero has yet to be set up, so the page for that opens and the main
    // stage is not entered from here.
    if (fun.growFullPlayer().mainHeroId().empty()) {
        UIPageManager::Instance().OpenPage("SettingNewPlayer", "");
        return;
    }
    fun.FreshHeroDictData();
    if (LoginPlugs::stages) LoginPlugs::stages->GotoMainStage();
}

void LoginPage::OnGongGao() {
    // Counted before the comparison: were the limit 5, the fifth opening would leave the buttons
    // hidden and the sixth would show them.
    if (++gongaoCount > kNoticeOpeningsBeforeVersionButtons) {
        upAppVersion->SetActive(true);
        downAppVersion->SetActive(true);
    }
    UIBoxManager::Instance().OpenGongGao(VersionTool::gonggaoUrl());
}

void LoginPage::OnUpAppVersionServer() {
    // Changed before the return to the login, so that the version check made there sends the new
    // number.
    ++appVersionShift_;
    if (LoginPlugs::stages) LoginPlugs::stages->ReturnLogin();
}

void LoginPage::OnDownAppVersionServer() {
    // Nothing bounds the shift from below; it may go negative and then lowers the number that
    // `AppVersion` gives.
    --appVersionShift_;
    if (LoginPlugs::stages) LoginPlugs::stages->ReturnLogin();
}

}  // namespace PELQ
