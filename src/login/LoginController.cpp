/*
 * Runs the steps between the opening of the login page and its enter button as a state machine. It
 * starts at the agreement or, if that is already stored, at the version check, whose reply fills
 * `GrowFun` and picks an update box or the downloads. The downloads are worked off one per tick
 * from a queue, and the empty queue leads to the wait state, which loads the tables and fills the
 * server list. States show their progress through the `LoginPage` they reach by `_ctrl->page`.
 * Replies arrive late, so the version check guards its callbacks with a shared flag.
 */
#include "login/LoginController.h"

#include <cmath>

#include <fmt/format.h>

#include "app/prefs/CacheData.h"
#include "app/time/RunCoroutine.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "data/DictDataManager.h"
#include "data/DictFileReader.h"
#include "engine/frame/Application.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "login/LoginPage.h"
#include "login/LoginSeams.h"
#include "model/GrowFun.h"
#include "net/NetManager.h"
#include "platform/ChannelTool.h"
#include "platform/NativeCaller.h"
#include "platform/SystemBrowser.h"
#include "protocol/OpDefine.h"
#include "protocol/schema/Session.pb.h"
#include "resources/download/DynamicResDownload.h"
#include "resources/download/VersionTool.h"
#include "resources/manifest/AssetFileToolUtil.h"
#include "ui/boxes/UIBoxManager.h"
#include "ui/tools/UITools.h"

namespace PELQ {
namespace {

using DownLoadState = AssetResDownloadTool::DownLoadState;

std::string_view StateName(DownLoadState state) {
    switch (state) {
        case DownLoadState::NONE: return "NONE";
        case DownLoadState::PREERROR: return "PREERROR";
        case DownLoadState::PREDOWNLOADING: return "PREDOWNLOADING";
        case DownLoadState::WAIT_REQUEST_DOWNLOAD: return "WAIT_REQUEST_DOWNLOAD";
        case DownLoadState::DOWNLOADING: return "DOWNLOADING";
        case DownLoadState::SUCESS_DOWNLOAD: return "SUCESS_DOWNLOAD";
        case DownLoadState::COMPLETE: return "COMPLETE";
    }
    return "?";
}

/// The global configuration pairs as the player model holds them.
class ModelGlobalConfig : public GlobalConfigSource {
public:
    // Looks the key up at each call, so pairs that the version reply adds later are found as well.
    // An unknown key gives no value rather than an empty text.
    std::optional<std::string> GlobalConfigInfo(std::string_view key) const override {
        const auto row = GrowFun::Ins().globalConfigDatas.Find(key);
        if (!row) return std::nullopt;
        return row->instConfigData.info();
    }
};

}  // namespace

// --- Controller -----------------------------------------------------------------------------------------------------

LoginController::LoginController(LoginPage& owner) : page(owner) {
    // Static because `VersionTool` is handed its address, while controllers come and go with each
    // opening of the page.
    static ModelGlobalConfig config;
    VersionTool::SetGlobalConfig(&config);
    // An earlier login may have pointed the net manager at a chosen zone (see
    // `LoginPage::StartLogin`); the version check has to go to the common address again.
    NetManager::ResetZoneUrl(VersionTool::url);
    // Without a bound UI or an asset store the checksum lists are skipped and the login still
    // starts.
    if (UITools::Bound()) {
        if (const engine::AssetStore* store = UITools::Scene().App().Assets()) {
            auto& kinds = AssetFileToolUtilManager::Instance();
            kinds.txt.InitInnerSetting(*store, "Dict/md5");
            kinds.texture.InitInnerSetting(*store, "textures/md5");
            kinds.atlas.InitInnerSetting(*store, "atlas/md5");
        }
    }
    AddState<LoginWait>(*this);
    AddState<LoginCheckConfig>(*this);
    AddState<LoginCheckVersion>(*this);
    AddState<LoginUpdateApp>(*this);
    AddState<LoginSelectUpdateApp>(*this);
    AddState<LoginCheckAgreeMent>(*this);
    // A stored agreement skips the panel, so `CheckAgreeMentDone` is needed only on the other
    // path.
    SetDefaultState(CacheData::GetAgreeMent() ? LoginStateEnum::CheckVersion : LoginStateEnum::CheckAgreeMent);
}

void LoginController::CheckAgreeMentDone() {
    Goto(LoginStateEnum::CheckVersion, {}, false);
}

void LoginController::CheckVersionDone() {
    Goto(LoginStateEnum::CheckConfig, {}, false);
}

// --- Agreement ------------------------------------------------------------------------------------------------------

void LoginCheckAgreeMent::Enter(const FSM::FSMParam<LoginStateEnum>& /*param*/) {
    _ctrl->page.ShowCheckAgree();
}

// --- Version check --------------------------------------------------------------------------------------------------

void LoginCheckVersion::Enter(const FSM::FSMParam<LoginStateEnum>& /*param*/) {
    _ctrl->page.ShowCheckAppVersion();
    SendCheckVersion();
}

void LoginCheckVersion::SendCheckVersion() {
    auto message = std::make_shared<pb::CSCheckVersion>();
    message->set_appversion(LoginPage::AppVersion());
    message->set_funversion(VersionTool::funVersion);
    message->set_channelid(ChannelTool::GetChannelId());
    // The handler holds its own share of the flag. The state may be gone when the answer comes,
    // and then `this` must not be touched, not even to read `alive_`.
    const std::shared_ptr<bool> alive = alive_;
    HttpHandler answer = [this, alive](Packet reply, bool success) {
        if (!*alive) return;
        if (!success) {
            // A failed request is repeated only when the player answers the box. The flag is
            // tested again there, since the box can stay open longer than the state lives.
            UIBoxManager::Instance().CreatOneButtonBox("确定", "连接超时,请检查网络环境", [this, alive](bool) {
                if (*alive) SendCheckVersion();
            });
            return;
        }
        auto body = std::make_shared<const pb::SCCheckVersion>(reply.Body<pb::SCCheckVersion>());
        // The routine goes on a frame later, when this handler's packet is gone, so it gets a body
        // of its own to share.
        RunCoroutine::Run(UITools::Scene(), HaHa(std::move(body)));
    };
    NetManager::Instance().SendHttp(OpDefine::CSCheckVersion, message, std::move(answer), true);
}

engine::Routine LoginCheckVersion::HaHa(std::shared_ptr<const pb::SCCheckVersion> reply) {
    // Copied into the routine before it first suspends; after the wait the state may be destroyed,
    // and only this local can tell.
    const std::shared_ptr<bool> alive = alive_;
    co_await engine::NextFrame();
    if (!*alive) co_return;
    GrowFun& fun = GrowFun::Ins();
    // The pairs go in first, because the key looked up below is one of them.
    fun.AddGlobalConfigDatas(reply->configdata());
    for (const pb::ZoneInfo& zone : reply->zoneinfos()) fun.zoneInfos.push_back(zone);
    // Without the table key nothing can be read: the error reaches the application's fatal box.
    const auto key = fun.globalConfigDatas.Find("encry_code");
    if (!key) throw std::runtime_error("the version check sent no \"encry_code\"");
    // Set before any `Goto`, as the states that follow lead to the loading of the tables. The
    // value arrives as text and has to be a whole number.
    DictFileReader::lala = base::Parse<int>(key->instConfigData.info());
    // The two update actions hand their address on as the state's parameter. Whatever else the
    // server sends, an empty action included, goes straight to the downloads.
    const std::string& action = reply->actionmethod();
    if (action == "update_app") {
        Goto(LoginStateEnum::UpdateApp, reply->actionparam1());
    } else if (action == "select_update_app") {
        Goto(LoginStateEnum::SelectUpdateApp, reply->actionparam1());
    } else {
        Goto(LoginStateEnum::CheckConfig);
    }
}

// --- App updates ----------------------------------------------------------------------------------------------------

void LoginSelectUpdateApp::Enter(const FSM::FSMParam<LoginStateEnum>& param) {
    updateUrl = param.GetParam<std::string>();
    ShowBox();
}

void LoginSelectUpdateApp::ShowBox() {
    UIBoxManager::Instance().CreatYesAndNoBox(
        "更新", "继续", "有新客户端可供更新",
        [this](bool update) {
            if (!update) {
                Goto(LoginStateEnum::CheckConfig);
                return;
            }
            // The box is opened again before the browser, so a player who comes back without
            // updating still has the choice. Only the other button moves the login on.
            ShowBox();
            SystemBrowser::Current().Open(updateUrl);
        },
        false);
}

void LoginUpdateApp::Enter(const FSM::FSMParam<LoginStateEnum>& param) {
    updateUrl = param.GetParam<std::string>();
    ShowBox();
}

// There is no `Goto` in this state: each press opens the box anew and then the browser, so the
// login cannot pass a required update.
void LoginUpdateApp::ShowBox() {
    UIBoxManager::Instance().CreatOneButtonBox("更新", "有新客户端需要更新", [this](bool) {
        ShowBox();
        SystemBrowser::Current().Open(updateUrl);
    });
}

// --- Downloads ------------------------------------------------------------------------------------------------------

LoginCheckConfig::LoginCheckConfig(LoginController& ctrl) : LoginState(LoginStateEnum::CheckConfig, ctrl) {}
// Defined here, where `DynamicResDownload` is a complete type; the header only declares it, and
// the queue's `unique_ptr` needs the full type to delete its entries.
LoginCheckConfig::~LoginCheckConfig() = default;

// For example, 1234567 of 2000000 bytes gives "1234.57/2000.00KB".
std::string LoginCheckConfig::SizeText(std::int64_t downloaded, std::int64_t total) {
    return fmt::format("{:.2f}/{:.2f}KB", static_cast<double>(downloaded) * 0.001, static_cast<double>(total) * 0.001);
}

// 250 of 1000 bytes gives 0.25. A total of zero or less returns before the division.
float LoginCheckConfig::Progress(std::int64_t downloaded, std::int64_t total) {
    if (total <= 0) return 0;
    return static_cast<float>(downloaded) / static_cast<float>(total);
}

void LoginCheckConfig::Enter(const FSM::FSMParam<LoginStateEnum>& /*param*/) {
    _ctrl->page.ShowCheckUpdate();
    queues.clear();
    // With either plug absent the queue stays empty, so the next `Tick` moves on to the wait state
    // and the login continues with the files it has.
    if (!LoginPlugs::web || !LoginPlugs::clock) {
        base::LogError("the login has no web client for its downloads");
        return;
    }
    for (auto& tool : DynamicResDownload::ForLogin(*LoginPlugs::web, *LoginPlugs::clock)) {
        queues.push_back(std::move(tool));
    }
}

// Works on the front download only and takes one action per tick, so the downloads run strictly
// one after another. The tick that removes the last one does not leave yet; the next tick finds
// the queue empty and does.
void LoginCheckConfig::Tick(float /*delta*/) {
    if (queues.empty()) {
        Goto(LoginStateEnum::Wait);
        return;
    }
    DynamicResDownload& head = *queues.front();
    // Ticked before its state is read, so the switch acts on the state as it is after this step.
    head.Tick();
    switch (head.downLoadState()) {
        case DownLoadState::NONE: head.StartPreDownLoad(); break;
        case DownLoadState::PREERROR:
            // Logged before the pop, which destroys the download and leaves `head` dangling;
            // nothing after a pop may use it. The failure costs only this download, and the next
            // in the queue takes its turn.
            base::LogError("down done:" + std::string(StateName(head.downLoadState())));
            queues.pop_front();
            break;
        case DownLoadState::WAIT_REQUEST_DOWNLOAD: head.RequestDownload(); break;
        case DownLoadState::DOWNLOADING: {
            LoginPage& page = _ctrl->page;
            page.childUpdateResText->SetText(head.GetCurrentDownloadFile());
            page.childUpdateResSilder->SetValue(Progress(head.GetDownloadedSize(), head.GetTotalSize()));
            page.childUpdateResSpeed->SetText(SizeText(head.GetDownloadedSize(), head.GetTotalSize()));
            break;
        }
        case DownLoadState::COMPLETE: queues.pop_front(); break;
        // The download is busy by itself in these two states; the tick above is all it needs.
        case DownLoadState::PREDOWNLOADING:
        case DownLoadState::SUCESS_DOWNLOAD: break;
    }
}

void LoginCheckConfig::Leave(const FSM::FSMParam<LoginStateEnum>& /*param*/) {
    _ctrl->page.childUpdateResText->SetText("");
}

// --- Wait -----------------------------------------------------------------------------------------------------------

void LoginWait::Enter(const FSM::FSMParam<LoginStateEnum>& /*param*/) {
    // The old tables are released first, so that `Init` reads them afresh, including what the
    // downloads have just changed.
    DictDataManager::Release();
    if (LoginPlugs::tables) {
        DictDataManager::Instance().Init("Dict", nullptr, *LoginPlugs::tables);
    } else {
        base::LogError("the login has no source of table files");
    }
    LoginPage& page = _ctrl->page;
    page.ShowWati();
    // The zones come from the version reply, which `HaHa` has put into `GrowFun` before this state
    // can be reached.
    page.InitServer();
    NativeCaller::RegisterPush();
    UIBoxManager::Instance().OpenGongGao(VersionTool::gonggaoUrl());
}

}  // namespace PELQ
