#include "tools/drive/DriveClient.h"

#include <stdexcept>

#include "base/Files.h"
#include "base/Strings.h"
#include "engine/frame/Application.h"
#include "ui/logic/UILogicTool.h"

namespace {

/// Long enough for any answer of the local server; a request that takes longer is left to a later frame.
constexpr double kWebWaitSeconds = 5;

}  // namespace

DriveClient::DriveClient(const Options& options)
    : clock_(base::Clock::Default()), assets_(engine::PackedAssetStore::BuiltIn()) {
    // Client and server read one clock, which moves only with the steps of the script and its clock command.
    clock_.Stop();
    if (options.profile.empty()) {
        profile_ = ownProfile_.emplace().Path();
    } else {
        profile_ = options.profile;
    }
    std::string server = options.server;
    if (server.empty()) {
        serverFolder_.emplace();
        rules_ = std::make_unique<PELQ::TableRules>(base::AssetFolder());
        server_ = std::make_unique<PELQ::GameServer>(
            PELQ::GameServerOptions{.dataFolder = serverFolder_->Path(), .port = 0, .clearance = std::nullopt}, *rules_,
            clock_);
        server = server_->Start();
    }
    if (server.starts_with("http://")) {
        proxy_ = std::make_unique<NetFaultProxy>(server);
        server = proxy_->Address();
    }
    if (!server.ends_with('/')) server += '/';
    engine::WindowOptions windowOptions;
    windowOptions.width = options.width;
    windowOptions.height = options.height;
    windowOptions.headless = true;
    window_ = engine::Window::Open(windowOptions);
    fonts_ = engine::FreeTypeTextEngine::Open();
    serverAddress_ = server;
    client_ = MakeClient();
}

DriveClient::~DriveClient() {
    client_.reset();
    if (server_) server_->Stop();
}

std::unique_ptr<PELQ::GameClient> DriveClient::MakeClient() {
    auto client = std::make_unique<PELQ::GameClient>(
        PELQ::ClientDevices{window_.get(), &window_->GetRenderer(), fonts_.get(), &assets_, &clock_},
        PELQ::ClientOptions{
            .profile = profile_, .server = serverAddress_, .audioDriver = "dummy", .webWaitSeconds = kWebWaitSeconds});
    // The first frame starts the client: the login stage and its page.
    client->App().Step();
    return client;
}

engine::Application& DriveClient::Restart() {
    client_.reset();
    client_ = MakeClient();
    return client_->App();
}

void DriveClient::MoveCalendar(double seconds) {
    if (!server_) throw std::runtime_error("the calendar of a server given by --server cannot be moved");
    clock_.ShiftCalendar(base::FromSeconds(seconds));
}

void DriveClient::SetNet(NetFault fault) {
    if (!proxy_) throw std::runtime_error("network faults need a server with an http address");
    switch (fault) {
        case NetFault::Down: proxy_->SetDown(true); break;
        case NetFault::Up: proxy_->SetDown(false); break;
        case NetFault::LoseReply: proxy_->LoseNextReply(); break;
    }
}

bool DriveClient::Perform(std::string_view command, std::string_view argument) {
    if (command != "action") return false;
    std::vector<std::string> words = base::Split(argument, " ", base::EmptyParts::Drop);
    if (words.empty()) throw std::runtime_error("action takes a type and its parameters");
    const std::string type = words.front();
    words.erase(words.begin());
    PELQ::UILogicTool::DoAction(std::string_view(type), words, "");
    return true;
}
