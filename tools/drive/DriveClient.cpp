#include "tools/drive/DriveClient.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iostream>
#include <stdexcept>
#include <thread>

#include <fmt/format.h>

#include "base/Files.h"
#include "base/Numbers.h"
#include "base/Strings.h"
#include "data/DictDataManager.h"
#include "data/RechargeTables.h"
#include "engine/device/DeviceInfo.h"
#include "engine/device/InputEvent.h"
#include "engine/frame/Application.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowFun.h"
#include "net/HTTPManager.h"
#include "net/NetManager.h"
#include "platform/DesktopPlugin.h"
#include "platform/NativeCaller.h"
#include "platform/SDKOrderTick.h"
#include "protocol/OpDefine.h"
#include "protocol/PacketBundle.h"
#include "protocol/schema/Payment.pb.h"
#include "resources/sound/SoundManager.h"
#include "startup/stages/StageMgr.h"
#include "tools/drive/PropWatch.h"
#include "tools/drive/SecondClient.h"
#include "tools/drive/Secrets.h"
#include "tools/drive/ServerFolder.h"
#include "tools/drive/grants/ServerGrants.h"
#include "ui/logic/UILogicTool.h"

namespace {

/// Long enough for any answer of the local server; a request that takes longer is left to a later frame.
constexpr double kWebWaitSeconds = 5;
constexpr double kStepLimitSeconds = 300;

}  // namespace

DriveClient::DriveClient(const Options& options)
    : clock_(base::Clock::Default()),
      options_(options),
      assets_(engine::PackedAssetStore::BuiltIn()),
      listener_([this](const base::LogEntry& entry) {
          const std::lock_guard lock(loggedMutex_);
          logged_.push_back(entry.message + "\n" + entry.trace);
      }) {
    // Client and server read one clock, which moves only with the steps of the script and its clock command.
    clock_.Stop();
    upstream_ = options.server;
    if (upstream_.empty()) {
        serverFolder_.emplace();
        rules_ = std::make_unique<PELQ::TableRules>(base::AssetFolder());
        StartServer();
        upstream_ = server_->BaseAddress();
    }
    OpenSeat(seats_[0], options.profile);
    if (server_ && seats_[0].proxy) {
        // The server tells each client where its zone is; it must name the client's own proxy, or the network faults
        // would end at the login. The second client's is ready from the start, so that taking it keeps the server.
        OpenSeat(seats_[1], {});
        announcedAddress_ = seats_[0].address;
        RestartServer();
    }
    engine::WindowOptions windowOptions;
    windowOptions.width = options.width;
    windowOptions.height = options.height;
    windowOptions.headless = true;
    window_ = engine::Window::Open(windowOptions);
    fonts_ = engine::FreeTypeTextEngine::Open();
    PELQ::SystemBrowser::Plug(&browser_);
    client_ = MakeClient();
}

DriveClient::~DriveClient() {
    second_.reset();
    client_.reset();
    PELQ::SystemBrowser::Plug(nullptr);
    if (server_) server_->Stop();
}

void DriveClient::OpenSeat(Seat& seat, const std::filesystem::path& profile) {
    seat.profile = profile.empty() ? seat.ownProfile.emplace().Path() : profile;
    std::string address = upstream_;
    // The second client's proxy is the driver's.
    if (address.starts_with("http://") && !options_.link) {
        seat.proxy = std::make_unique<NetFaultProxy>(address);
        address = seat.proxy->Address();
    }
    if (!address.ends_with('/')) address += '/';
    seat.address = address;
}

void DriveClient::StartServer() {
    std::vector<std::string> proxies;
    if (!seats_[1].address.empty()) proxies.push_back(seats_[1].address);
    server_ = std::make_unique<PELQ::GameServer>(PELQ::GameServerOptions{.dataFolder = serverFolder_->Path(),
                                                                         .port = serverPort_,
                                                                         .clearance = std::nullopt,
                                                                         .announcedAddress = announcedAddress_,
                                                                         .proxyAddresses = proxies},
                                                 *rules_, clock_);
    const std::string address = server_->Start();
    // Started again, it keeps its port, so that the client and the proxy find it where they left it.
    const std::size_t colon = address.rfind(':');
    serverPort_ = base::Parse<int>(std::string_view(address).substr(colon + 1, address.size() - colon - 2));
}

void DriveClient::RestartServer() {
    if (!server_) throw std::runtime_error("a server given by --server cannot be restarted");
    server_->Stop();
    server_.reset();
    StartServer();
}

std::unique_ptr<PELQ::GameClient> DriveClient::MakeClient() {
    auto client = std::make_unique<PELQ::GameClient>(
        PELQ::ClientDevices{window_.get(), &window_->GetRenderer(), fonts_.get(), &assets_, &clock_},
        PELQ::ClientOptions{.profile = seats_[seat_].profile,
                            .server = seats_[seat_].address,
                            .audioDriver = "dummy",
                            .webWaitSeconds = kWebWaitSeconds});
    // The first client logs in under the machine's own account name; the second one under a name of its own, which
    // its profile then keeps. The login page takes 32 characters of it.
    if (options_.link && !client->Prefs().Has("login_id")) {
        client->Prefs().SetString("login_id",
                                  "second-" + engine::DeviceInfo::OfThisMachine().uniqueIdentifier.substr(0, 16));
    }
    // The first frame starts the client: the login stage and its page.
    client->App().Step();
    AfterFrame();
    return client;
}

engine::Application& DriveClient::Restart() {
    RememberSecrets();
    client_.reset();
    seats_[seat_].unseenGrant.reset();
    watch_.Stop();
    client_ = MakeClient();
    return client_->App();
}

void DriveClient::Frame() {
    client_->App().Step();
    AfterFrame();
}

void DriveClient::AfterFrame() {
    if (second_) second_->Stepped();
    if (options_.link) options_.link->Stepped();
    watch_.Note();
}

void DriveClient::SwitchClient(std::string_view which) {
    if (which != "first" && which != "second") throw std::runtime_error("client takes first or second");
    const std::size_t seat = which == "first" ? 0 : 1;
    if (seat == seat_) return;
    if (!server_ || !seats_[1].proxy) throw std::runtime_error("a second client needs the local server");
    if (seat == 1 && !second_) StartSecond();
    watch_.Stop();
    seat_ = seat;
}

void DriveClient::StartSecond() {
    std::filesystem::path picture = options_.failurePicture;
    if (!picture.empty()) picture.replace_filename("second-" + picture.filename().string());
    second_ = std::make_unique<SecondClient>(
        Options{.profile = seats_[1].profile,
                .server = seats_[1].address,
                .width = options_.width,
                .height = options_.height,
                .failurePicture = picture,
                .pagePictures = options_.pagePictures},
        clock_, [this] { client_->App().RunFrame(); }, [this] { seats_[1].proxy->LoseNextReply(); });
    for (const std::string& line : sharedLines_) second_->Run(line);
}

bool DriveClient::Forward(std::string_view command, std::string_view argument) {
    const std::string line = std::string(command) + " " + std::string(argument);
    // What the script keeps for whichever client it drives.
    if (command == "answer" || command == "allow-error") {
        sharedLines_.push_back(line);
        if (second_) second_->Run(line);
        return false;
    }
    if (seat_ == 0 || !second_) return false;
    // The server, the clock, the choice of client and the script's own files are the driver's; so are the proxies,
    // but for a reply lost at the second client's next touch, which that client arms as it delivers the touch.
    static constexpr std::string_view kDriver[] = {"server", "clock", "client", "include"};
    if (std::ranges::find(kDriver, command) != std::end(kDriver)) return false;
    if (command == "net" && argument != "lose-reply") return false;
    // Its printing, such as a tree, comes after this one's.
    std::cout.flush();
    second_->Run(line);
    if (command == "restart" || command == "return-to-login") seats_[1].unseenGrant.reset();
    return true;
}

std::optional<std::int64_t> DriveClient::LoggedInPlayer(std::size_t seat) const {
    if (seat == 1) return second_ ? second_->Player() : std::nullopt;
    const PELQ::GrowFun& model = PELQ::GrowFun::Ins();
    if (!model.HasSelf()) return std::nullopt;
    return model.selfPid();
}

void DriveClient::NoteLogin() {
    if (const auto player = LoggedInPlayer()) lastPlayer_ = player;
}

void DriveClient::BeforeCommand(std::string_view command) {
    // Every frame of the last command has been run by both clients.
    if (second_) second_->Settle();
    NoteLogin();
    if (const auto& unseen = seats_[seat_].unseenGrant) {
        // What neither steps the client nor reads its screen may come between a grant and the new login. Nor may
        // the script leave it, as it goes on running and syncing what it holds.
        static constexpr std::string_view kBlind[] = {"server",         "clock",   "net",   "allow-error",    "answer",
                                                      "include",        "restart", "store", "refute-secrets", "opened",
                                                      "return-to-login"};
        if (std::ranges::find(kBlind, command) != std::end(kBlind)) return;
        throw std::runtime_error("the logged-in client does not see \"" + *unseen +
                                 "\" until a new login: restart or return-to-login first");
    }
    // A jump runs between frames; it waits for a free game channel as a touch does (the second client's, there).
    if (command == "action" && (seat_ == 0 || !second_)) {
        AwaitFreeChannel();
        ArmTouchLoss();
    }
}

void DriveClient::BeforeInput(const engine::InputEvent& event) {
    AwaitFreeChannel();
    // A tap acts on its release; typing and keys at once.
    if (event.kind != engine::InputKind::PointerDown && event.kind != engine::InputKind::PointerMove) ArmTouchLoss();
}

void DriveClient::AwaitFreeChannel() {
    // The game channel takes one request at a time, and the idle fights send theirs unasked: a touch waits for a
    // free moment, as a player would, rather than meet one of them on its way.
    StepUntil([] { return !PELQ::NetManager::Instance().httpManager().sending(); }, "a free game channel");
}

void DriveClient::ArmTouchLoss() {
    if (!loseAtTouch_) return;
    loseAtTouch_ = false;
    // The channel is free and the input is handled before anything else of its frame runs, so the next request is
    // the one that this input sends.
    if (NetFaultProxy* proxy = seats_[seat_].proxy.get()) {
        proxy->LoseNextReply();
    } else if (options_.link) {
        options_.link->LoseNextReply();
    }
}

void DriveClient::Grant(std::string_view argument) {
    if (!server_) throw std::runtime_error("grants need the local server");
    std::vector<std::string> words = base::Split(argument, " ", base::EmptyParts::Drop);
    ServerGrants grants(server_->Entry());
    NoteLogin();
    std::optional<std::int64_t> player = lastPlayer_;
    if (const auto named = std::ranges::find(words, "--player"); named != words.end()) {
        if (named + 1 == words.end()) throw std::runtime_error("--player takes the name of a player");
        player = grants.FindPlayer(*(named + 1));
        if (!player) throw std::runtime_error("the server has no player " + *(named + 1));
        words.erase(named, named + 2);
    } else if (!player) {
        throw std::runtime_error("nobody has logged in yet: name the player with --player NAME");
    }
    std::string grant;
    for (const std::string& word : words) grant += (grant.empty() ? "" : " ") + word;
    if (!grants.Grant(*player, grant)) return;
    for (std::size_t seat = 0; seat < seats_.size(); ++seat) {
        if (LoggedInPlayer(seat) == player) seats_[seat].unseenGrant = "server grant " + grant;
    }
}

void DriveClient::MoveCalendar(double seconds) {
    if (!server_) throw std::runtime_error("the calendar of a server given by --server cannot be moved");
    clock_.ShiftCalendar(base::FromSeconds(seconds));
}

void DriveClient::SetNet(NetFault fault) {
    // The second client's proxy is the driver's, which arms a loss at this client's touch when asked.
    if (options_.link && fault == NetFault::LoseTouchReply) {
        loseAtTouch_ = true;
        return;
    }
    NetFaultProxy* proxy = seats_[seat_].proxy.get();
    if (!proxy) throw std::runtime_error("network faults need a server with an http address");
    switch (fault) {
        case NetFault::Down: proxy->SetDown(true); break;
        case NetFault::Up: proxy->SetDown(false); break;
        case NetFault::LoseReply: proxy->LoseNextReply(); break;
        case NetFault::LoseTouchReply: loseAtTouch_ = true; break;
    }
}

bool DriveClient::Run(std::string_view command, std::string_view argument) {
    if (command == "server") {
        if (argument == "restart") {
            RestartServer();
        } else if (argument.starts_with("set ")) {
            SetServerSetting(base::Trim(argument.substr(4)));
        } else if (argument.starts_with("publish ")) {
            PublishTable(base::Trim(argument.substr(8)));
        } else if (argument.starts_with("grant ")) {
            Grant(base::Trim(argument.substr(6)));
        } else {
            throw std::runtime_error("server takes restart, set NAME VALUE, publish TABLE KEY VALUE or grant WHAT ...");
        }
    } else if (command == "store") {
        const auto answer = PELQ::DesktopPlugin::ParsePayAnswer(argument);
        if (!answer) throw std::runtime_error("store takes paid, failed, canceled or silent");
        client_->Platform().plugin().payAnswer = *answer;
    } else if (command == "pay") {
        Pay(argument);
    } else if (command == "await-grant") {
        AwaitGrant();
    } else if (command == "refute-secrets") {
        RefuteSecrets();
    } else if (command == "return-to-login") {
        PELQ::StageMgr::Inst().ReturnLogin();
        seats_[seat_].unseenGrant.reset();
    } else if (command == "client") {
        SwitchClient(argument);
    } else if (command == "opened") {
        if (browser_.opened.empty()) throw std::runtime_error("the client opened no address");
        if (browser_.opened.back() != argument)
            throw std::runtime_error("the client opened " + browser_.opened.back() + " last");
    } else if (command == "action") {
        RunAction(argument);
    } else if (command == "watch") {
        watch_.Watch(argument);
    } else if (command == "rises") {
        Rises(argument);
    } else if (command == "agree") {
        Agree(argument);
    } else if (command == "state") {
        ExpectState(argument);
    } else {
        return false;
    }
    return true;
}

void DriveClient::RunAction(std::string_view argument) {
    std::vector<std::string> words = base::Split(argument, " ", base::EmptyParts::Drop);
    if (words.empty()) throw std::runtime_error("action takes a type and its parameters");
    const std::string type = words.front();
    words.erase(words.begin());
    PELQ::UILogicTool::DoAction(std::string_view(type), words, "");
}

void DriveClient::SetServerSetting(std::string_view argument) {
    const std::size_t blank = argument.find(' ');
    if (blank == std::string_view::npos) throw std::runtime_error("server set takes NAME VALUE");
    WriteServerSetting(std::string(argument.substr(0, blank)), base::Trim(argument.substr(blank + 1)));
}

void DriveClient::WriteServerSetting(const std::string& name, std::string_view value) {
    if (!server_) throw std::runtime_error("the settings of a server given by --server cannot be changed");
    ServerFolder::WriteSetting(serverFolder_->Path(), name, value);
    RestartServer();
}

void DriveClient::PublishTable(std::string_view argument) {
    if (!server_) throw std::runtime_error("the downloads of a server given by --server cannot be changed");
    WriteServerSetting("download_folder", ServerFolder::PublishTable(serverFolder_->Path(), argument).string());
}

void DriveClient::StepUntil(const std::function<bool()>& done, std::string_view what) {
    engine::Application& app = client_->App();
    for (int frame = 0; !done(); ++frame) {
        if (frame >= kStepLimitSeconds * app.TargetFrameRate()) {
            throw std::runtime_error(std::string(what) + " did not happen within 300 s");
        }
        Frame();
    }
}

void DriveClient::Rises(std::string_view argument) {
    const std::vector<std::string> words = base::Split(argument, " ", base::EmptyParts::Drop);
    const auto amount = words.size() == 3 ? base::TryParse<std::int64_t>(words[1]) : std::nullopt;
    const auto times = words.size() == 3 ? base::TryParse<int>(words[2]) : std::nullopt;
    if (!amount || !times) throw std::runtime_error("rises takes PROP AMOUNT TIMES");
    watch_.ExpectRises(words[0], *amount, *times);
}

void DriveClient::Agree(std::string_view prop) {
    if (!server_) throw std::runtime_error("agree needs the local server");
    const std::string id(prop);
    const auto player = LoggedInPlayer();
    if (!player || !PropWatch::HeldTotal(id)) throw std::runtime_error("the client holds no player");
    ServerGrants grants(server_->Entry());
    StepUntil(
        [&] {
            if (PELQ::NetManager::Instance().httpManager().sending()) return false;
            return PropWatch::HeldTotal(id) == grants.PropTotal(*player, id);
        },
        "the server's " + id + " total");
}

void DriveClient::ExpectState(std::string_view argument) {
    const std::size_t blank = argument.find(' ');
    const std::string_view name = argument.substr(0, blank);
    const auto wanted =
        blank == std::string_view::npos ? std::nullopt : base::TryParse<double>(base::Trim(argument.substr(blank)));
    if (!wanted) throw std::runtime_error("state takes time-scale, music or clip and a value");
    double value = 0;
    if (name == "time-scale") {
        value = client_->App().GetTime().Scale();
    } else if (name == "music" || name == "clip") {
        const PELQ::SoundManager* sound = PELQ::SoundManager::Instance();
        if (!sound) throw std::runtime_error("the client has no sound manager");
        value = name == "music" ? sound->musicVolume() : sound->clipVolume();
    } else {
        throw std::runtime_error("state takes time-scale, music or clip");
    }
    if (std::abs(value - *wanted) > 0.01) throw std::runtime_error(fmt::format("{} is {}", name, value));
}

void DriveClient::Pay(std::string_view rechargeId) {
    const auto row = PELQ::DictDataManager::Instance().dictRecharge->GetModel(std::string(rechargeId));
    if (!row) throw std::runtime_error("no recharge item " + std::string(rechargeId));
    auto request = std::make_shared<pb::CSGetPayItemData>();
    request->set_rechargeitemid(std::string(rechargeId));
    std::optional<std::int64_t> orderId;
    bool failed = false;
    // The game channel takes one request at a time: wait for a free moment, as a tap would.
    StepUntil(
        [&] {
            return PELQ::NetManager::Instance().SendHttp(
                PELQ::OpDefine::CSGetPayItemData, request,
                [&orderId, &failed](PELQ::Packet reply, bool success) {
                    if (success) {
                        orderId = reply.Body<pb::SCGetPayItemData>().orderid();
                    } else {
                        failed = true;
                    }
                },
                true);
        },
        "a free game channel");
    StepUntil([&] { return orderId || failed; }, "the order's answer");
    if (failed) throw std::runtime_error("the server opened no order");
    PELQ::NativeCaller::sdkPay(PELQ::PayInfo{{"rechargedId", row->id},
                                             {"pingtai_id", row->pingtai_id},
                                             {"Product_Count", row->pingtai_num},
                                             {"orderId", std::to_string(*orderId)}},
                               "android");
    PELQ::DesktopPlugin& store = client_->Platform().plugin();
    for (const std::string& receipt : store.Receipts()) receipts_.push_back(receipt);
    StepUntil([&store] { return store.PendingAnswers() == 0; }, "the store's answer");
}

void DriveClient::AwaitGrant() {
    StepUntil([] { return PELQ::SDKOrderTick::granting(); }, "the grant of a verified order");
    // The server takes the grant and answers, but no frame runs to hand the answer to the game.
    engine::WebClient& web = client_->Web();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (web.Pending() > 0) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("the server did not answer the grant");
        web.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void DriveClient::RememberSecrets() {
    for (std::string key : {PELQ::PacketBundle::m_sAccountLoginKey.Get(), PELQ::PacketBundle::m_sPlayerKey.Get()}) {
        if (!key.empty()) secrets_.push_back(std::move(key));
    }
    const auto& account = PELQ::GrowFun::Ins().instAccount;
    if (account && !account->loginpassawrd().empty()) secrets_.push_back(account->loginpassawrd());
}

void DriveClient::RefuteSecrets() {
    RememberSecrets();
    if (secrets_.empty()) throw std::runtime_error("nobody has logged in: there are no secrets to look for");
    std::vector<std::string> lines;
    {
        const std::lock_guard lock(loggedMutex_);
        lines = logged_;
    }
    std::vector<std::filesystem::path> profiles;
    for (const Seat& seat : seats_) {
        if (!seat.profile.empty()) profiles.push_back(seat.profile);
    }
    Secrets::Refute(lines, secrets_, receipts_, profiles);
}
